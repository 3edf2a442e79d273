/*
 * Holds the camera shakes by clip type and weakens them with distance. A caller picks a shake with
 * Of and then asks FeltAt what is left of it.
 */
#include "game/unit/view/animation_shake.h"

#include "engine/base/lists.h"
#include "game/core/define.h"

namespace qb {
namespace {

using namespace Define;

constexpr AnimationShake ATTACK{SHAKE_DISTANCE_ATTACK, SHAKE_MAGNITUDE_ATTACK, SHAKE_DURATION_ATTACK,
                                SHAKE_SPEED_ATTACK};

// By ShakeAnimationType.
constexpr AnimationShake SHAKES[] = {
    ATTACK,
    {SHAKE_DISTANCE_FALLDOWN, SHAKE_MAGNITUDE_FALLDOWN, SHAKE_DURATION_FALLDOWN, SHAKE_SPEED_FALLDOWN},
    {SHAKE_DISTANCE_JUMP, SHAKE_MAGNITUDE_JUMP, SHAKE_DURATION_JUMP, SHAKE_SPEED_JUMP},
    ATTACK,
};

}  // namespace

AnimationShake AnimationShake::Of(UnitCommonController::ShakeAnimationType type) {
  const int row = static_cast<int>(type);
  return HasIndex(SHAKES, row) ? SHAKES[row] : AnimationShake{};
}

std::optional<AnimationShake> AnimationShake::FeltAt(float distance) const {
  // Leaving at range 0 also keeps the division below from dividing by zero.
  if (range == 0 || distance > range) return std::nullopt;
  // With a range of 10, distance 4 gives (10 - 2) / 10 = 0.8. Magnitude and duration shrink by
  // this, range and speed do not.
  const float factor = (range - 0.5f * distance) / range;
  return AnimationShake{range, magnitude * factor, duration * factor, speed};
}

}  // namespace qb

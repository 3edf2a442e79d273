#pragma once

#include <optional>

#include "game/unit/view/unit_common_controller.h"

namespace qb {

// The camera shake that a unit's clip asks for.
struct AnimationShake {
  // All zero for a number that is no type.
  static AnimationShake Of(UnitCommonController::ShakeAnimationType type);

  // What is left of it that far away: all at the unit, half at the edge of its range, and nothing beyond.
  std::optional<AnimationShake> FeltAt(float distance) const;

  float range = 0;  // With none, only the unit's own player feels it.
  float magnitude = 0;
  float duration = 0;
  float speed = 0;
};

}  // namespace qb

#include "game/core/widgets/scroll_back_ground_controller.h"

#include "engine/ui/box.h"

namespace qb {
namespace {

constexpr float RISE_PER_STEP = 0.02f;  // World units, on a canvas that spans the view of a camera.
constexpr float LAYOUT_UNITS_PER_WORLD_UNIT = 25;
constexpr float HIGHEST_Y = 2200;

}  // namespace

void ScrollBackGroundController::OnStep() {
  const Vec2 up = GetNode().LocalRotation() * UP;
  Vec2 place = rect->Position() + up * (RISE_PER_STEP * LAYOUT_UNITS_PER_WORLD_UNIT);
  if (place.y > HIGHEST_Y) place.y -= 2 * rect->Size().y;
  rect->SetPosition(place);
}

}  // namespace qb

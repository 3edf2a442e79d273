#include "game/match/stage/nav_mesh_corner_controller.h"

#include "engine/nav/nav_volume.h"
#include "engine/physics/collider.h"
#include "game/core/delay_action.h"
#include "game/core/layers.h"

namespace qb {
namespace {

constexpr float FREE_COST = 1;
constexpr float GUARDED_COST = 100;
constexpr float WARY_TIME = 1;

}  // namespace

void NavMeshCornerController::OnStart() { SetCost(FREE_COST); }

// The navigation hears who holds the corner, so that the price of a hunter's own standing does not turn it back.
void NavMeshCornerController::OnTriggerStay(Collider& other) {
  if (!other.GetNode().HasTag(tag::TRACKER)) return;
  SetCost(GUARDED_COST);
  Navigation::NoteAreaHolder(cornerModifierVolume->Area(), other.GetNode(), true);
}

void NavMeshCornerController::OnTriggerExit(Collider& other) {
  if (!other.GetNode().HasTag(tag::TRACKER)) return;
  Navigation::NoteAreaHolder(cornerModifierVolume->Area(), other.GetNode(), false);
  StartRoutine(DelayAction::Delay(WARY_TIME, [this] { SetCost(FREE_COST); }));
}

void NavMeshCornerController::SetCost(float cost) { Navigation::SetAreaCost(cornerModifierVolume->Area(), cost); }

}  // namespace qb

// The caught survivor goes limp and flies, and the match measures how far.

#include "engine/physics/rigid_body.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/in_game_manager.h"
#include "game/unit/player_follow_camera.h"
#include "game/unit/unit_controller.h"
#include "game/unit/view/ragdoll.h"

namespace qb {
namespace {

constexpr float RESTING_SPEED = 0.2f;
constexpr float SHARE_DELAY_AFTER_LANDING = 1;
constexpr float SHARE_DELAY_AFTER_HOME_RUN = 3;

}  // namespace

void UnitController::BeginFlight() {
  // The start is the unit's own position, while the distance shown later is taken to the spine.
  humanJumpStartPosition = Position();
  isHumanJumping = true;
  Hud().OpenHumanJumpUI();
  Hud().InactiveItemButton(false);
  Hud().OpenGameEndUI();
  refCamera->player = stairDismount->spine->GetNode();
}

void UnitController::GoLimp() {
  stairDismount->ChangeRagdoll();
  isInvincible = isRagdoll = true;
}

void UnitController::StepFlight() {
  // Steps outside a flight do nothing, which also keeps a finished flight from being ended twice.
  if (!isHumanJumping) return;

  const RigidBody& spine = *stairDismount->spine;
  const Vec3 position = spine.GetNode().Position();
  // The home run is tested first: in that step the distance display keeps the value of the step
  // before, and the stop counter does not move.
  if (Match().CheckHomeRun(position, *bodyContainer)) {
    OnHomeRun();
    return EndFlight(SHARE_DELAY_AFTER_HOME_RUN);
  }

  Hud().SetHumanJumpDistanceData(Distance(humanJumpStartPosition, position));
  // The slow steps need not come in a row.
  if (Length(spine.Velocity()) <= RESTING_SPEED && ++humanJumpStopCounter >= Define::HUMAN_JUMP_STOP_COUNT) {
    EndFlight(SHARE_DELAY_AFTER_LANDING);
  }
}

// Clears the flag at once, so the flight is no longer measured while the share button still waits
// out its delay.
void UnitController::EndFlight(float shareDelay) {
  isHumanJumping = false;
  After(shareDelay, [this] { StopShareRecording(); });
}

void UnitController::StopShareRecording() {
  Hud().ActiveHumanJumpShareButton();
  Hud().ActiveHumanJumpShareButtonBlock();
}

}  // namespace qb

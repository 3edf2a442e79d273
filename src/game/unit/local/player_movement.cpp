// From the stick to a step on the ground, and from there to the room.

#include "engine/world/input.h"
#include "game/unit/joystick2.h"
#include "game/unit/local/player_parts.h"

namespace qb {
namespace {

constexpr int BANANA_SURVIVOR = 3;  // is not slowed by being a banana

float KeyAxis(Key negative, Key positive) {
  return (Input::IsHeld(positive) ? 1.0f : 0.0f) - (Input::IsHeld(negative) ? 1.0f : 0.0f);
}

}  // namespace

void PlayerCubeController::ReadInput() {
  if (!HasSideStarted() || IsHeld() || isReviving) return;

  const Vec2 stick = joystick->Position();
  velocity = {stick.x + KeyAxis(Key::A, Key::D), 0, stick.y + KeyAxis(Key::S, Key::W)};
  if (!animationController) return;

  isMoving = !IsZero(velocity);
  Animate(charaAniParamIsRun, isMoving);
  if (isMoving) {
    Animate(charaAniParamIsSquat, false);
  } else {
    ScheduleSquatCheck();
  }
}

// Only the stick's direction counts. In the air the unit keeps the course that it had.
void PlayerCubeController::Move() {
  if (characterController->IsGrounded()) {
    velocity = Normalized(velocity) * moveSpeed * deltatimeOnUpdate;
    moveDirection = refCamera->hRotation * velocity;
    if (!IsZero(velocity)) GetNode().SetRotation(Slerp(GetNode().Rotation(), LookRotation(moveDirection), applySpeed));
  } else {
    moveDirection.y -= gravity * deltatimeOnUpdate;
  }
  characterController->Move(moveDirection);
}

void PlayerCubeController::ReportPosition() {
  if (isDelayTime || !roomSocketController->IsOpened() || Same(Position(), beforePosition)) return;

  roomSocketController->SendMyUnitWorldPosition(Position(), GetNode().EulerAngles());
  StartRoutine(SendTransformDelay(ReportPause()));
  beforePosition = Position();
}

// Holds position reports back for `pause` seconds; the next one carries the pose of that moment.
Routine PlayerCubeController::SendTransformDelay(float pause) {
  isDelayTime = true;
  co_await Seconds(pause);
  isDelayTime = false;
}

// Slow-downs replace one another, and never add up.
void PlayerCubeController::CheckDebuffMoveSpeed() {
  using namespace Define;
  const bool isWading = isInSwamp && !isRegistSwampSlow;
  const float swampRate = isMoxtar ? MOVE_SPEED_RATE_SWAMP_SLOW_MOXTAR : MOVE_SPEED_RATE_SWAMP_SLOW_HUMAN;
  const float groundRate = isWading ? swampRate : 1;
  const bool isAtEaseAsBanana = survivorParamater && survivorParamater->id == BANANA_SURVIVOR;

  debuffMoveSpeedRate = [&] {
    using enum ItemBuffType;
    switch (currentSecretItemBuffType) {
      case change:
      case changeByChangeAttack: return isWading ? swampRate : MOVE_SPEED_RATE_CHANGE;
      case changeBanana: return isAtEaseAsBanana ? groundRate : MOVE_SPEED_RATE_CHANGE_BANANA;
      case invisible: return MOVE_SPEED_RATE_INVISIBLE;
      case invisibleSlow: return MOVE_SPEED_RATE_INVISIBLE_SLOW;
      case slow:
      case longSlow: return MOVE_SPEED_RATE_SLOW;
      default: return groundRate;
    }
  }();
}

void PlayerCubeController::RefreshSpeed() {
  CheckDebuffMoveSpeed();
  RecomputeMoveSpeed();
  ChangeUnitRunAnimationSpeed();
}

void PlayerCubeController::SetBaseSpeed(float speed) {
  defaultMoveSpeed = speed;
  RefreshSpeed();
}

}  // namespace qb

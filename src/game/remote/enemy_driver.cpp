// The physics step of a unit: following the room, or thinking and reporting; and the switch between the two.
#include "engine/base/guard.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/match/in_game_manager.h"
#include "game/net/room_socket_controller.h"
#include "game/remote/enemy_cube_controller.h"

namespace qb {
namespace {

constexpr float STANDING_SQR_DISTANCE = 0.04f;  // this near its reported position, a unit counts as standing

}  // namespace

void EnemyCubeController::OnStep() {
  Guard([&] {
    deltatimeOnUpdate = Time::Delta();
    currentTime += deltatimeOnUpdate;
    TickBananaGauge();
    TickBuffGauge();
    if (HasSideStarted() && !IsCommandedHere()) {
      FollowPosition();
      FollowRotation();
    } else if (HasSideStarted() && !IsHeld()) {
      SendTransform();
      RunLogic();
    }
    StepFlight();
  });
}

bool EnemyCubeController::IsCommandedHere() const {
  return IsCommandersUnit() || (isAI && commanderSenderId == roomSocketController->senderId);
}

bool EnemyCubeController::IsCommandersUnit() const { return isAI && Match().isEnemyAICommander; }

// ---- Following

void EnemyCubeController::SetTransformData(Vec3 position, Vec3 angles) {
  positionData = position;
  rotateData = angles;
  isStun = isStop = false;
}

void EnemyCubeController::FollowPosition() {
  if (Same(Position(), positionData) || IsHeld()) return;
  const bool snaps = !roomSocketController->isStartGameTracker || isJumping;
  GetNode().SetPosition(snaps ? positionData : Lerp(Position(), positionData, m_LerpRate * deltatimeOnUpdate));

  const bool isRunning = SqrDistance(Position(), positionData) >= STANDING_SQR_DISTANCE;
  Animate(charaAniParamIsRun, isRunning);
  if (!isRunning) ScheduleSquatCheck();
}

void EnemyCubeController::FollowRotation() {
  Node& node = GetNode();
  if (Same(node.EulerAngles(), rotateData)) return;
  node.SetRotation(Slerp(node.Rotation(), Euler(rotateData), m_LerpRate * deltatimeOnUpdate));
}

// ---- Under computer control

void EnemyCubeController::SendTransform() {
  if (Same(Position(), beforePosition) || isDelayTime || !roomSocketController->IsOpened()) return;
  beforePosition = Position();
  roomSocketController->SendAIUnitWorldPosition(senderId, beforePosition, GetNode().EulerAngles());
  isDelayTime = true;
  After(ReportPause(), [this] { SendTransformDelay(); });
}

void EnemyCubeController::RunLogic() {
  const Logic logic = isMoxtar ? TrackerAILogic : EscaperAILogic;
  if (!logic || !agent->IsEnabled()) return;
  (this->*logic)();
  setDestinationSpanTime += deltatimeOnUpdate;
  if (agent->speed == 0) UpdateSpeed();  // whatever held it is over
  if (!IsZero(agent->Velocity()) && !isStun && !isStop) Animate(charaAniParamIsRun, true);
}

bool EnemyCubeController::HasArrived() const {
  return agent->IsEnabled() && agent->RemainingDistance() < Define::AI_TARGET_CHANGE_DISTANCE;
}

// A unit that is knocked out keeps its agent at rest, and takes the new speed up when it thinks again.
void EnemyCubeController::UpdateSpeed() {
  RecomputeMoveSpeed();
  if (!isStun && !isDown && !isReviving) agent->speed = moveSpeed;
}

void EnemyCubeController::Stop() {
  isStop = true;
  PlayIdolAnimation();
  agent->SetEnabled(false);
}

void EnemyCubeController::EndStop() {
  isStop = false;
  if (Match().isEnemyAICommander) agent->SetEnabled(true);
  Animate(charaAniParamIsRun, false);
}

// ---- Changing hands

void EnemyCubeController::SetIsAI() {
  rigidbody->SetKinematic(true);
  unitCollider->SetTrigger(true);
  isAI = true;
  EndBuffOrDebuff();
  EndLeftOverStop();
}

void EnemyCubeController::ChangeAIPlayer() {
  agent->SetEnabled(true);
  ChangeAITargetPosition();
  EndRevival();
  EndLeftOverStop();
}

void EnemyCubeController::ChangeNoneAttackAIPlayer() {
  agent->SetEnabled(true);
  isSpawnAI = true;
  ChangeAITargetPosition();
}

// After a strike a followed unit waits for its next position, which no longer comes once it has changed hands.
void EnemyCubeController::EndLeftOverStop() {
  if (!attackAnimator->IsEnabled() && !isReviving && !isJumping) isStop = false;
}

void EnemyCubeController::StopAI() {
  agent->speed = 0;
  agent->SetEnabled(false);
  isAI = false;
  PlayIdolAnimation();
}

}  // namespace qb

// The computer hunter. It wanders between the stage's escape points until it sees or senses a survivor, chases it
// until it hides or has been out of sight for a while, and stops on the way to smash what it comes across.
#include "engine/base/guard.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/core/delay_action.h"
#include "game/core/layers.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/in_game_manager.h"
#include "game/net/room_socket_controller.h"
#include "game/remote/enemy_cube_controller.h"

namespace qb {
namespace {

// Sight is blocked by the stage, or ends at a human. Bodies on other layers do not get in the way.
constexpr LayerMask SIGHT_LAYERS = MaskOf({layer::STAGE, layer::MY_HUMAN, layer::ENEMY_HUMAN});
constexpr float SQR_ATTACK_DISTANCE = Define::AI_ATTACK_DISTANCE * Define::AI_ATTACK_DISTANCE;
constexpr float SQR_SENSING_DISTANCE = Define::AI_SENSING_DISTANCE * Define::AI_SENSING_DISTANCE;

// Without any target it starts a chase after this many seconds, at least and at most.
constexpr int MIN_PATIENCE = 13;
constexpr int MAX_PATIENCE = 19;

// The match time at which it leaves levels 0, 1 and 2.
constexpr float LEVEL_UP_TIMES[] = {20, 40, 70};

struct SkillHabit {
  GrowthType kind;
  float coolDown;
  // Set for the warps, which would carry the hunter away from what it is after.
  bool isOnlyForWandering = false;
};

// It knows how to use no others.
constexpr SkillHabit SKILL_HABITS[] = {
    {GrowthType::trapSlow, 5},
    {GrowthType::trapStun, 10},
    {GrowthType::selfInvisible, 40},
    {GrowthType::changeObject, 40},
    {.kind = GrowthType::randomWarp, .coolDown = 15, .isOnlyForWandering = true},
    {.kind = GrowthType::nearWarp, .coolDown = 50, .isOnlyForWandering = true},
};

}  // namespace

void EnemyCubeController::TrackerAILogicA() {
  // RunLogic adds the time of each step after this has run. Thinking is spaced out, but the
  // arrival check below is made at every step.
  if (setDestinationSpanTime > HUNTER_THINK_SECONDS) {
    ThinkAsHunter();
    setDestinationSpanTime = 0;
  }
  if (HasArrived()) ChangeAITargetPosition();
}

void EnemyCubeController::ThinkAsHunter() {
  // Copies neither level up nor use skills.
  if (!isSpawnAI) {
    CheckLevelUpAI();
    if (!isSkillCoolDownAI && !isPlayingAction && !isNonSkillAI) ExecActiveSkillAI(currentActionSkill);
  }
  ChooseTarget();
  const bool hasTarget = trackingHumanUnit && trackingHumanUnit->playerUnit;
  // A thing to smash goes before the survivor, except in the air, where the hunter can only look.
  if (isTrackingBreakableObject && !isJumping) {
    ApproachBreakableObject();
  } else if (hasTarget) {
    LookForTarget();
  }

  // This also covers the way to a breakable object, since isTracking is set aside for it.
  if (!isTracking) return Wander();
  if (!hasTarget) return;
  if (!isTrackingBreakableObject) agent->SetDestination(trackingHumanUnit.Position());
  PostLandmarkStamp();
}

// ---- Levels and skills

void EnemyCubeController::CheckLevelUpAI() {
  // One level per thought, and none after level 3. At time 75 a hunter still at level 0 needs
  // three thoughts to catch up.
  if (!HasIndex(LEVEL_UP_TIMES, moxtarLevel) || Match().countTime < LEVEL_UP_TIMES[moxtarLevel]) return;
  LevelUpMoxtar(moxtarLevel + 1);
  // LevelUpMoxtar has already moved moxtarLevel on, so the message carries the new level with its
  // kind and grade.
  roomSocketController->SendLevelUp(moxtarLevel, senderId, moxtarParamater->growthType[moxtarLevel],
                                    moxtarParamater->growthGrade[moxtarLevel]);
}

void EnemyCubeController::ExecActiveSkillAI(GrowthType growthType) {
  const SkillHabit* habit = FindIf(SKILL_HABITS, [=](const SkillHabit& row) { return row.kind == growthType; });
  // Turned down before the timer starts, so a warp held back during a chase begins no cool down.
  if (!habit || (habit->isOnlyForWandering && (isTracking || isTrackingBreakableObject))) return;
  After(habit->coolDown, [this] { isSkillCoolDownAI = false; });
  ExecActiveSkill(growthType);
}

// ---- Finding the survivor

void EnemyCubeController::SetAIFoundDistance() {
  const Ref<EnemyCubeController> survivor = Match().humanUnit->enemyCubeController;
  // Stored squared, because SeeTarget compares it with a squared distance. Against any other
  // survivor the value stays as it was.
  if (survivor && survivor->isAI)
    humanFoundDistance = Define::AI_FOUND_DISTANCE_FOR_AI * Define::AI_FOUND_DISTANCE_FOR_AI;
}

void EnemyCubeController::ChooseTarget() {
  // A chase keeps its target while that has a unit. Otherwise the nearest is picked afresh at each
  // thought.
  if (!isTracking || !trackingHumanUnit || !trackingHumanUnit->playerUnit) trackingHumanUnit = GetHumanUnit();
  // The exchange raises the flag as it reads it, so only one wait runs at a time. Once begun, it
  // ends in a chase even if a target has turned up meanwhile.
  if (trackingHumanUnit || std::exchange(isForceTrackingWaitTime, true)) return;
  After(static_cast<float>(Random::Range(MIN_PATIENCE, MAX_PATIENCE + 1)), [this] {
    isForceTrackingWaitTime = false;
    StartChase();
  });
}

// It cannot tell the survivor from its copies, and takes the nearest.
Seat EnemyCubeController::GetHumanUnit() const {
  std::vector<Seat> candidates = Match().playerDatas.Values();
  std::erase_if(candidates, [](const Seat& seat) { return seat->isMoxtar || !seat->playerUnit; });
  // The search for the nearest below must not be given an empty list.
  if (candidates.empty()) return Match().humanUnit;
  return std::ranges::min(candidates, {},
                          [this](const Seat& seat) { return SqrDistance(seat.Position(), Position()); });
}

void EnemyCubeController::LookForTarget() {
  const Vec3 eyeLevel = UP * Define::LINE_CAST_HEIGHT;
  const auto hitObj = Physics::Linecast(Position() + eyeLevel, trackingHumanUnit.Position() + eyeLevel, SIGHT_LAYERS);
  if (hitObj) {
    const Node& seen = hitObj->collider->GetNode();
    // Any survivor in the line counts as the target being seen, even a copy standing in front of
    // it. Anything else that is hit blocks the view.
    seen.HasTag(tag::ESCAPER) ? SeeTarget(seen) : LoseSight();
  } else if (Distance(Position(), trackingHumanUnit.Position()) <= unitCollider->Radius()) {
    // It stands on the survivor, and a line misses the body that it starts in.
    SeeTarget(*trackingHumanUnit->playerUnit);
  }
}

void EnemyCubeController::SeeTarget(const Node& seen) {
  // Invisibility and the disguises that set isHide end the chase at once, without the delay of
  // LoseSight, and no strike follows.
  if (trackingHumanUnit.Unit()->isHide) {
    isTracking = false;
    return;
  }
  const Vec3 toTarget = trackingHumanUnit.Position() - Position();
  const float sqrDistance = SqrLength(toTarget);
  const bool isAhead = !isTrackingBreakableObject && Angle(GetNode().Forward(), toTarget) <= Define::AI_FOUND_ANGLE;
  // Within the sensing distance the direction does not matter. Farther out, up to
  // humanFoundDistance, the survivor must be inside the angle ahead.
  if (sqrDistance <= humanFoundDistance && (sqrDistance <= SQR_SENSING_DISTANCE || isAhead)) {
    StartChase();
    isRunningMiaTimer = false;
    TargetMiaCoroutine.Stop();
  }
  if (sqrDistance <= SQR_ATTACK_DISTANCE && !isSpawnAI && !isJumping && !isNonAttackAI && !isAttackCoolDownAI) {
    // Aims at a random point up to the prediction distance in front of the survivor, where it will
    // be if it runs on.
    StrikeAt(seen.Position() + seen.Forward() * Random::Range(0.0f, Define::AI_ATTACK_PREDICTION_DISTANCE));
  }
}

void EnemyCubeController::StartChase() {
  isTracking = true;
  isTrackingBreakableObject = false;
  // A chase that starts in the middle of an action must not set the agent moving before the action
  // is over.
  agent->isStopped = isPlayingAction;
}

void EnemyCubeController::LoseSight() {
  // The first thought without sight starts the timer, and later ones leave it running. Seeing the
  // survivor again in SeeTarget stops it.
  if (!isTracking || isTrackingBreakableObject || std::exchange(isRunningMiaTimer, true)) return;
  TargetMiaCoroutine = StartRoutine(DelayAction::Delay(Define::TRAKING_MIA_TIME, [this] {
    // Cleared first, since ChangeAITargetPosition does nothing during a chase.
    isTracking = false;
    ChangeAITargetPosition();
  }));
}

void EnemyCubeController::StrikeAt(Vec3 point) {
  isAttackCoolDownAI = true;
  After(Define::AI_ATTACK_COOL_DOWN_TIME, [this] { isAttackCoolDownAI = false; });
  // The height is left out so that the hunter stays upright. Right on the point there is no
  // direction to face, and it keeps its heading.
  if (const Vec3 aim = Flat(point - Position()); !IsZero(aim)) GetNode().SetRotation(LookRotation(aim));
  AttackMoxtar();
  roomSocketController->SendAttackMoxtar(Position(), GetNode().EulerAngles(), senderId);
}

// The stamp calls the other computer hunters to the landmark nearest to the survivor. The room does not hear of it.
void EnemyCubeController::PostLandmarkStamp() {
  // The exchange also starts the cool down, which the timer below ends.
  if (isSpawnAI || std::exchange(isStampCoolDown, true)) return;
  const int landmarkId = Match().GetNearLandMarkId(trackingHumanUnit.Position());
  PopUpStamp(static_cast<Define::StampImageType>(landmarkId));
  if (!Match().isEscaper) Hud().PopUpStamp(senderId, landmarkId, /*isMyStamp=*/false);
  Match().ChangeTargetPositionAI(landmarkId);
  After(Random::Range(Define::AI_STAMP_COOL_DOWN_TIME_MIN, Define::AI_STAMP_COOL_DOWN_TIME_MAX),
        [this] { isStampCoolDown = false; });
}

// ---- Smashing things

void EnemyCubeController::RelaySensorOnTriggerStay(Collider& col) {
  Node& object = col.GetNode();
  if (!isMoxtar || isSpawnAI || isNonAttackAI || isTrackingBreakableObject || !agent->IsEnabled()) return;
  // The sensor keeps reporting a thing it touches. Remembering the last one keeps the hunter from
  // turning back to it after the strike.
  if (!object.HasTag(tag::BREAKABLE_OBJECT) || lastBreakableObject == &object) return;
  Guard([&] {
    // The smallest cannot break it, and the largest walks through it.
    const bool isOddSize = IsAnyOf(GetUnitBodyScale().x, Define::SCALE_DOWN_MIN_MOXTAR, Define::SCALE_UP_MAX_MOXTAR);
    if (isOddSize || !Match().isStartGame) return;
    lastBreakableObject = object;
    isTrackingBreakableObject = true;
    // The chase is only set aside: ApproachBreakableObject restores it after the strike.
    isTrackingTmp = std::exchange(isTracking, false);
    breakTargetObjectPosition = object.Position();
    agent->SetDestination(breakTargetObjectPosition);
    // Makes the next thought due now, not at the end of the running interval.
    setDestinationSpanTime = HUNTER_THINK_SECONDS;
  });
}

void EnemyCubeController::ApproachBreakableObject() {
  if (SqrDistance(Position(), breakTargetObjectPosition) > SQR_ATTACK_DISTANCE) return;
  // In reach but still cooling down, it waits in place. The first thought after that releases the
  // agent and strikes.
  agent->isStopped = isAttackCoolDownAI;
  if (isAttackCoolDownAI) return PlayIdolAnimation();
  StrikeAt(breakTargetObjectPosition);
  isTrackingBreakableObject = false;
  isTracking = isTrackingTmp;
  TargetMiaCoroutine.Stop();
}

// ---- Wandering

void EnemyCubeController::Wander() {
  if (!HasArrived()) return;
  ChangeAITargetPosition();
  // Also gives up a thing that was reached without a strike. The call above did nothing while it
  // was sought, but the arrival check in TrackerAILogicA can now pick a new point.
  isTrackingBreakableObject = false;
  agent->isStopped = isPlayingAction;
}

void EnemyCubeController::ChangeAITargetPosition() {
  // Callers need not check the state: during a chase, or on the way to a breakable object, the
  // destination stays.
  if (!isTracking && !isTrackingBreakableObject && agent->IsEnabled())
    ChangeAITargetPosition(Match().GetRandomHumanEscapePosition());
}

void EnemyCubeController::ChangeAITargetPosition(Vec3 pos) {
  if (isTracking || !agent->IsEnabled()) return;
  targetPosition = pos;
  agent->SetDestination(targetPosition);
}

}  // namespace qb

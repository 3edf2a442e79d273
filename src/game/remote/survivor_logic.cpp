// The computer survivor, which has two ways to flee. Logic D plans: it makes for the escape point farthest from the
// hunters that it can reach without passing one. Logic A bolts: it runs straight away from whoever is near.
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/nav/nav_agent.h"
#include "game/match/in_game_manager.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/remote/enemy_cube_controller.h"

namespace qb {
namespace {

constexpr float THINK_SECONDS = 1;
constexpr float ESCAPE_POINT_RANGE = 105;
constexpr float FLEE_DISTANCE = 50;
constexpr float FREEZE_MARGIN = 10;  // a disguise keeps still from this much nearer than its item is used

constexpr EnemyCubeController::HoldItemData HOLD_ITEM_TYPES[] = {
    {.itemEffectType = GrowthType::selfInvisible, .execDistance = 25, .execTimeDelay = 25},
    {.itemEffectType = GrowthType::changeObject, .execDistance = 40, .execTimeDelay = 10},
    {.itemEffectType = GrowthType::spawnAICopyTwice, .execDistance = 35, .execTimeDelay = 10},
};

Vec3 FleePoint(Vec3 survivor, Vec3 hunter) { return survivor + Normalized(survivor - hunter) * FLEE_DISTANCE; }

}  // namespace

// False while the last thought is still fresh.
bool EnemyCubeController::BeginSurvivorThought() {
  if (setDestinationSpanTime <= THINK_SECONDS) return false;
  setDestinationSpanTime = 0;
  ExecItemCheck();
  SpecialActionInBuffEffect();
  return true;
}

// ---- Logic D

// When no way is clear it stays with the last one that it tried.
void EnemyCubeController::EscaperAILogicD() {
  if (!BeginSurvivorThought()) return;
  std::vector<Vec3> candidates = Match().GetAroundEscapePositions(Position(), ESCAPE_POINT_RANGE);
  const OrderedMap<Vec3, float> scores = Match().AdditionMoxtarDistanceToPositions(candidates);
  std::ranges::stable_sort(candidates, std::greater(), [&](Vec3 point) { return scores.At(point); });
  for (const Vec3 candidate : candidates) {
    if (CheckCanSetDestination(candidate)) return;
  }
}

bool EnemyCubeController::CheckCanSetDestination(Vec3 distanceHeatMapPosition) {
  if (IsZero(agent->Velocity())) {
    PlayIdolAnimation();
    ScheduleSquatCheck();
  }
  agent->SetDestination(distanceHeatMapPosition);
  return std::ranges::none_of(agent->Corners(), [](Vec3 corner) {
    return Match().CheckMoxtarInDistance(corner, Define::CAN_NOT_SET_DESTINATION_DISTANCE);
  });
}

// ---- Logic A

void EnemyCubeController::EscaperAILogicA() {
  if (BeginSurvivorThought()) {
    const std::vector<Vec3> hunters = Match().GetNearMoxtarPositionRanking(Position(), Define::AI_FOUND_DISTANCE_HUMAN);
    if (hunters.size() == 1) FleeFromOne(hunters[0]);
    if (hunters.size() > 1) FleeFromTwo(hunters[0], hunters[1]);
  }
  if (HasArrived()) ChangeAITargetPosition();
}

// It picks up a banana on the way, but never makes for the same one twice in a row.
void EnemyCubeController::FleeFromOne(Vec3 hunter) {
  const Vec3 fleePoint = FleePoint(Position(), hunter);
  const std::vector<Vec3> itemPoints = Match().GetNearItemPositionsBest3(fleePoint);
  const Vec3* fresh = FindIf(itemPoints, [this](Vec3 point) { return !Same(point, destinationTemp); });
  destinationTemp = fresh ? *fresh : fleePoint;
  agent->SetDestination(destinationTemp);
}

void EnemyCubeController::FleeFromTwo(Vec3 nearest, Vec3 second) {
  constexpr float SQR_STAGE_OUT_DISTANCE = Define::STAGE_OUT_DISTANCE * Define::STAGE_OUT_DISTANCE;
  const Vec3 fromNearest = FleePoint(Position(), nearest);
  const Vec3 fromBoth = (fromNearest + FleePoint(Position(), second)) / 2.0f;
  const bool isOffStage = SqrDistance(fromBoth, Stage().stageCenter->Position()) >= SQR_STAGE_OUT_DISTANCE;
  agent->SetDestination(isOffStage ? fromNearest : fromBoth);
}

// ---- Its item

EnemyCubeController::HoldItemData EnemyCubeController::DrawHoldItem() {
  return HOLD_ITEM_TYPES[Random::Range(0, Count(HOLD_ITEM_TYPES))];
}

void EnemyCubeController::ExecItemCheck() {
  if (!holdItemHumanAI || isUsedItemAI || isSuperMode || isSpawnAI) return;
  const HoldItemData& item = *holdItemHumanAI;
  if (Match().countTime < item.execTimeDelay || !Match().CheckMoxtarInDistance(Position(), item.execDistance)) return;
  // A disguise fools nobody who has watched it being put on.
  if (item.itemEffectType == GrowthType::changeObject && Match().GetHitRaycastMoxtarCount(Position()) != 0) return;
  isUsedItemAI = true;
  ExecActiveSkill(item.itemEffectType);
}

// A crate must not walk while a hunter is near. A false hunter may.
void EnemyCubeController::SpecialActionInBuffEffect() {
  if (currentSecretItemBuffType != ItemBuffType::change || !holdItemHumanAI) return;
  const bool isWatched = Match().CheckMoxtarInDistance(Position(), holdItemHumanAI->execDistance - FREEZE_MARGIN);
  debuffMoveSpeedRate = isWatched && changingPrefabId != Define::CHANGE_OBJECT_ID_MOXTAR ? 0 : 1;
  UpdateSpeed();
}

}  // namespace qb

// The skills that make computer-controlled copies of the local unit.

#include "game/unit/local/player_parts.h"

namespace qb {
namespace {

constexpr float SECOND_COPY_DELAY = 1;  // a hunter's; the survivor's two come at once

}  // namespace

// False means that the kind is not a copy skill and nothing was done.
bool PlayerCubeController::RunCopySkill(GrowthType growthType) {
  using enum GrowthType;
  switch (growthType) {
    case spawnAICopy: SpawnDecoy(0); break;
    case spawnAICopyBurning: SpawnDecoy(1); break;
    case spawnAttackAICopy: SpawnAttackingCopy(); break;
    case spawnAICopyTwice:
      SpawnDecoy(0);
      // The hunter's second copy finds its room and its number when the delay is over, not now.
      isMoxtar ? After(SECOND_COPY_DELAY, [this] { SpawnDecoy(0); }) : SpawnDecoy(0);
      break;
    case spawnAIAndChangeObject:
    case spawnAIAndChangeObject2:
      // The copy is ordered before the unit itself changes shape.
      SpawnDecoy(0);
      ActiveSkillEffect(changeObject);
      break;
    case changeObjectEnemyMoxtarAndspawnAICopy:
      SpawnDecoy(0);
      ActiveSkillEffect(changeObjectEnemyMoxtar);
      break;
    default: return false;
  }
  return true;
}

void PlayerCubeController::SpawnDecoy(int level) {
  MakeRoomForCopy();
  // Counted after room was made, and still checked against the limit. The copy is given the number
  // of those before it, so the first gets 0.
  const int count = Count(spawnAIList);
  if (count < Define::MAX_SPAWN_AI_COUNT) SpawnCopy(OrderCopy(level), /*isNoneAttackAI=*/true, count);
}

void PlayerCubeController::SpawnAttackingCopy() {
  MakeRoomForCopy();
  // An attacking copy's level rises with the copies already there: with two in the list it is 2.
  CopyOrder order = OrderCopy(Count(spawnAIList));
  order.spawnSurvivorId = 0;
  SpawnCopy(order, /*isNoneAttackAI=*/false, 0);
}

void PlayerCubeController::SpawnCopy(const CopyOrder& order, bool isNoneAttackAI, int AICount) {
  // The counter only goes up here, so a copy's number does not depend on how many are left in the
  // list.
  spawnAIList.push_back(Match().SpawnAI(order, spawnAICounter++, isNoneAttackAI, AICount));
}

}  // namespace qb

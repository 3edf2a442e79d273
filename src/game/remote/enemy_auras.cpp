// What a hunter's distance from the survivor does to either of them.
#include "engine/base/guard.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/in_game_manager.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/unit/player_cube_controller.h"
#include "game/unit/unit_rules.h"

namespace qb {
namespace {

constexpr float AURA_TEST_SECONDS = 0.5f;

PlayerCubeController& LocalSurvivor() { return *InGameManager::Instance()->myUnit->playerCubeController; }

void LockItemButtons(InGameUIManager& hud, bool isLocked) {
  isLocked ? hud.InactiveItemButton(/*isOnDisableImage=*/true) : hud.ActiveItemButton();
  isLocked ? hud.InactiveItemButton2(/*isOnDisableImage=*/true) : hud.ActiveItemButton2();
}

}  // namespace

void EnemyCubeController::OnFrame() {
  // Zero switches an effect off. With all four off the frame ends here, and the timer does not
  // advance either.
  if (jammingMapDistance <= 0 && burningDistance <= 0 && bananaPowerUpDistance <= 0 && distanceSpeedLevel == 0) return;
  Guard([&] {
    updateSpanTime += deltatimeOnUpdate;
    // The timer is reset to 0, not reduced by the span, so any overshoot is dropped: with frames
    // of 0.2 s it reads 0.2, 0.4, 0.6, and the test runs on the third.
    if (updateSpanTime <= AURA_TEST_SECONDS) return;
    UpdateDistanceEffects();
    updateSpanTime = 0;
  });
}

void EnemyCubeController::UpdateDistanceEffects() {
  // The distance stays squared because the limits are stored squared: a limit of 100 is met at 10
  // units. Only UpdateDistanceSpeed takes the root.
  const float sqrDistance = SqrDistance(Match().humanUnit.Position(), Position());
  if (Match().isEscaper) {
    // A hidden survivor counts as out of range, so hiding also ends an effect that is already
    // running.
    const bool isExposed = !LocalSurvivor().isHide;
    if (jammingMapDistance > 0) UpdateJamming(isExposed && sqrDistance <= jammingMapDistance);
    if (burningDistance > 0) UpdateBurning(isExposed && sqrDistance <= burningDistance);
    if (isMoxtar && bananaPowerUpDistance > 0) UpdateBananaPowerUp(sqrDistance <= bananaPowerUpDistance);
  }
  if (distanceSpeedLevel != 0) UpdateDistanceSpeed(sqrDistance);
}

void EnemyCubeController::UpdateJamming(bool isInRange) {
  // The exchange stores the new state and yields the old one, so what follows runs only when the
  // hunter crosses the limit, not on each test.
  if (std::exchange(isJammingMap, isInRange) == isInRange) return;
  isInRange ? Hud().StartJammingMap() : Hud().EndJammingMap();
  if (jammingType == GrowthType::jammingMapDash_gear)
    SetBaseSpeedRate(isInRange ? GetMoveSpeedUpper() : GetMoveSpeedLower());
  if (jammingType == GrowthType::jammingMapInvalidItem_gear) LockItemButtons(Hud(), isInRange);
}

void EnemyCubeController::UpdateBurning(bool isInRange) {
  PlayerCubeController& survivor = LocalSurvivor();
  // The survivor's list is itself the record of the state. Entries are keyed by senderId, so one
  // hunter's leaving does not disturb another's entry.
  if (Contains(survivor.humanBananaPowerDownNearMoxtars, senderId) == isInRange) return;
  if (isInRange) {
    survivor.humanBananaPowerDownNearMoxtars.push_back(senderId);
    survivor.humanBananaPowerDownGrowthType[senderId] = burningType;
  } else {
    std::erase(survivor.humanBananaPowerDownNearMoxtars, senderId);
    survivor.humanBananaPowerDownGrowthType.Remove(senderId);
  }
  if (burningType == GrowthType::burningInvalidItem_gear) LockItemButtons(Hud(), isInRange);
  ShowFlames(isInRange);
}

void EnemyCubeController::UpdateBananaPowerUp(bool isInRange) {
  auto& nearHunters = LocalSurvivor().humanBananaPowerUpNearMoxtars;
  // Erasing before adding keeps one entry per hunter, however often the test repeats.
  std::erase(nearHunters, senderId);
  if (isInRange) nearHunters.push_back(senderId);
}

void EnemyCubeController::UpdateDistanceSpeed(float sqrDistance) {
  // The level works on whole units: a squared distance of 30 has a root of about 5.48 and counts
  // as 5.
  SetBaseSpeedRate(DistanceSpeedRate(distanceSpeedLevel, RoundToInt(std::sqrt(sqrDistance))));
  if (isAI) UpdateSpeed();
}

}  // namespace qb

// The traps that the local unit runs into.

#include "game/match/stage/trap_controller.h"
#include "game/unit/local/player_parts.h"

namespace qb {

void PlayerCubeController::TouchTrap(TrapController& trap) {
  // isInvalidTrap overrides the protection, so that even an invincible unit reaches the trap and
  // can earn the dash below.
  if ((isSuperMode || isInvincible) && !isInvalidTrap) return;
  // A trap works only against the other role, so a unit passes over those of its own side.
  if (trap.isMoxtarTrap == isMoxtar || trap.isNotHit) return;

  // The shield pays one hit and the trap is still triggered, but FeelTrap is skipped.
  if (HasShield()) {
    trap.HitPlayer(playerData, /*isHomingEffect=*/false);
    DecrementShield();
  } else if (!IsAnyOf(trap.trapType, TrapType::smell, TrapType::point)) {
    using namespace Define;
    trap.HitPlayer(playerData, /*isHomingEffect=*/trap.trapType == TrapType::randomWarp);
    if (trap.trapType == TrapType::fire) {
      ShakeCamera(SHAKE_DURATION_EXPROSION_TRAP, SHAKE_MAGNITUDE_EXPROSION_TRAP, SHAKE_SPEED_EXPROSION_TRAP);
    }
    if (!isInvalidTrap) FeelTrap(trap.trapType);
  }
  // Smell and point traps skip the hit when there is no shield, yet their removal is sent too.
  roomSocketController->SendRemoveTrap(trap, SenderId());

  if (isInvalidTrap && breakTrapEffectType == Define::BreakTrapEffectType::trapDash)
    ActiveSecretItemBuff(ItemBuffType::superMode);
}

void PlayerCubeController::FeelTrap(TrapType trapType) {
  SufferTrap(trapType);
  if (trapType == TrapType::fire && !isMoxtar) BurnGauge();
  if (trapType == TrapType::blind) Hud().CreateBlindUIEffect();
}

void PlayerCubeController::BeCarriedOff() { ActiveSkillEffect(GrowthType::randomWarpUfo); }

void PlayerCubeController::HitBananaTrap() {
  Guard([&] {
    using Define::PersistenceBuffType;
    // The role is tested first, so a hunter's hits are not counted. The count is not reset here,
    // so once the threshold is reached, each later hit enlarges a survivor that is not already
    // holding ScaleUp.
    if (isMoxtar || ++hitBananaTrapCount < Define::BANANA_TRAP_HIT_COUNT_SCALEUP || Holds(PersistenceBuffType::ScaleUp))
      return;
    EndBuffOrDebuff();
    ActivePersistenceBuff(PersistenceBuffType::ScaleUp);
  });
}

}  // namespace qb

// The buffs that the local unit holds beside its timed one: a second life, a size, the Shield and the trapper's eye.

#include "game/unit/local/player_parts.h"

namespace qb {

using Define::HiddenBuffType;
using enum Define::PersistenceBuffType;

void PlayerCubeController::ActivePersistenceBuff(Define::PersistenceBuffType kind) {
  if (Holds(kind)) return;
  persistenceBuffTypes.push_back(kind);

  if (kind == Rerays) {
    particleSetController->PlayTinkle();
  } else if (kind == ScaleUp) {
    particleSetController->PlaySmokeBlue();
    EnlargeSurvivor();
  } else if (kind == ScaleNormal) {
    if (!Match().isEndGame) particleSetController->PlaySmokeBlue();
    RestoreSurvivorSize();
  } else if (kind == Shield && !isMoxtar) {
    particleSetController->PlayParticle(ActiveSkillType::godShield);
    SHIELD_CAPSULE.ApplyTo(*mainTriggerCollider);
    godShieldLevel = Define::GOD_SHIELD_BREAKALBE_OBJ_COUNT;
    isInvincibleOtherThanTrap = true;
  }
  roomSocketController->SendPersistenceBuffType(kind, SenderId());
}

// The two sizes undo each other, so the end of either changes nothing.
void PlayerCubeController::EndPersistenceBuff(Define::PersistenceBuffType kind, bool isRemote) {
  if (std::erase(persistenceBuffTypes, kind) == 0) return;

  if (kind == Rerays) {
    particleSetController->StopTinkle();
  } else if (kind == Shield && !isMoxtar) {
    PlayShieldBreak();
    SURVIVOR_TRIGGER.ApplyTo(*mainTriggerCollider);
    godShieldLevel = 0;
    After(SHIELD_AFTERGLOW_SECONDS, [this] { EndShieldProtection(); });
  }
  if (!isRemote) roomSocketController->SendEndPersistenceBuffType(kind, SenderId());
}

// A warp that lands under the Shield leaves its own invincibility for the Shield to end.
void PlayerCubeController::EndShieldProtection() {
  isInvincibleOtherThanTrap = HasShield();
  EndShieldInvincibility();
}

void PlayerCubeController::DecrementShield() {
  if (HasShield() && --godShieldLevel <= 0) EndPersistenceBuff(Shield, /*isRemote=*/false);
}

void PlayerCubeController::Reviving(bool isRemote) {
  if (!BeginRevival(isRemote)) return;
  After(REVIVAL_SECONDS, [this] {
    ActiveSecretItemBuff(ItemBuffType::superModeShort);
    EndRevival();  // also when a stun has refused the buff
  });
  if (!isRemote) roomSocketController->SendReviving();
}

void PlayerCubeController::ActiveHiddenBuff(HiddenBuffType kind) {
  if (kind != HiddenBuffType::trapperEye || !isEnableTrapEye) return;
  ActiveSecretItemBuff(ItemBuffType::superModeMili);
  Match().ChangeSurvivorHideSilhouette(true);
  Startle(Match().humanUnit);
  currentHiddenBuffTimerDic[kind] = 1;
}

void PlayerCubeController::EndHiddenBuff(HiddenBuffType kind) {
  if (kind != HiddenBuffType::trapperEye) return;
  Match().ChangeSurvivorHideSilhouette(false);
  currentHiddenBuffTimerDic.Remove(kind);
}

void PlayerCubeController::TickHiddenBuffs() {
  float* timer = currentHiddenBuffTimerDic.Find(HiddenBuffType::trapperEye);
  if (!timer) return;
  *timer -= Define::HIDE_BUFF_INDICATOR_DECREMENT_VALUE_TRAPPER_EYE;
  if (*timer <= 0) EndHiddenBuff(HiddenBuffType::trapperEye);
}

}  // namespace qb

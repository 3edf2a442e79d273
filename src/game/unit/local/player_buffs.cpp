// How the local unit's one timed buff starts.

#include "game/unit/local/player_parts.h"

namespace qb {

using enum ItemBuffType;

// The result says whether the buff was taken. On false nothing has changed, neither the running
// buff nor its timer.
bool PlayerCubeController::ActiveSecretItemBuff(ItemBuffType kind) {
  if (!ReplaceBuff(kind)) return false;
  StartBuff(kind);
  return true;
}

// Records the kind with a full timer, unless the unit is in no state to take one.
bool PlayerCubeController::ReplaceBuff(ItemBuffType kind) {
  if (isStun || isDown || isSuperMode) return false;
  // The old buff has to end while its kind is still recorded, because EndBuffOrDebuff reads that
  // field to know what to undo.
  if (currentSecretItemBuffType != normal) EndBuffOrDebuff();
  // A full timer is 1 for every kind. How long it lasts depends only on the rate in DecrementOf.
  buffIndicatorValue = 1;
  currentSecretItemBuffType = kind;
  return true;
}

// Expects the kind to be recorded already. Branches that return early skip the announcement at the
// bottom.
void PlayerCubeController::StartBuff(ItemBuffType kind) {
  // Disguises have messages of their own, and the map is nobody else's business.
  if (IsAnyOf(kind, change, changeBanana, changeNotSlow)) return ChangeObject(ANY_OBJECT);
  if (kind == changeObjectEnemyMoxtar) return ChangeIntoHunter();
  if (kind == changeSurvivor) return ChangeIntoSurvivor();
  if (IsAnyOf(kind, cunnningMap, cunningMapEye)) return RevealMap(kind);

  if (IsSuperKind(kind)) {
    EndRevival();
    // Only the offensive kind is tinted red.
    ActiveSuperModeEffect(kind == offensiveSuperMode ? colors::RED : colors::CLEAR);
    SpeedUpForSuperMode();
  } else if (IsAnyOf(kind, berserk, berserkOnce)) {
    ActiveBerserkEffect();
    SpeedUpForSuperMode();
  } else if (kind == treasureSuperMode) {
    StartTreasureSuperMode();
  } else if (IsAnyOf(kind, invisible, invisibleSlow)) {
    TurnInvisible();
  } else if (IsSlowKind(kind)) {
    RefreshSpeed();
  } else if (IsStunKind(kind) || IsDownKind(kind)) {
    Knock(kind);
  } else if (IsAnyOf(kind, scaleUp, superScaleUp)) {
    Enlarge();
    // Only the effect is shown here; the speed stays as it was, so the end has no speed to
    // restore.
    if (kind == superScaleUp) ActiveSuperModeEffect();
  } else if (!IsAnyOf(kind, confusion, smell)) {
    return;  // only recorded
  }
  // Reached only by kinds that the others have to see.
  AnnounceBuff(kind);
}

// Takes a buff without asking whether the unit is stunned, down or in super mode, unlike
// ActiveSecretItemBuff.
void PlayerCubeController::ReceiveSecretItemBuff(ItemBuffType kind) {
  const ItemBuffType previous = currentSecretItemBuffType;
  // The same kind coming again is not ended first, only refilled. A stun followed by stunLong does
  // end the stun, which lowers isStun and lets Knock run again below.
  if (previous != normal && previous != kind) {
    EndBuffOrDebuff();
    // That left the stun which follows berserk. Overwritten, it would never end.
    if (previous == berserk) EndBuffOrDebuff();
  }
  buffIndicatorValue = 1;
  currentSecretItemBuffType = kind;

  if (IsAnyOf(kind, superMode, superModeShort, superModeMiddle, superModeMili)) {
    ActiveSuperModeEffect(colors::WHITE);
    SpeedUpForSuperMode();
    // The others hear superMode whatever the length was. The recorded kind keeps the real one, so
    // the timer here still runs at the right rate.
    AnnounceBuff(superMode);
  } else if (kind == berserk) {
    // Berserk goes through StartBuff and so is announced. The branches below apply their effect
    // without a message.
    StartBuff(kind);
  } else if (kind == invisible) {
    TurnInvisible();
  } else if (IsSlowKind(kind)) {
    RefreshSpeed();
  } else if ((IsStunKind(kind) && !isStun) || (IsDownKind(kind) && !isDown)) {
    // When the flag is already up, the refilled timer is enough, and the buttons and the look are
    // left alone.
    Knock(kind);
  }
}

void PlayerCubeController::AnnounceBuff(ItemBuffType kind) { roomSocketController->SendItemBuffType(kind, SenderId()); }

void PlayerCubeController::SpeedUpForSuperMode() {
  buffMoveSpeedRate = Define::MOVE_SPEED_RATE_POWER_UP;
  RefreshSpeed();
  // Only a hunter gets this, but EndSuperSpeed clears it for both sides.
  if (isMoxtar) isAttackStunAnimationSpeedMax = true;
}

// Each freed treasure makes it a tenth faster, and widens its reach by the body's own.
void PlayerCubeController::StartTreasureSuperMode() {
  EndRevival();
  // If there is no rate for this number of treasures, the present rate stays.
  buffMoveSpeedRate = TreasureSuperModeRate(ReleasedTreasureCount()).value_or(buffMoveSpeedRate);
  // Has to follow the line above, as the widening is worked out from the new rate.
  mainTriggerCollider->SetRadius(mainTriggerCollider->Radius() * TreasureSuperModeWidening(buffMoveSpeedRate));
  ActiveSuperModeEffect(colors::CLEAR, buffMoveSpeedRate);
  RefreshSpeed();
  if (HasRerays()) particleSetController->PlayTinkle();
}

void PlayerCubeController::TurnInvisible() {
  isHide = true;
  particleSetController->PlaySmoke();
  characterObjectController->InvisibleBody();
  RefreshSpeed();
}

// Being stunned and being down look alike.
void PlayerCubeController::Knock(ItemBuffType kind) {
  // The two flags are kept apart, and UndoBuff lowers the one that belongs to the kind.
  if (IsStunKind(kind)) {
    isStun = true;
    Animate(charaAniParamIsRun, false);
  } else {
    isDown = true;
  }
  ShowStun();
  // A used item's button is left out, so its present look is not touched.
  DisableButtons(isUsedItem ? ATTACK | SKILL : ATTACK | SKILL | ITEM);
}

void PlayerCubeController::RevealMap(ItemBuffType kind) {
  if (!isMoxtar) return;
  ShowMiniMapIconOutLine();
  Hud().OpenMinimapWithAnimation();
  // The plain map stops here; only the eye goes on to show silhouettes and stamps.
  if (kind != cunningMapEye) return;

  Match().ChangeAllSurvivorHideSilhouette(true);
  for (const Seat& seat : Match().playerDatas.Values()) {
    // Survivors who are hidden, or whose seat has no unit, give no stamp.
    if (!seat->isMoxtar && seat.Unit() && !seat.Unit()->isHide) Startle(seat);
  }
}

void PlayerCubeController::Startle(const Seat& seat) {
  Hud().PopUpStamp(seat->senderId, static_cast<int>(Define::StampImageType::surprise), /*isMyStamp=*/false);
}

}  // namespace qb

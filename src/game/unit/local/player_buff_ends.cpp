// How the local unit's timed buff runs down and ends.

#include "game/unit/local/player_parts.h"

namespace qb {

using enum ItemBuffType;

namespace {

// The share of a buff that one physics step uses up. Computer players have a table of their own.
float DecrementOf(ItemBuffType kind) {
  using namespace Define;
  switch (kind) {
    case superMode:
    case treasureSuperMode: return BUFF_INDICATOR_DECREMENT_VALUE_SUPER_MODE;
    case offensiveSuperMode:
    case superModeMiddle: return BUFF_INDICATOR_DECREMENT_VALUE_SUPER_MODE_MIDDLE;
    case superModeShort: return BUFF_INDICATOR_DECREMENT_VALUE_SUPER_MODE_SHORT;
    case superModeMili: return BUFF_INDICATOR_DECREMENT_VALUE_SUPER_MODE_MILI;
    // Nothing is taken off here, so TickBuff never brings this kind to its end. It lasts until
    // something else calls EndBuffOrDebuff.
    case cheatSuperMode: return 0;
    case berserk:
    case berserkOnce: return BUFF_INDICATOR_DECREMENT_VALUE_BERSERK_SUPER_MODE;
    case change:
    case changeBanana: return BUFF_INDICATOR_DECREMENT_VALUE_CHANGE;
    case changeObjectEnemyMoxtar: return BUFF_INDICATOR_DECREMENT_VALUE_CHANGE_MOXTAR;
    case invisible:
    case invisibleSlow: return BUFF_INDICATOR_DECREMENT_VALUE_INVISIBLE;
    case slow: return BUFF_INDICATOR_DECREMENT_VALUE_SLOW;
    case longSlow: return BUFF_INDICATOR_DECREMENT_VALUE_LONG_SLOW;
    case stunLong: return BUFF_INDICATOR_DECREMENT_VALUE_STUN_LONG;
    case stun: return BUFF_INDICATOR_DECREMENT_VALUE_STUN;
    case stunShort: return BUFF_INDICATOR_DECREMENT_VALUE_STUN_SHORT;
    case stunMili: return BUFF_INDICATOR_DECREMENT_VALUE_STUN_MILI;
    case down: return BUFF_INDICATOR_DECREMENT_VALUE_DOWN;
    case downShort: return BUFF_INDICATOR_DECREMENT_VALUE_DOWN_SHORT;
    case smell: return BUFF_INDICATOR_DECREMENT_VALUE_SMELL;
    case cunnningMap:
    case cunningMapEye: return BUFF_INDICATOR_DECREMENT_VALUE_CUNNNING_MAP;
    case scaleUp: return BUFF_INDICATOR_DECREMENT_VALUE_SCALE_UP;
    case superScaleUp: return BUFF_INDICATOR_DECREMENT_VALUE_SUPER_SCALE_UP;
    // Kinds without a rate of their own land here, such as changeSurvivor, changeNotSlow and
    // confusion.
    default: return BUFF_INDICATOR_DECREMENT_VALUE;
  }
}

}  // namespace

// Counts down from the 1 that a new buff starts with. A rate of 0.01 would therefore last about
// 100 steps.
void PlayerCubeController::TickBuff() {
  if (currentSecretItemBuffType == normal) return;
  if (buffIndicatorValue > 0) {
    buffIndicatorValue -= DecrementOf(currentSecretItemBuffType);
    Hud().SetValueBuffTimer(buffIndicatorValue);
  }
  // Tested again after the subtraction, so the step that uses up the last of the timer also ends
  // the buff. With 0.01 left and a rate of 0.02, the value goes to -0.01 and the end comes in the
  // same call.
  if (buffIndicatorValue <= 0) EndBuffOrDebuff();
}

void PlayerCubeController::EndBuffOrDebuff() {
  // The kind is cleared before anything is undone, so code called from UndoBuff already finds
  // normal. The old kind lives on only in this local.
  const ItemBuffType ended = std::exchange(currentSecretItemBuffType, normal);
  if (UndoBuff(ended)) roomSocketController->SendEndItemBuffType(SenderId());
  buffIndicatorValue = 0;
  Hud().SetValueBuffTimer(0);

  // These come last, since a skill that fires by itself may start the next buff from here.
  if (IsStunKind(ended) || IsDownKind(ended) || ended == changeSurvivor) EnableButtons(ALL_BUTTONS);
  // Only berserk is paid for with a stun; berserkOnce ends without one. The kind is normal and the
  // timer 0 by now, so the new buff is not wiped by the lines above.
  if (ended == berserk) ActiveSecretItemBuff(stunLong);
}

// Says whether the others have to hear of it.
bool PlayerCubeController::UndoBuff(ItemBuffType kind) {
  // The order of the tests matters little to most kinds, but each branch has to mirror what
  // StartBuff did for the same kind.
  if (IsObjectDisguise(kind) || kind == changeObjectEnemyMoxtar) {
    EndDisguise();
  } else if (kind == changeSurvivor) {
    ChangeBackFromSurvivor();
  } else if (IsAnyOf(kind, invisible, invisibleSlow)) {
    TurnVisible();
  } else if (IsSlowKind(kind)) {
    // A slow has no flag to lower. It lives in the recorded kind alone, which the caller has
    // already reset.
    RefreshSpeed();
  } else if (IsStunKind(kind) || IsDownKind(kind)) {
    (IsStunKind(kind) ? isStun : isDown) = false;
    // The flag must be down by now, since ReplaceBuff turns every buff away while isStun or isDown
    // is set.
    HideStun();
  } else if (IsAnyOf(kind, scaleUp, superScaleUp)) {
    RestoreSize();
    // The larger size also came with the super mode effect, so both have to go.
    if (kind == superScaleUp) InactiveSuperModeEffect();
  } else if (IsAnyOf(kind, berserk, berserkOnce)) {
    EndSuperSpeed();
    InactiveBerserkEffect();
  } else if ((IsSuperKind(kind) && kind != cheatSuperMode) || kind == treasureSuperMode) {
    EndSuperSpeed();
    InactiveSuperModeEffect();
    // The start multiplied the radius, so it is set back to the fixed size and not divided.
    if (kind == treasureSuperMode) mainTriggerCollider->SetRadius(SURVIVOR_TRIGGER.radius);
  } else {
    if (IsAnyOf(kind, cunnningMap, cunningMapEye)) ConcealMap(kind);
    // Smell has nothing to undo here, yet the others are told that it is over. The map kinds stay
    // private, as they were at the start.
    return kind == smell;
  }
  return true;
}

void PlayerCubeController::EndSuperSpeed() {
  // The rate goes back to 1 before RefreshSpeed, so that the speed is worked out without the
  // boost.
  buffMoveSpeedRate = 1;
  isAttackStunAnimationSpeedMax = false;
  RefreshSpeed();
}

void PlayerCubeController::TurnVisible() {
  isHide = false;
  characterObjectController->VisibleBody();
  particleSetController->PlaySmoke();
  RefreshSpeed();
}

void PlayerCubeController::ConcealMap(ItemBuffType kind) {
  // The same test as in RevealMap: a survivor's map was not opened, so there is nothing to close.
  if (!isMoxtar) return;
  Hud().CloseMinimapWithAnimation();
  if (kind == cunningMapEye) Match().ChangeAllSurvivorHideSilhouette(false);
}

}  // namespace qb

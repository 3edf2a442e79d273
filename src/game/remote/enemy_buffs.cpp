// The one timed buff: its start, its end, and the gauges that the commander runs down.
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/match/in_game_manager.h"
#include "game/net/room_socket_controller.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/unit/player_cube_controller.h"
#include "game/unit/unit_rules.h"

namespace qb {
namespace {

using enum ItemBuffType;

// What a computer unit's gauge loses each step. The local unit has a table of its own.
float BuffDecrement(ItemBuffType kind) {
  using namespace Define;
  // A larger decrement means a shorter buff: at 0.01 a step, a gauge that starts at 1 lasts about
  // 100 steps. Kinds without a case share the general value.
  switch (kind) {
    case superMode:
    case treasureSuperMode: return BUFF_INDICATOR_DECREMENT_VALUE_SUPER_MODE;
    case superModeMiddle: return BUFF_INDICATOR_DECREMENT_VALUE_SUPER_MODE_MIDDLE;
    case superModeShort: return BUFF_INDICATOR_DECREMENT_VALUE_SUPER_MODE_SHORT;
    case superModeMili: return BUFF_INDICATOR_DECREMENT_VALUE_SUPER_MODE_MILI;
    case change:
    case changeBanana: return BUFF_INDICATOR_DECREMENT_VALUE_CHANGE;
    case invisible:
    case invisibleSlow: return BUFF_INDICATOR_DECREMENT_VALUE_INVISIBLE;
    case slow: return BUFF_INDICATOR_DECREMENT_VALUE_SLOW;
    case longSlow: return BUFF_INDICATOR_DECREMENT_VALUE_LONG_SLOW;
    case stun: return BUFF_INDICATOR_DECREMENT_VALUE_STUN;
    case stunShort: return BUFF_INDICATOR_DECREMENT_VALUE_STUN_SHORT;
    case stunMili: return BUFF_INDICATOR_DECREMENT_VALUE_STUN_MILI;
    case smell: return BUFF_INDICATOR_DECREMENT_VALUE_SMELL;
    case down: return BUFF_INDICATOR_DECREMENT_VALUE_DOWN;
    case downShort: return BUFF_INDICATOR_DECREMENT_VALUE_DOWN_SHORT;
    default: return BUFF_INDICATOR_DECREMENT_VALUE;
  }
}

}  // namespace

bool EnemyCubeController::ActiveSecretItemBuff(ItemBuffType itemBuffType) {
  // A unit that is stunned, down or in super mode refuses the new buff and keeps its present one.
  // The result tells the caller which way it went.
  if (isStun || isDown || isSuperMode) return false;
  // The old buff must end before the new kind is stored, because EndBuffOrDebuff reads the stored
  // kind to know what to undo.
  EndBuffOrDebuff();
  currentSecretItemBuffType = itemBuffType;
  // Only the commander fills the gauge, since TickBuffGauge runs it down only there.
  if (Match().isEnemyAICommander) buffIndicatorValue = 1;
  StartBuff(itemBuffType);
  return true;
}

// The kinds that are missing here show only on their bearer's own screen.
void EnemyCubeController::StartBuff(ItemBuffType kind) {
  // Super and slow kinds are finished here and never reach the switch. Stun and down kinds carry
  // on, which is how `down` also gets to its reward below.
  if (IsSuperKind(kind)) return StartSuperMode(kind);
  if (IsSlowKind(kind)) return StartSlow(kind);
  if (IsStunKind(kind)) Stun();
  if (IsDownKind(kind)) Down(kind == downShort);
  // Down kinds are left out because Down sends its own message. Confusion has no case in the
  // switch, yet the room is still told of it.
  if ((IsStunKind(kind) || kind == confusion) && IsCommandersUnit())
    roomSocketController->SendItemBuffType(kind, senderId);

  switch (kind) {
    case change: return StartObjectDisguise();
    case changeSurvivor: return StartSurvivorDisguise();
    case invisible:
    case invisibleSlow: return StartInvisibility();
    case treasureSuperMode: return StartTreasureSuperMode();
    case down: return RewardOffensiveSurvivor();
    case scaleUp:
      return ScaleChange(isMoxtar ? Define::SCALE_UP_MAX_MOXTAR : Define::SCALE_UP_MAX_HUMAN, isMoxtar, false);
    case smell: return AnnounceBuff(kind);
    case berserk:
    case berserkOnce: ActiveBerserkEffect(); return StartHaste(kind, /*quickensRecovery=*/true);
    default: return;
  }
}

void EnemyCubeController::EndBuffOrDebuff() {
  // The kind is back to `normal` before the clean-up starts, so a second call lands in the default
  // case and undoes nothing twice.
  switch (std::exchange(currentSecretItemBuffType, normal)) {
    // Only this kind widened the capsule. With the radius restored, it shares the ending of the
    // other super modes.
    case treasureSuperMode: unitCollider->SetRadius(SURVIVOR_CAPSULE.radius); [[fallthrough]];
    case superMode:
    case offensiveSuperMode:
    case superModeShort:
    case superModeMiddle:
    case superModeMili: InactiveBuffEffect(); return EndHaste();
    case berserk:
    case berserkOnce: InactiveBerserkEffect(); return EndHaste();
    case change:
    case changeBanana:
    case changeObjectEnemyMoxtar:
    case changeByChangeAttack:
      isHide = false;
      EndSlowDownIfCommanded();
      ResetCharacterObject();
      return ChangeUnitRunAnimationSpeed();
    case changeSurvivor: return EndSurvivorDisguise();
    case invisible:
    case invisibleSlow: return EndInvisibility();
    case slow:
    case longSlow:
      // The rate is reset on every client for the sake of the run animation. The next call
      // recomputes the agent's speed only where the unit is commanded.
      debuffMoveSpeedRate = 1;
      EndSlowDownIfCommanded();
      return ChangeUnitRunAnimationSpeed();
    case stun:
    case stunShort:
    case stunMili:
    case stunLong: isStun = false; return HideStun();
    case down:
    case downShort: isDown = false; return HideStun();
    case scaleUp: return EndScaleUp();
    default: return;  // a cheat super mode, for one, stays for good
  }
}

void EnemyCubeController::AnnounceBuff(ItemBuffType kind) {
  // Copies are excluded, so their buffs are not announced from here.
  if (IsCommandersPlayer()) roomSocketController->SendItemBuffType(kind, senderId);
}

// ---- Faster

void EnemyCubeController::StartSuperMode(ItemBuffType kind) {
  EndRevival();
  ActiveBuffEffect(kind == offensiveSuperMode ? colors::RED : colors::CLEAR, 0);
  StartHaste(kind, /*quickensRecovery=*/isMoxtar);
}

void EnemyCubeController::StartTreasureSuperMode() {
  // The present rate stands in when the number of released treasures yields none. It has to be
  // read before StartHaste overwrites it.
  const float rate = TreasureSuperModeRate(ReleasedTreasureCount()).value_or(buffMoveSpeedRate);
  // The widening multiplies the current radius. It does not pile up over repeated buffs, because
  // ActiveSecretItemBuff ends the previous one first, and that ending sets the plain survivor
  // radius.
  unitCollider->SetRadius(unitCollider->Radius() * TreasureSuperModeWidening(rate));
  // The rate serves here as the size of the particles. The speed itself comes from StartHaste,
  // which uses the same constant for every kind.
  ActiveBuffEffect(colors::CLEAR, rate);
  StartHaste(treasureSuperMode, /*quickensRecovery=*/false);
}

void EnemyCubeController::StartHaste(ItemBuffType kind, bool quickensRecovery) {
  // Every client stores the rate, since the run animation follows on all of them; only the
  // commander turns it into movement.
  buffMoveSpeedRate = Define::MOVE_SPEED_RATE_POWER_UP;
  AnnounceBuff(kind);
  if (IsCommandersPlayer()) {
    UpdateSpeed();
    if (quickensRecovery) isAttackStunAnimationSpeedMax = true;
  }
  ChangeUnitRunAnimationSpeed();
}

void EnemyCubeController::EndHaste() {
  buffMoveSpeedRate = 1;
  if (IsCommandersUnit()) {
    UpdateSpeed();
    if (isMoxtar) isAttackStunAnimationSpeedMax = false;
  }
  ChangeUnitRunAnimationSpeed();
}

// ---- Slower

void EnemyCubeController::StartSlow(ItemBuffType kind) {
  // A copy cannot be slowed: whatever would slow it knocks it out and removes it. This comes
  // before the commander test, so it holds on every client.
  if (isSpawnAI) return Down(/*isShort=*/false);
  // On other clients a computer unit's slow-down is ignored, while a unit steered by a person gets
  // the rate on each client.
  if (isAI && !IsCommandersUnit()) return;
  debuffMoveSpeedRate = Define::MOVE_SPEED_RATE_SLOW;
  SlowDownIfCommanded(debuffMoveSpeedRate);
  AnnounceBuff(kind);
  ChangeUnitRunAnimationSpeed();
}

void EnemyCubeController::SlowDownIfCommanded(float rate) {
  if (!IsCommandersPlayer()) return;
  debuffMoveSpeedRate = rate;
  UpdateSpeed();
}

void EnemyCubeController::EndSlowDownIfCommanded() {
  if (!IsCommandersUnit()) return;
  debuffMoveSpeedRate = 1;
  UpdateSpeed();
}

void EnemyCubeController::EndScaleUp() {
  // A remembered scale of 1 is restored quietly through SetBodyScale. Any other goes through
  // ScaleChange, which also plays the smoke while the match runs.
  scaleChangeSkillParamTemp == 1 ? SetBodyScale(1, isMoxtar) : ScaleChange(scaleChangeSkillParamTemp, isMoxtar, false);
}

// ---- Knocked out. A copy does not get up again.

void EnemyCubeController::Stun() {
  // There is no return after the removal, so a copy still gets the stun flag and effect on its way
  // out.
  if (isSpawnAI) RemoveSpawnedAI();
  if (isAI) agent->speed = 0;
  Animate(charaAniParamIsRun, false);
  isStun = true;
  ShowStun();
}

void EnemyCubeController::Down(bool isShort) {
  if (isSpawnAI) {
    RemoveSpawnedAI();
  } else {
    // The flag makes ActiveSecretItemBuff refuse further buffs until EndBuffOrDebuff clears it. A
    // copy skips it, as it is removed instead.
    isDown = true;
    ShowStun();
  }
  // A copy passes this test on any client, even one that does not command it. If StartSlow brought
  // it here, the room hears `down`, not the slow kind.
  if (IsCommandersUnit() || isSpawnAI) {
    agent->speed = 0;
    roomSocketController->SendItemBuffType(isShort ? downShort : down, senderId);
  }
  Animate(charaAniParamIsRun, false);
}

void EnemyCubeController::RewardOffensiveSurvivor() {
  // The reward goes to the local survivor, and only while its own offensive super mode runs. It
  // hangs on the kind `down`, so a short knock-down, or a copy felled by a slow, earns nothing.
  if (!Match().isEscaper) return;
  PlayerCubeController& survivor = *Match().myUnit->playerCubeController;
  if (survivor.currentSecretItemBuffType == offensiveSuperMode)
    survivor.GetBanana(Define::OFFENSIVE_SUPERMODE_INCREMENT_VALUE, nullptr);
}

// ---- Gauges

void EnemyCubeController::TickBananaGauge() {
  // The clock is reset even when the gauge is already empty, so the next check again waits out the
  // full span.
  if (isMoxtar || !IsCommandersUnit() || currentTime <= Define::BANANA_INDICATOR_DECREMENT_SPAN) return;
  if (bananaIndicatorValue > 0) bananaIndicatorValue -= Define::BANANA_INDICATOR_DECREMENT_VALUE;
  currentTime = 0;
}

void EnemyCubeController::TickBuffGauge() {
  if (currentSecretItemBuffType == normal || !IsCommandersUnit()) return;
  // The clamp stops the gauge at 0: 0.03 less 0.05 gives 0, not -0.02, and the buff ends in this
  // same step.
  buffIndicatorValue = std::max(buffIndicatorValue - BuffDecrement(currentSecretItemBuffType), 0.0f);
  if (buffIndicatorValue > 0) return;
  // Ending the buff sets the kind to `normal`, so the next tick returns at the top and the room is
  // told once.
  EndBuffOrDebuff();
  roomSocketController->SendEndItemBuffType(senderId);
}

}  // namespace qb

// The survivor's banana gauge: it fills from bananas and from daring, drains with time, and fires a skill when full.

#include "game/unit/local/player_parts.h"

namespace qb {

void PlayerCubeController::FeedSurvivor(float bananaValue) {
  particleSetController->PlayBananaGet();
  // A higher rate makes the gauge slower to fill: a value of 0.3 at a rate of 1.5 adds 0.2.
  bananaIndicatorValue += bananaValue / survivorParamater->bananaGaugeRate;
  // Exactly 1 is not yet enough. Once the match has ended the gauge may stay above 1, since
  // nothing fires.
  if (bananaIndicatorValue > 1 && !Match().isEndGame) FireGaugeSkill();
  Hud().SetValueBananaIndicator(bananaIndicatorValue);
  if (!isSuperMode) BananaGaugeEffect(bananaGaugeEffectType, bananaIndicatorValue);
}

void PlayerCubeController::FireGaugeSkill() {
  // Whatever was over 1 is lost: 0.9 plus 0.3 fires once and leaves 0. Emptying comes before the
  // skill, so anything the skill feeds back is kept.
  bananaIndicatorValue = 0;
  SurvivorActiveSkillEffect(survivorParamater->activeSkillType);
}

void PlayerCubeController::TickGauge() {
  using namespace Define;
  // The clock stands still as well during super mode, and goes on from the same point afterwards.
  if (isMoxtar || isSuperMode || Match().isEndGame) return;
  currentTime += deltatimeOnUpdate;
  if (currentTime <= BANANA_INDICATOR_DECREMENT_SPAN) return;
  currentTime = 0;

  InGameUIManager& hud = Hud();
  // A burning hunter nearby outweighs a helping survivor; only one of the two acts in each span.
  if (!humanBananaPowerDownNearMoxtars.empty()) {
    // One hunter with the wide gear is enough to make the drain mild for all of them.
    const bool isMild = Contains(humanBananaPowerDownGrowthType.Values(), GrowthType::burningWide_gear);
    DrainGauge(isMild ? BURN_SKILL_BANANA_INDICATOR_DECREMENT_VALUE_LOW : BURN_SKILL_BANANA_INDICATOR_DECREMENT_VALUE);
    hud.isDebuffBananaIndicator = true;
  } else if (!humanBananaPowerUpNearMoxtars.empty()) {
    ChargeGauge();
    hud.isBuffBananaIndicator = true;
  } else {
    DrainGauge(bananaIndicatorDecremenetValue);
    // The colour is reset once, on the first plain span after a buff or debuff.
    if (!hud.isBuffBananaIndicator && !hud.isDebuffBananaIndicator) return;
    hud.isBuffBananaIndicator = hud.isDebuffBananaIndicator = false;
    hud.ResetBananaIndicatorColor();
  }
}

// The last drop may take it a little below 0.
void PlayerCubeController::DrainGauge(float amount) {
  if (bananaIndicatorValue > 0) {
    bananaIndicatorValue -= amount;
    Hud().SetValueBananaIndicator(bananaIndicatorValue);
  }
  // Runs for an empty gauge too, so the speed is put right again after a slow buff has passed.
  BananaGaugeEffect(bananaGaugeEffectType, bananaIndicatorValue);
}

void PlayerCubeController::ChargeGauge() {
  // Added as it is, without the survivor's gauge rate that bananas are divided by.
  bananaIndicatorValue += Define::BANANA_INDICATOR_INCREMENT_VALUE_BY_SURVIVOR_SKILL;
  BananaGaugeEffect(bananaGaugeEffectType, bananaIndicatorValue);
  if (bananaIndicatorValue > 1) {
    buffIndicatorValue = 1;
    FireGaugeSkill();
  }
  Hud().SetValueBananaIndicator(bananaIndicatorValue);
}

void PlayerCubeController::BurnGauge() {
  const float loss = Define::FIRE_TRAP_BANANA_INDICATOR_DECREMENT_VALUE / survivorParamater->bananaGaugeRate;
  // Held at 0 here, unlike the steady drain.
  bananaIndicatorValue = std::max(bananaIndicatorValue - loss, 0.0f);
  Hud().SetValueBananaIndicator(bananaIndicatorValue);
  Hud().BananaIndicatorColorChangeRedOnce();
}

// Hungry it is slow, and well fed fast.
void PlayerCubeController::BananaGaugeEffect(Define::BananaGaugeEffectType effectType, float bananaGaugeValue) {
  using namespace Define;
  // A slow buff keeps its own speed, which this would otherwise overwrite.
  if (effectType != BananaGaugeEffectType::speedChange || IsSlowKind(currentSecretItemBuffType)) return;

  // The speed jumps at the border. Below it, a value of 0 loses the whole MIN_RATE and 0.5 loses
  // half; from the border on, the gain is MAX_RATE times the value.
  const float factor = bananaGaugeValue >= BANANA_GAUGE_SPEED_UP_EFFECT_BORDER
                           ? 1 + BANANA_GAUGE_SPEED_UP_MAX_RATE * bananaGaugeValue
                           : 1 - BANANA_GAUGE_SPEED_UP_MIN_RATE * (1 - bananaGaugeValue);
  // Worked out from the constants each time, so repeated calls do not pile up.
  SetBaseSpeed(MOVE_SPEED_HUMAN * survivorParamater->moveSpeedRate * factor);
}

}  // namespace qb

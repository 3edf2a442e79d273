// The hunter's skills that depend on how near the survivor is.

#include "game/unit/local/player_parts.h"

namespace qb {
namespace {

// Each frame the nearest survivor's distance is turned into a hunter's sense wave, jamming,
// burning and speed. SenseSurvivor measures it once, squared, and hands it to the Update methods.
// Those for jamming and burning compare it with the state they left behind and act only when the
// survivor crosses the edge of a range. Speed changes go through SetBaseSpeed, which works out the
// slow-downs again on top.
constexpr float SEARCH_INTERVAL = 0.3f;
constexpr float FAR_AWAY = 1e9f;  // squared

// Both values are squared, so a range of 100 reaches 10 units. Zero means that the skill is not
// held, and needs its own test because a distance of 0 would otherwise pass.
bool IsWithin(float sqrDistance, float sqrRange) { return sqrRange != 0 && sqrDistance <= sqrRange; }

}  // namespace

void PlayerCubeController::SenseSurvivor() {
  if (!isMoxtar || !Match().isStartGame || Match().isEndGame) {
    if (particleSetController->IsPlayingSens()) particleSetController->StopSens();
    if (particleSetController->IsPlayingJamming()) particleSetController->StopJamming();
    return;
  }
  if (!isPunchAssist && sensDistance == 0 && jammingDistance == 0 && distanceSpeedLevel == 0 && burningDistance == 0)
    return;

  // Only the choice of survivor waits for the interval; the distance to the chosen one is measured
  // afresh on each call.
  if (getNearestHumanUnitSpanTime > SEARCH_INTERVAL) {
    nearestHumanUnit = Match().GetNearestSurvivor(Position());
    getNearestHumanUnitSpanTime = 0;
  }
  getNearestHumanUnitSpanTime += deltatimeOnUpdate;

  // Hiding fools every skill but the speed.
  const float actual = nearestHumanUnit ? SqrDistance(nearestHumanUnit->Position(), Position()) : FAR_AWAY;
  const float sensed = nearestHumanUnit && nearestHumanUnit->isHide ? FAR_AWAY : actual;
  if (isPunchAssist) {
    sensed <= SQUARED_PUNCH_ASSIST_DISTANCE ? Hud().PlayAttackButtonAnimation() : Hud().StopAttackButtonAnimation();
  }
  UpdateSenseWave(sensed);
  UpdateJamming(IsWithin(sensed, jammingDistance));
  UpdateDistanceSpeed(actual);
  UpdateBurning(IsWithin(sensed, burningDistance));
}

void PlayerCubeController::UpdateSenseWave(float sqrDistance) {
  if (!IsWithin(sqrDistance, sensDistance)) return StopSenseWave();

  ParticleSetController& effects = *particleSetController;
  if (effects.IsPlayingSens()) {
    // Squared values make this rise early: with a range of 100, a survivor 5 units off gives (100
    // - 25) / 100 = 0.75 at half the reach. At the very edge it is 0, which leaves the default
    // speed.
    const float nearness = (sensDistance - sqrDistance) / sensDistance;
    effects.SetSensParam(nearness * Define::SENS_ANIMATION_SPEED_MAX + Define::SENS_ANIMATION_SPEED_DEFAULT);
  } else {
    if (GetUnitBodyScale().y <= Define::SCALE_DOWN_MIN_MOXTAR)
      effects.SetSensEffectHeight(Define::SENS_EFFECT_HEIGHT_MINIMUM);
    effects.PlaySens();
    effects.SetSensParam(Define::SENS_ANIMATION_SPEED_DEFAULT);
  }
  if (isShowDistance) Hud().ShowDistanceNum(std::sqrt(sqrDistance));
}

void PlayerCubeController::StopSenseWave() {
  if (particleSetController->IsPlayingSens()) particleSetController->StopSens();
  Hud().HideDistanceNum();
}

void PlayerCubeController::UpdateJamming(bool isInRange) {
  // The effect itself remembers the last state. Without this return the ladder below would be
  // stepped on every frame instead of once per crossing.
  if (isInRange == particleSetController->IsPlayingJamming()) return;
  isInRange ? particleSetController->PlayJamming() : particleSetController->StopJamming();
  if (jammingType == GrowthType::jammingMapDash_gear) StepSpeedLadder(isInRange);
}

void PlayerCubeController::UpdateBurning(bool isInRange) {
  if (isInRange == isBurning) return;
  isBurning = isInRange;
  isInRange ? particleSetController->PlayParticle(GrowthType::burning)
            : particleSetController->StopParticle(GrowthType::burning);
  if (burningType == GrowthType::burningSpeedUp_gear) StepSpeedLadder(isInRange);
  ShowFlames(isInRange);
}

void PlayerCubeController::UpdateDistanceSpeed(float sqrDistance) {
  // Whole units are compared, so a move from 12.1 to 12.4 leaves the speed alone and one to 12.6
  // sets it for 13.
  const int distance = RoundToInt(std::sqrt(sqrDistance));
  if (distanceSpeedLevel == 0 || distance == tempDistance) return;
  tempDistance = distance;
  SetBaseSpeed(DistanceSpeedRate(distanceSpeedLevel, distance) * Define::MOVE_SPEED_MOXTAR);
}

// The step replaces the base speed, and is not added to it.
void PlayerCubeController::StepSpeedLadder(bool isUp) {
  SetBaseSpeed((isUp ? GetMoveSpeedUpper() : GetMoveSpeedLower()) * Define::MOVE_SPEED_MOXTAR);
}

}  // namespace qb

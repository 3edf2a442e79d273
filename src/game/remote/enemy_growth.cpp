// Bananas, levels, and the powers that treasures give and take.
#include <stdexcept>

#include "game/match/in_game_manager.h"
#include "game/match/stage/power_up_item_controller.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/unit/effects/particle_set_controller.h"
#include "game/unit/unit_rules.h"
#include "game/unit/view/unit_common_controller.h"

namespace qb {
namespace {

// The fraction of the skill's number is dropped: 7.9 gives a reach of 7.
int Reach(GrowthType kind, GrowthGrade grade) { return TruncateToInt(SkillValue(kind, grade)); }

// GrowthUp only stores these in currentActionSkill, from which the hunter's thinking takes the
// skill to use. A later level without such a skill leaves the stored one in place.
bool IsActionSkill(GrowthType kind) {
  using enum GrowthType;
  return IsAnyOf(kind, trapSlow, trapStun, spawnAICopy, spawnBush, spawnWall, allMoxtarPowerUp, randomWarp, nearWarp,
                 changeObject, spawnAICopyBurning, spawnAICopyTwice, selfInvisible, selfInvisibleSlow);
}

}  // namespace

// ---- Bananas

void EnemyCubeController::GetBanana(float bananaValue, const Ref<PowerUpItemController>& powerUpItemController) {
  isMoxtar ? EatAsHunter(bananaValue, powerUpItemController) : EatAsSurvivor(bananaValue, powerUpItemController);
  if (Match().isEnemyAICommander) BananaGetEffect(bananaGetEffectType, powerUpItemController);
}

void EnemyCubeController::EatAsSurvivor(float bananaValue, const Ref<PowerUpItemController>& item) {
  // In super mode a banana is neither put away nor counted.
  if (currentSecretItemBuffType != ItemBuffType::superMode) {
    if (item) item->GetNode().SetActive(false);
    bananaIndicatorValue += bananaValue;
  }
  // The gauge has to pass 1, not just reach it. From 0.9, a banana worth 0.2 makes 1.1: super mode
  // starts, the gauge returns to 0 and the extra 0.1 is lost.
  if (bananaIndicatorValue <= 1) return;
  bananaIndicatorValue = 0;
  buffIndicatorValue = 1;
  ActiveSecretItemBuff(ItemBuffType::superMode);
}

// A computer hunter levels by the clock. Bananas only have it take its present level again.
void EnemyCubeController::EatAsHunter(float bananaValue, const Ref<PowerUpItemController>& item) {
  // At the last level bananas are left alone. With four levels, 0 to 3, a hunter at 3 returns
  // here.
  if (moxtarLevel >= moxtarParamater->growthType.Count() - 1) return;
  if (item) item->GetNode().SetActive(false);
  // Only the whole part counts: a value of 0.6 adds nothing here, though it would fill a
  // survivor's gauge by 0.6.
  moxtarBananaCounter += TruncateToInt(bananaValue);
  if (moxtarBananaCounter < moxtarParamater->growthBananaCount[moxtarLevel]) return;
  moxtarBananaCounter = 0;
  LevelUpMoxtar(moxtarLevel);
}

void EnemyCubeController::SurvivorPassiveSkillEffect(
    SurvivorParamater::SurvivorPassiveSkillType survivorPassiveSkillType) {
  if (survivorPassiveSkillType == SurvivorParamater::SurvivorPassiveSkillType::bananaTrap) {
    bananaGetEffectType = Define::BananaGetEffectType::bananaTrap;
  }
}

// ---- Levels

void EnemyCubeController::LevelUpMoxtar(int level, GrowthType growthType, GrowthGrade growthGrade) {
  if (!moxtarParamater || !moxtarParamater->growthType.Has(level)) {
    throw std::out_of_range(fmt::format("unit {} has no level {}", senderId, level));
  }
  // The kind normal stands for the level's own entry in the tables. Any other kind is applied in
  // its place.
  if (growthType == GrowthType::normal) {
    growthType = moxtarParamater->growthType[level];
    growthGrade = moxtarParamater->growthGrade[level];
  }
  // Comes before moxtarLevel is set: if the grade is lacking and this throws, the unit keeps its
  // old level.
  GrowthUp(growthType, growthGrade, level);
  moxtarLevel = level;
  if (level > 0 && !isSpawnAI) particleSetController->PlayLevelUp();
}

// Each case reads its number before it changes anything, since a grade that the skill lacks throws.
void EnemyCubeController::GrowthUp(GrowthType growthType, GrowthGrade growthGrade, int level) {
  using enum GrowthType;
  if (IsActionSkill(growthType)) currentActionSkill = growthType;
  switch (growthType) {
    case speed: return GrowSpeed(SkillValue(speed, growthGrade));
    case speedFish: {
      const float rate = SkillValue(speedFish, growthGrade);
      // The swamp's hold is undone before GrowSpeed, so that the speed is worked out with the
      // debuff rate back at 1.
      isInSwamp = false;
      isRegistSwampSlow = true;
      debuffMoveSpeedRate = 1;
      return GrowSpeed(rate);
    }
    case distanceSpeed: distanceSpeedLevel = static_cast<int>(growthGrade) + 1; return;
    case attackDistance: attackMoveDistance = Reach(attackDistance, moxtarParamater->growthGrade[level]); return;
    case goldenFist: attackMoveDistance = Reach(goldenFist, growthGrade); return;
    case superGoldenFist: attackMoveDistance = Reach(attackDistance, growthGrade); return;
    case attackStunTime: attackStunAnimationSpeed = SkillValue(attackStunTime, growthGrade); return;
    case scaleUp:
    case scaleDown: return GrowToScale(SkillValue(growthType, growthGrade));
    case ScaleUpCityOrLab:
      // Borrows the numbers of scaleUp. On other stages the level is still gained, but the size
      // stays.
      if (IsGiantStage(Match().stageId)) GrowToScale(SkillValue(scaleUp, growthGrade));
      return;
    case jammingMap:
    case jammingMapDash_gear:
    case jammingMapInvalidItem_gear:
      // Kept squared, to be held against squared distances. If the read throws, the old range and
      // kind stay together.
      jammingMapDistance = SquaredSkillRange(growthType, growthGrade);
      jammingType = growthType;
      return;
    case burning:
    case burningInvalidItem_gear:
    case burningWide_gear:
      burningDistance = SquaredSkillRange(growthType, growthGrade);
      burningType = growthType;
      return;
    case treasurePower:
      treasureReleaseEffectType = Define::TreasureReleaseEffectType::treasurePower;
      // Brings the powers in line with the treasures as they stand now. As isStart is set, no
      // release effect plays and the id 0 goes unused.
      return TreasureReleaseEffect(0, /*isStart=*/true);
    case treasurePowerRev:
      treasureReleaseEffectType = Define::TreasureReleaseEffectType::treasurePowerRev;
      return TreasureReleaseEffect(0, /*isStart=*/false);
    case vanishMap: return ShowMinimapIcon(false);
    case invalidTrap: isInvalidTrap = true; return;
    case offAttachParticle: return characterObjectController->SetIsNotHideParticles(false);
    case addPassiveEffect_0: return particleSetController->PlayParticle(addPassiveEffect_0);
    default: return;
  }
}

// SetBaseSpeedRate works the speed out, and UpdateSpeed hands it to the agent unless the unit is
// stunned, down or reviving.
void EnemyCubeController::GrowSpeed(float rate) {
  SetBaseSpeedRate(rate);
  UpdateSpeed();
}

// The speed ladder compares these products exactly, so they are made in this one place.
void EnemyCubeController::SetBaseSpeedRate(float rate) {
  // The rate applies to the constant, not to the present speed, so levels do not pile up: 1.1 and
  // then 1.2 gives 1.2 times the constant, not 1.32.
  defaultMoveSpeed = rate * Define::AI_MOVE_SPEED_MOXTAR;
  RecomputeMoveSpeed();
  ChangeUnitRunAnimationSpeed();
}

void EnemyCubeController::GrowToScale(float scale) {
  // Remembered so that EndSurvivorDisguise can bring this size back.
  scaleChangeSkillParamTemp = scale;
  ScaleChange(scale, isMoxtar, false);
}

// ---- Treasures. One skill holds a power while its treasure stands; the other gains it once the treasure is free.

void EnemyCubeController::TreasureReleaseEffect(int treasureId, bool isStart) {
  if (!isMoxtar || treasureReleaseEffectType == Define::TreasureReleaseEffectType::none) return;
  if (!isStart) PlayTreasureReleaseEffect(treasureId);

  const bool isReversed = treasureReleaseEffectType == Define::TreasureReleaseEffectType::treasurePowerRev;
  // With treasurePower a treasure empowers until it is released; with treasurePowerRev, from its
  // release on. All three are looked at on each call, whichever treasureId came in.
  const auto empowers = [isReversed](int id) { return IsTreasureReleased(id) == isReversed; };
  if (empowers(treasure::SIZE)) GainTreasureSize();
  if (empowers(treasure::SPEED)) SetBaseSpeedRate(SkillValue(GrowthType::speed, GrowthGrade::hight));
  if (empowers(treasure::REACH)) attackMoveDistance = Reach(GrowthType::attackDistance, GrowthGrade::hight);
  // The reversed skill only gains. The other goes on to withdraw the power of each released
  // treasure.
  if (isReversed) return;
  if (!empowers(treasure::SIZE)) LoseTreasureSize();
  if (!empowers(treasure::SPEED)) SetBaseSpeedRate(1);
  if (!empowers(treasure::REACH)) attackMoveDistance = Define::MOXTAR_ATTACK_DISTANCE_DEFAULT;
}

void EnemyCubeController::GainTreasureSize() {
  scaleChangeSkillParamTemp = SkillValue(GrowthType::scaleUp);
  // A body already above 1 is not scaled again, but the size to return to is updated all the same.
  if (GetUnitBodyScale().x <= 1) GrowToScale(scaleChangeSkillParamTemp);
}

void EnemyCubeController::LoseTreasureSize() {
  // A body at 1 or below has nothing to lose, and a running scaleUp buff keeps its size.
  if (GetUnitBodyScale().x <= 1 || currentSecretItemBuffType == ItemBuffType::scaleUp) return;
  scaleChangeSkillParamTemp == 1 ? SetBodyScale(1, isMoxtar) : GrowToScale(1);
}

}  // namespace qb

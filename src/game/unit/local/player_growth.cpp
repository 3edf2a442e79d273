// A hunter eats bananas, rises from level 0 to 3, and gains one skill with each.

#include "engine/base/random.h"
#include "game/match/stage/power_up_item_controller.h"
#include "game/unit/local/player_parts.h"

namespace qb {

using enum GrowthType;

namespace {

using namespace Define;

// The skills that go on the skill button, and how many times faster than the base each cools down.
struct ActiveSkill {
  // All the kinds in a row share one rate, and the first row that holds a kind is used.
  std::vector<GrowthType> kinds;
  float coolTimeRate;
};

// A kind that is missing here does not take the skill button, except cheatAttack, which
// LearnActiveSkill handles by itself.
const ActiveSkill ACTIVE_SKILLS[] = {
    {{trapSlow, trapSlowAuto}, SKILL_COOL_TIME_RATE_TRAP_SLOW},
    {{trapStun, trapStunAuto}, SKILL_COOL_TIME_RATE_TRAP_STUN},
    {{trapWall, trapWallAuto, trapWallSG}, SKILL_COOL_TIME_RATE_TRAP_WALL},
    {{trapBurning, trapBurningAuto}, SKILL_COOL_TIME_RATE_TRAP_BURN},
    {{trapBlind, trapBlindAuto}, SKILL_COOL_TIME_RATE_TRAP_BLIND},
    {{spawnAICopy, spawnAICopyTwice}, SKILL_COOL_TIME_RATE_SPAWN_AI},
    {{spawnAICopyBurning}, SKILL_COOL_TIME_RATE_SPAWN_AI_BURNING},
    {{spawnAIAndChangeObject, spawnAIAndChangeObject2}, SKILL_COOL_TIME_RATE_SPAWN_AI_AND_CHANGE_OBJECT},
    {{spawnBush}, SKILL_COOL_TIME_RATE_SPAWN_BUSH},
    {{spawnWall}, SKILL_COOL_TIME_RATE_SPAWN_WALL},
    {{spawnWallSG}, SKILL_COOL_TIME_RATE_SPAWN_WALL_SG},
    {{spawnGoldenBanana}, SKILL_COOL_TIME_RATE_SPAWN_GOLDEN_BANANA},
    {{selfInvisible, selfInvisibleSlow}, SKILL_COOL_TIME_RATE_INVISIBLE},
    {{changeObject, changeObjectNotSlow_gear, changeObjectBanana_gear}, SKILL_COOL_TIME_RATE_CHANGE_OBJECT},
    {{changeAttack}, SKILL_COOL_TIME_RATE_CHANGE_ATTACK},
    {{allMoxtarPowerUp, allPartyPowerUp}, SKILL_COOL_TIME_RATE_ALL_MOXTAR_POWER_UP},
    {{berserk, berserkNotStun_gear}, SKILL_COOL_TIME_RATE_BERSERK},
    {{randomWarp}, SKILL_COOL_TIME_RATE_RANDOM_JUMP},
    {{nearWarp}, SKILL_COOL_TIME_RATE_NEAR_JUMP},
    {{nearWarpWide_gear}, SKILL_COOL_TIME_RATE_NEAR_JUMP_WIDE},
    {{treasureJumpNear, treasureJumpFar}, SKILL_COOL_TIME_RATE_TREASURE_JUMP},
    {{treasureJumpNearWide_gear}, SKILL_COOL_TIME_RATE_TREASURE_JUMP_WIDE},
    {{pointWarpSet}, SKILL_COOL_TIME_RATE_POINT_JUMP_SET},
    {{pointWarpSetAndBerserk_gear}, SKILL_COOL_TIME_RATE_POINT_JUMP_SET_BERSERK},
    {{pointWarpSetWide_gear}, SKILL_COOL_TIME_RATE_POINT_JUMP_SET_WIDE},
    {{cunningMap}, SKILL_COOL_TIME_RATE_CUNNNING_MAP},
    {{cunningMapAll}, SKILL_COOL_TIME_RATE_CUNNNING_MAP_ALL},
    {{cunningMapEye}, SKILL_COOL_TIME_RATE_CUNNNING_MAP_EYE},
};

// Learning one of these switches isUseSkillAuto on.
constexpr GrowthType AUTOMATIC_SKILLS[] = {trapBlindAuto, trapSlowAuto, trapStunAuto, trapWallAuto, trapBurningAuto};

}  // namespace

bool PlayerCubeController::GetBanana(float bananaValue, const Ref<PowerUpItemController>& item) {
  // A hunter stops eating at the cap or at the last skill in the list, whichever is lower, which
  // keeps the next level inside the list. With a cap of 3 and four skills, levels 0 to 2 still
  // eat.
  const bool isEaten = !isMoxtar || moxtarLevel < std::min(moxtarLevelCap, moxtarParamaterGrowthTypes.Count() - 1);
  if (isEaten) {
    // Bananas from a treasure come without an item, so there may be nothing to hide.
    if (item) item->GetNode().SetActive(false);
    ++gotBananaCounter;
    isMoxtar ? FeedHunter(bananaValue) : FeedSurvivor(bananaValue);
  }
  // The effect stands first so that it runs even when the banana was eaten. It can also use up a
  // banana that a full-grown hunter no longer eats, and then the result is true.
  return BananaGetEffect(bananaGetEffectType, item) || isEaten;
}

// One level at most, however many bananas come at once.
void PlayerCubeController::FeedHunter(float bananaValue) {
  // Fractions are dropped for each banana: 2.9 counts as 2.
  moxtarBananaCounter += TruncateToInt(bananaValue);
  const int need = moxtarParamater->growthBananaCount[moxtarLevel];
  if (moxtarBananaCounter < need) {
    Hud().SetValueMoxtarBananaCounter(moxtarBananaCounter, /*isLevelUp=*/false, /*isLevelCup=*/false);
    particleSetController->PlayBananaGet();
    return;
  }
  ++moxtarLevel;
  // What is left over counts towards the next level: 4 and 3 make 7, and a need of 5 leaves 2. If
  // the rest would do for another level, that waits for the next banana.
  moxtarBananaCounter -= need;
  Hud().SetValueMoxtarBananaCounter(moxtarBananaCounter, /*isLevelUp=*/true, moxtarLevel >= moxtarLevelCap);
  LevelUpMoxtar(moxtarLevel);
}

void PlayerCubeController::LevelUpMoxtar(int level) {
  const GrowthType type = moxtarParamaterGrowthTypes[level];
  const GrowthGrade grade = moxtarParamaterGrowthGrades[level];
  GrowthUp(type, grade);
  // Type and grade are sent along with the level, since a random slot holds whatever was drawn
  // here.
  roomSocketController->SendLevelUp(level, SenderId(), type, grade);
  // Level 0 is the starting skill. It sets up the icons and has no level-up show.
  if (level == 0) return Hud().SetUpLevelBananaIcons(moxtarParamater->growthBananaCount[0]);

  particleSetController->PlayLevelUp();
  // moxtarParamater still says randomPowerUp, while the list already holds the drawn skill. That
  // is how a random slot is told from a fixed one.
  if (moxtarParamater->growthType[level] == randomPowerUp) Hud().ResetMoxtarSkillIconImage(level, type);
  Hud().OpenMoxtarSkillIcon(level);
}

// A slot of the top grade draws the skill's best, or now and then garbage, which later slots may then draw too.
void PlayerCubeController::SetRandomPowerUpSkill() {
  // Nothing is taken out after a draw, so two slots may get the same skill. Slots have to be
  // filled before their level is reached, as LevelUpMoxtar reads the list.
  auto candidates = GameDatas::SkillData.Where([](const SkillParamater& row) { return row.isUseRandomPowerUp; });
  for (int slot = 0; slot < moxtarParamaterGrowthTypes.Count(); ++slot) {
    if (moxtarParamaterGrowthTypes[slot] != randomPowerUp) continue;

    const bool isTopGrade = moxtarParamaterGrowthGrades[slot] == GrowthGrade::hight;
    // The draw is 1 to 100 and the test is strict, so a rate of 11 would mean 10 in 100.
    const bool isGarbage = isTopGrade && Random::Range(1, 101) < RANDOM_POWER_UP_GARBAGE_RATE;
    if (isGarbage) candidates.push_back(&GameDatas::SkillOf(garbage));
    // With nothing to draw from, the slot stays randomPowerUp.
    if (candidates.empty()) continue;

    // Garbage was just put at the back, so back() is sure to be it.
    const SkillParamater& drawn = isGarbage ? *candidates.back() : *candidates[Random::Range(0, Count(candidates))];
    moxtarParamaterGrowthTypes[slot] = drawn.growthType;
    // The top grade is the last entry: three entries give grade 2. The max keeps an empty list at
    // 0. All other slots get grade 0.
    moxtarParamaterGrowthGrades[slot] = GrowthGrade{isTopGrade ? std::max(drawn.gradeParam.Count() - 1, 0) : 0};
    Hud().ResetMoxtarSkillIcon(slot, drawn.growthType);
  }
}

// Each helper passes over the types it does not know, so all four can be asked in turn.
void PlayerCubeController::GrowthUp(GrowthType growthType, GrowthGrade growthGrade) {
  GrowBody(growthType, growthGrade);
  GrowSenses(growthType, growthGrade);
  GrowKnack(growthType, growthGrade);
  LearnActiveSkill(growthType, growthGrade);
}

// Speed, reach and size.
void PlayerCubeController::GrowBody(GrowthType type, GrowthGrade grade) {
  switch (type) {
    case speedFish:
      // Frees the hunter from a swamp it may be standing in; the flag below makes EnterSwamp
      // refuse from then on.
      isInSwamp = false;
      isRegistSwampSlow = true;
      [[fallthrough]];
    case speed: SetBaseSpeed(MOVE_SPEED_MOXTAR * SkillValue(type, grade)); break;
    case attackDistance:
    case goldenFist:
    case superGoldenFist:
      // The fists take their reach from the attackDistance row, read with their own grade.
      attackMoveDistance = TruncateToInt(SkillValue(attackDistance, grade));
      if (type == goldenFist) isGoldenFist = true;
      if (type == superGoldenFist) attackEffectGrowthType = type;
      break;
    case attackStunTime: attackStunAnimationSpeed = SkillValue(type, grade); break;
    case ScaleUpCityOrLab:
    case scaleUp:
      // On other stages this skill changes nothing.
      if (type == ScaleUpCityOrLab && !IsGiantStage(Match().stageId)) break;
      RememberGiantSize();
      TakeGrownSize();
      break;
    case scaleDown:
      // The body and its collider take the same scale, so what is seen and what is hit shrink
      // together.
      scaleChangeSkillParamTemp = scaleChangeColliderSkillParamTemp = SkillValue(type, grade);
      TakeGrownSize();
      break;
    default: break;
  }
}

// What acts at a distance from the survivor.
void PlayerCubeController::GrowSenses(GrowthType type, GrowthGrade grade) {
  switch (type) {
    // The detailed kind also needs the range, which is read from its own row.
    case sensDistanceDetail_gear: isShowDistance = true; [[fallthrough]];
    case GrowthType::sensDistance: sensDistance = SquaredSkillRange(type, grade); break;
    case jammingMap:
    case jammingMapDash_gear:
    case jammingMapInvalidItem_gear:
      jammingType = type;
      // Kept as a squared range, so it has to be compared with squared distances. A later skill of
      // this family replaces both the type and the range.
      jammingDistance = SquaredSkillRange(type, grade);
      break;
    case burning:
    case burningInvalidItem_gear:
    case burningSpeedUp_gear:
    case burningWide_gear:
      burningType = type;
      burningDistance = SquaredSkillRange(type, grade);
      break;
    case distanceSpeed:
    // Grades count from 0 and levels from 1, so the lowest grade gives level 1.
    case distanceSpeedPeaky_gear: distanceSpeedLevel = static_cast<int>(grade) + 1; break;
    case punchAssist_gear: isPunchAssist = true; break;
    case trapperEye: isEnableTrapEye = true; break;
    default: break;
  }
}

// Cool-downs, looks, and what the hunter gets out of bananas, traps, crates and treasures.
void PlayerCubeController::GrowKnack(GrowthType type, GrowthGrade grade) {
  switch (type) {
    case attackCoolDown: Hud().attckCoolTimeDecrementRate = SkillValue(type, grade); break;
    case skillCoolDown: Hud().skillCoolTimeDecrementRate = SkillValue(type, grade); break;
    case bananaDash: bananaGetEffectType = BananaGetEffectType::bananaDash; break;
    case trapBanana: bananaGetEffectType = BananaGetEffectType::bananaTrap; break;
    case invalidTrap: isInvalidTrap = true; break;
    case trapDash: breakTrapEffectType = BreakTrapEffectType::trapDash; break;
    case destractDash: breakObjectEffectType = BreakObjectEffectType::destractDash; break;
    case treasurePower:
      treasureReleaseEffectType = TreasureReleaseEffectType::treasurePower;
      // Applied at once with no treasure released yet, so the effect does not wait for the first
      // one.
      TreasureReleaseEffect(0, /*isStart=*/true);
      break;
    case treasurePowerRev:
      treasureReleaseEffectType = TreasureReleaseEffectType::treasurePowerRev;
      TreasureReleaseEffect(0, /*isStart=*/false);
      break;
    case offAttachParticle: characterObjectController->SetIsNotHideParticles(false); break;
    case addPassiveEffect_0: particleSetController->PlayParticle(type); break;
    default: break;
  }
}

// There is one skill button, and the latest skill takes it. The number in its row is how often it can be used.
void PlayerCubeController::LearnActiveSkill(GrowthType type, GrowthGrade grade) {
  if (const auto* skill = FindIf(ACTIVE_SKILLS, [type](const ActiveSkill& row) { return Contains(row.kinds, type); })) {
    Hud().skillCoolTimeDecrementRateSkill = skill->coolTimeRate;
    // The skill's value is the number of uses, cut down to a whole number. The wide near warp
    // takes its number from the plain one's row.
    activateSkillCountLimit = TruncateToInt(SkillValue(type == nearWarpWide_gear ? nearWarp : type, grade));
  } else if (type == cheatAttack) {
    // It has no row in the table, so it gets a single use and the cool-down rate stays as it is.
    activateSkillCountLimit = 1;
  } else {
    return;
  }
  currentActivateSkill = type;
  // These three flags are only ever added to, so a later skill does not take them back.
  isUseSkillAuto |= Contains(AUTOMATIC_SKILLS, type);
  isActiveTreasureJumpNear |= IsAnyOf(type, treasureJumpNear, treasureJumpNearWide_gear);
  isActiveTreasureJumpFar |= type == treasureJumpFar;

  Hud().OpenSkillButton();
  // The button is opened, but a bush skill that cannot be used gets no icon yet.
  if (type == spawnBush && !IsUseableSkill()) return;
  // The wall for spawnWallSG borrows the icon of spawnWall. Whether the button lights up is
  // decided when the callback runs, because the unit's state may have changed by then.
  StartRoutine(Hud().SetIconSkillButtonAsync(type == spawnWallSG ? spawnWall : type, [this] {
    CheckEnableSkillButton() ? Hud().ActiveSkillButton() : Hud().InactiveSkillButton(false);
  }));
}

}  // namespace qb

#pragma once

#include <string>

#include "game/core/data/kinds.h"
#include "game/core/data/table.h"

// The master records of the units and of what they carry. Names and descriptions are keys of the interface sheet.
namespace qb {

// A hunter. It has four skill slots: slot k applies on reaching level k of a match, slot 0 from the start.
struct MoxtarParamater {
  using GrowthType = qb::GrowthType;
  using GrowthGrade = qb::GrowthGrade;

  int id = 0;
  std::string avatarId;  // Three digits; the model is "Moxtar/moxtar_" + avatarId.
  std::string name;
  int rarity = 0;  // 0 to 4; the lottery draws from 1 to 4.
  Table<GrowthType> growthType;
  Table<GrowthGrade> growthGrade;
  Table<int> growthBananaCount;  // Bananas that lead from level k to the next.
  std::string flavorText;
  int priceCoin = 0;
  int priceStone = 0;
  Table<int> levelUpPriceCoin;  // The home screen's level-ups to 2 and to 3.
  Table<int> levelUpPriceStone;
  bool isNotBuy = false;
  bool isNotGacha = false;
  bool isHide = false;                // Left out of lists and random picks.
  Table<int> gearEffectSkillSlots{};  // On a copy with gear applied, the slots that the gear replaced.

  // A copy that shares nothing with the table's row, for applying gear to.
  MoxtarParamater DeepCopy() const { return *this; }
};

struct SurvivorParamater {
  enum class SurvivorPassiveSkillType {
    normal,
    passingInvisible,
    dontViewMap,
    shortDistanceBananaPowerUp,
    alwaysScaleUp,
    definitelyGoldenFinish,
    speedChangeBanana,
    bananaTrap,
  };
  enum class SurvivorActiveSkillType {
    normal,
    superMode,
    spawnAIAndInvisible,
    getRandomItem,
    superScaleUp,
    changeBanana,
    growthUp,
    offensiveSuperMode,
    getStockItem,
    scaleChangeAndStunTrap,
    spawnAIAndChangeEnemyMoxtar,
    getForceRundomJumpTrap,
    treasureSuperMode,
    changeAllMoxtarSurvivorAndSpawnAI,
    godShield,
    getChangeAllMoxtarSurvivorAndSpawnAI,
  };
  enum class SurvivorTreasureSkillType { normal, rerays, speedUp, getStockItem };

  int id = 0;
  std::string avatarId;  // Three digits; the model is "Survivor/survivor_" + avatarId.
  std::string name;
  Table<SurvivorPassiveSkillType> passiveSkillTypes;
  Table<float> passiveSkillParams;
  SurvivorActiveSkillType activeSkillType{};  // Fires each time the banana gauge fills.
  float activeSkillParam = 0;
  SurvivorTreasureSkillType treasureSkillType{};
  float treasureSkillParam = 0;
  float bananaGaugeRate = 1;  // Size of the gauge: below 1 it fills sooner.
  float moveSpeedRate = 1;    // Factor on Define::MOVE_SPEED_HUMAN.
  std::string flavorText;
  std::string skillName1;
  std::string skillDescription1;
  std::string skillName2;
  std::string skillDescription2;
  int priceCoin = 0;
  int priceStone = 0;
  bool isNotBuy = false;
};

struct SurvivorSkinParamater {
  int id = 0;
  int survivorId = 0;
  std::string avatarId;  // The model worn with this skin.
  int orderId = 0;       // Its number among the survivor's skins, which is what a seat stores; 0 is the own look.
  std::string name;      // The text itself, not a key.
  int rarity = 1;
  bool isDefault = false;  // Held from the start.
};

struct SkillParamater {
  GrowthType growthType{};
  std::string name;
  int iconId = 0;           // "skill_icon_" + iconId in the atlas "Skill/SkillIcons".
  Table<float> gradeParam;  // The effect's value, indexed by GrowthGrade. Some kinds have one grade, a few none.
  bool isActiveSkill = false;
  bool isUseRandomPowerUp = false;  // The random power-up may grant it.
};

// Equipment that replaces one to three of a hunter's skill slots.
struct GearParamater {
  enum class GearType { none, exchangeSkill };
  enum class UnlockConditionType { none, useCount, finishCount, unlockKey };

  int id = 0;  // (moxtarId + 1) * 100 + n.
  std::string name;
  int moxtarId = 0;
  bool isEx = false;  // Stands outside the unlock order.
  int orderId = 0;    // Place in the hunter's unlock order, from 0.
  std::string explain;
  GearType gearType{};
  // Slot targetSkillSlotId[k] takes the kind exchangeSkillType[k] at the grade exchangeSkillGrade[k].
  Table<int> targetSkillSlotId;
  Table<GrowthType> exchangeSkillType;
  Table<GrowthGrade> exchangeSkillGrade;
  int priceCoin = 0;
  int priceStone = 0;
  Table<UnlockConditionType> unlockConditionType{};
  Table<int> unlockConditionParam{};
};

struct ItemParamater {
  int id = 0;
  std::string name;
  GrowthType growthType{};  // The effect of using it.
  std::string flavorText;
  bool isGacha = false;  // The lottery, and the skill that hands out a random item, may give it.
  int iconId = 0;
};

}  // namespace qb

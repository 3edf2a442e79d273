/*
 * Holds the master rows of skills and of items, and finds a skill's row by its kind. Items name
 * their effect with the same GrowthType as skills, but the two tables do not cover the same kinds:
 * getThreeBananas is the effect of item 0 and has no skill row. Several kinds share one name and
 * icon, as trapSlow and trapSlowAuto do, so only the kind identifies a skill. The values are
 * listed from low to hight, which makes speed 1.1, 1.15 or 1.23. FindSkill is the lookup for a
 * kind that may lack a row, and SkillOf builds on it for one that must have it.
 */
#include <stdexcept>

#include "game/core/data/game_datas.h"

namespace qb::GameDatas {

using enum GrowthType;

// kind, name, icon, value by grade (999 where the kind needs none), is active, is in the random power-up's pool
const Table<SkillParamater> SkillData = {
    {normal, "SKILL_NAME_0", 33, {}, false, false},
    {speed, "SKILL_NAME_1", 1, {1.1f, 1.15f, 1.23f}, false, true},
    {attackDistance, "SKILL_NAME_2", 2, {10, 11, 12}, false, true},
    {attackStunTime, "SKILL_NAME_3", 13, {1.5f, 2, 4}, false, true},
    {sensDistance, "SKILL_NAME_4", 4, {43, 52, 61}, false, true},
    {vanishMap, "SKILL_NAME_5", 5, {}, false, false},
    {jammingMap, "SKILL_NAME_6", 6, {27, 34, 43}, false, true},
    {scaleUp, "SKILL_NAME_7", 7, {1.75f}, false, true},
    {trapSlow, "SKILL_NAME_8", 8, {999}, true, false},
    {trapSlowAuto, "SKILL_NAME_8", 8, {999}, true, false},
    {trapStun, "SKILL_NAME_9", 9, {999}, true, false},
    {trapStunAuto, "SKILL_NAME_9", 9, {999}, true, false},
    {trapSmell, "SKILL_NAME_10", 10, {}, true, false},
    {spawnAICopyTwice, "SKILL_NAME_11", 12, {999}, true, false},
    {attackCoolDown, "SKILL_NAME_12", 3, {1.3f, 1.7f, 2.1f}, false, true},
    {skillCoolDown, "SKILL_NAME_13", 14, {1.5f, 2, 2.5f}, false, true},
    {spawnAttackAICopy, "SKILL_NAME_14", 12, {999}, true, false},
    {spawnBush, "SKILL_NAME_15", 16, {999}, true, false},
    {selfInvisible, "SKILL_NAME_16", 17, {999}, true, false},
    {selfInvisibleSlow, "SKILL_NAME_16", 17, {999}, true, false},
    {spawnWall, "SKILL_NAME_17", 18, {999}, true, false},
    {allMoxtarPowerUp, "SKILL_NAME_18", 19, {1}, true, false},
    {allPartyPowerUp, "SKILL_NAME_47", 19, {2}, true, false},
    {randomWarp, "SKILL_NAME_19", 20, {999}, true, false},
    {nearWarp, "SKILL_NAME_20", 21, {999}, true, false},
    {changeObject, "SKILL_NAME_21", 22, {999}, true, false},
    {scaleDown, "SKILL_NAME_22", 24, {0.8f, 0.4f}, false, true},
    {spawnWallSG, "SKILL_NAME_23", 18, {999}, true, false},
    {pointWarpSet, "SKILL_NAME_24", 25, {999}, true, false},
    {pointWarp, "SKILL_NAME_24", 29, {999}, true, false},
    {goldenFist, "SKILL_NAME_25", 28, {11}, false, true},
    {distanceSpeed, "SKILL_NAME_26", 27, {1.5f}, false, false},
    {randomPowerUp, "SKILL_NAME_27", 26, {1, 1, 1}, false, false},
    {speedFish, "SKILL_NAME_28", 36, {1.23f}, false, true},
    {cunningMap, "SKILL_NAME_29", 35, {999}, true, false},
    {garbage, "SKILL_NAME_30", 33, {0}, false, false},
    {burning, "SKILL_NAME_31", 30, {27}, false, false},
    {bananaDash, "SKILL_NAME_32", 32, {999}, false, false},
    {spawnAICopyBurning, "SKILL_NAME_33", 31, {999}, true, false},
    {invalidTrap, "SKILL_NAME_34", 39, {999}, false, true},
    {treasureJumpNear, "SKILL_NAME_35", 38, {999}, true, false},
    {treasureJumpFar, "SKILL_NAME_36", 38, {999}, true, false},
    {trapBanana, "SKILL_NAME_37", 37, {999}, false, true},
    {treasurePower, "SKILL_NAME_38", 42, {999}, false, false},
    {treasurePowerRev, "SKILL_NAME_39", 40, {999}, false, false},
    {berserk, "SKILL_NAME_40", 41, {999}, true, false},
    {trapWall, "SKILL_NAME_41", 45, {999}, true, false},
    {trapWallAuto, "SKILL_NAME_41", 45, {999}, true, false},
    {trapWallSG, "SKILL_NAME_41", 45, {999}, true, false},
    {trapBurning, "SKILL_NAME_42", 43, {999}, false, false},
    {trapBurningAuto, "SKILL_NAME_42", 43, {999}, false, false},
    {destractDash, "SKILL_NAME_43", 44, {0}, false, false},
    {trapDash, "SKILL_NAME_44", 32, {0}, false, false},
    {spawnGoldenBanana, "SKILL_NAME_45", 32, {999}, true, false},
    {sensDistanceDetail_gear, "SKILL_NAME_4", 4, {39, 48, 57}, false, false},
    {punchAssist_gear, "SKILL_NAME_48", 0, {0}, false, false},
    {changeObjectNotSlow_gear, "SKILL_NAME_21", 22, {999}, false, false},
    {changeObjectBanana_gear, "SKILL_NAME_21", 22, {999}, false, false},
    {spawnAIAndChangeObject, "SKILL_NAME_11", 12, {999}, false, false},
    {jammingMapDash_gear, "SKILL_NAME_6", 6, {23, 31, 39}, false, false},
    {jammingMapInvalidItem_gear, "SKILL_NAME_6", 6, {20, 27, 36}, false, false},
    {burningSpeedUp_gear, "SKILL_NAME_31", 30, {23}, false, false},
    {burningInvalidItem_gear, "SKILL_NAME_31", 30, {20}, false, false},
    {berserkNotStun_gear, "SKILL_NAME_40", 41, {1}, false, false},
    {distanceSpeedPeaky_gear, "SKILL_NAME_26", 27, {1.5f}, false, false},
    {pointWarpSetAndBerserk_gear, "SKILL_NAME_24", 25, {999}, false, false},
    {pointWarpAndBerserk_gear, "SKILL_NAME_24", 29, {999}, true, false},
    {pointWarpSetWide_gear, "SKILL_NAME_24", 25, {999}, false, false},
    {pointWarpWide_gear, "SKILL_NAME_24", 29, {999}, true, false},
    {superGoldenFist, "SKILL_NAME_46", 28, {10}, false, false},
    {cunningMapAll, "SKILL_NAME_29", 35, {999}, false, false},
    {cunningMapEye, "SKILL_NAME_29", 35, {999}, false, false},
    {allMoxtarBerserk, "全モクスタ狂化", 41, {2}, false, false},
    {treasureJumpNearWide_gear, "SKILL_NAME_35", 38, {999}, true, false},
    {ScaleUpCityOrLab, "SKILL_NAME_49", 0, {1.45f}, true, false},
    {nearWarpWide_gear, "SKILL_NAME_20", 21, {999}, true, false},
    {spawnAIAndChangeObject2, "SKILL_NAME_21", 22, {999}, false, false},
    {burningWide_gear, "SKILL_NAME_31", 30, {33}, false, false},
    {trapBlind, "SKILL_NAME_50", 46, {999}, false, false},
    {trapBlindAuto, "SKILL_NAME_50", 46, {999}, false, false},
    {changeAttack, "SKILL_NAME_51", 47, {999}, false, false},
};

// id, name, effect, description, is in the lottery, icon
const Table<ItemParamater> ItemDatas = {
    {0, "ITEM_NAME_0", getThreeBananas, "ITEM_TEXT_0", true, 23},
    {1, "ITEM_NAME_1", changeObject, "ITEM_TEXT_1", true, 22},
    {2, "ITEM_NAME_2", selfInvisible, "ITEM_TEXT_2", true, 17},
    {3, "ITEM_NAME_3", spawnWall, "ITEM_TEXT_3", true, 18},
    {4, "ITEM_NAME_4", spawnAICopyTwice, "ITEM_TEXT_4", true, 12},
    {5, "ITEM_NAME_5", spawnBush, "ITEM_TEXT_5", true, 16},
    {6, "ITEM_NAME_6", trapSlowContinuous, "ITEM_TEXT_6", true, 8},
    {7, "ITEM_NAME_7", trapStunContinuous, "ITEM_TEXT_7", true, 9},
    {8, "ITEM_NAME_8", randomWarp, "ITEM_TEXT_8", true, 20},
    {9, "ITEM_NAME_9", scaleUpSelf, "ITEM_TEXT_9", true, 7},
    {10, "ITEM_NAME_10", superScaleUpSelf, "ITEM_TEXT_10", false, 7},
    {11, "ITEM_NAME_11", changeObjectBanana, "ITEM_TEXT_11", false, 22},
    {12, "ITEM_NAME_12", cheatSuperMode, "ITEM_TEXT_12", false, 7},
    {13, "ITEM_NAME_13", randomWarpTrap, "ITEM_TEXT_13", false, 34},
    {14, "", changeObjectEnemyMoxtarAndspawnAICopy, "", false, 22},
    {15, "ITEM_NAME_14", trapBlindContinuous, "ITEM_TEXT_14", true, 46},
    {16, "ITEM_NAME_15", trapWallContinuous, "ITEM_TEXT_15", true, 45},
};

// Gives null for a kind without a row, so the caller must test the result before using it. This is
// the call to use for an item's effect, since kinds such as trapSlowContinuous and scaleUpSelf
// appear only among the items. A row that is found may still hold 999 as its value, which is a
// filler and not a strength to calculate with.
const SkillParamater* FindSkill(GrowthType kind) {
  // The rows have to be searched because their order is not that of the enum: trapSlowAuto, number
  // 98, stands right after trapSlow, number 8, so a kind's number is no index into the table.
  // Nothing but the kind is compared, so each kind should keep a single row; a second one could
  // not be told apart here.
  return SkillData.Find([kind](const SkillParamater& skill) { return skill.growthType == kind; });
}

// For callers that cannot go on without the row: they get a reference and need no null test, but
// must expect an exception. A new kind that reaches this function needs its SkillData row added
// along with its enumerator, because the compiler does not notice a missing one and the error
// shows only when the kind is first looked up.
const SkillParamater& SkillOf(GrowthType kind) {
  // The reference is to the row that FindSkill found, not to a copy, so it can be kept as long as
  // the table exists. The pointer lives only inside the if, which leaves the throw below as the
  // one way out when it is null.
  if (const SkillParamater* skill = FindSkill(kind)) return *skill;
  // The message carries the number of the kind, to be looked up in GrowthType:
  // SkillOf(getThreeBananas) ends with "kind 23". The cast is needed because a scoped enum does
  // not turn into an integer by itself, and std::to_string takes only numbers.
  throw std::out_of_range("no skill row for kind " + std::to_string(static_cast<int>(kind)));
}

}  // namespace qb::GameDatas

/*
 * Builds the master table of the hunters that players can own, with their skills, prices and
 * limits on how they are obtained. Each row calls a helper that expands a short list of arguments
 * into a full record, so that the sheet keys, the level 0 entries and the flags are worked out in
 * one place. Prices come from named tiers shared between rows, so changing a tier changes every
 * hunter that uses it. The skills named here get their strength from the SkillData row of the same
 * kind, picked by grade.
 */
#include "game/core/data/game_datas.h"

namespace qb::GameDatas {
namespace {

using enum GrowthType;
using enum GrowthGrade;

struct Skill {
  GrowthType kind;
  // A row may leave the grade out, so {speed} means speed at low. A higher grade needs a value in
  // the kind's SkillData row: scaleDown lists only 0.8 and 0.4, so middle is the highest it can
  // take.
  GrowthGrade grade = low;
};

struct Prices {
  int coins;
  int stones;
  int levelUpCoins[2];
  int levelUpStones[2];
};

constexpr Prices FREE{0, 0, {0, 0}, {0, 0}};
// Unlocking costs nothing, but unlike FREE the levels still have a price.
constexpr Prices GIFT{0, 0, {100, 100}, {1, 1}};
constexpr Prices COMMON{10000, 20, {4000, 8000}, {5, 10}};
constexpr Prices RARE{20000, 60, {8000, 16000}, {10, 20}};
// Only the coin price of the unlock drops, to that of COMMON; the stones and the level prices stay
// those of RARE.
constexpr Prices RARE_CHEAP_UNLOCK{10000, 60, {8000, 16000}, {10, 20}};
constexpr Prices EPIC{50000, 450, {16000, 32000}, {40, 60}};
// The coin prices of the levels are those of RARE, half of EPIC's, while the stone prices are
// unchanged.
constexpr Prices EPIC_CHEAP_LEVELS{50000, 450, {8000, 16000}, {40, 60}};
constexpr Prices SECRET{250000, 2000, {32000, 64000}, {70, 100}};

// Bits to be joined with |, so a further flag must be 8. Joining them yields an int, which is why
// Hunter takes an int. No flag implies another: a row that wants all three must name all three.
enum Restriction { NOT_SOLD = 1, NOT_DRAWN = 2, HIDDEN = 4 };

constexpr int BANANAS_PER_LEVEL = 5;

// `skills` are those of levels 1 to 3; level 0 has none until gear provides one.
MoxtarParamater Hunter(int id, const std::string& avatarId, int rarity, const Skill (&skills)[3], const Prices& prices,
                       int restrictions = 0) {
  // For avatar "004" this gives the name key MOXTAR_NAME_004, the kinds {normal, speed, scaleDown,
  // trapBanana} and the grades {low, low, middle, low}. The avatar id is text because its leading
  // zeros are part of the keys. A row with fewer than three skills still compiles and gets normal
  // at low for the rest. The named fields must stay in the order in which the record declares
  // them.
  return {
      .id = id,
      .avatarId = avatarId,
      .name = "MOXTAR_NAME_" + avatarId,
      .rarity = rarity,
      .growthType = {normal, skills[0].kind, skills[1].kind, skills[2].kind},
      .growthGrade = {low, skills[0].grade, skills[1].grade, skills[2].grade},
      .growthBananaCount = {BANANAS_PER_LEVEL, BANANAS_PER_LEVEL, BANANAS_PER_LEVEL, BANANAS_PER_LEVEL},
      .flavorText = "MOXTAR_FLAVER_" + avatarId,
      .priceCoin = prices.coins,
      .priceStone = prices.stones,
      .levelUpPriceCoin = {prices.levelUpCoins[0], prices.levelUpCoins[1]},
      .levelUpPriceStone = {prices.levelUpStones[0], prices.levelUpStones[1]},
      .isNotBuy = (restrictions & NOT_SOLD) != 0,
      .isNotGacha = (restrictions & NOT_DRAWN) != 0,
      .isHide = (restrictions & HIDDEN) != 0,
  };
}

}  // namespace

// Ids run from 0 to 35 and equal the row's position, so add new hunters at the end. Avatar ids
// follow no such order: id 1 is "004" and id 2 is "002".
const Table<MoxtarParamater> MoxtarDatas = {
    Hunter(0, "001", 0, {{sensDistance}, {speed}, {attackStunTime, hight}}, FREE),
    Hunter(1, "004", 1, {{speed}, {scaleDown, middle}, {trapBanana}}, COMMON),
    Hunter(2, "002", 2, {{sensDistance}, {speed}, {allMoxtarPowerUp}}, RARE),
    Hunter(3, "003", 2, {{attackStunTime, hight}, {changeObject}, {scaleUp}}, RARE),
    Hunter(4, "102", 2, {{sensDistance}, {attackStunTime, middle}, {changeObject}}, RARE),
    Hunter(5, "005", 2, {{speed}, {spawnAICopyTwice}, {skillCoolDown, middle}}, RARE),
    Hunter(6, "202", 3, {{spawnWallSG}, {sensDistance}, {speed}}, EPIC),
    Hunter(7, "101", 2, {{speed}, {scaleUp}, {allMoxtarPowerUp}}, RARE),
    Hunter(8, "006", 1, {{speed}, {attackDistance, hight}, {attackStunTime, hight}}, COMMON),
    Hunter(9, "008", 2, {{spawnBush}, {attackDistance, middle}, {sensDistance, hight}}, RARE_CHEAP_UNLOCK),
    Hunter(10, "007", 1, {{attackStunTime, middle}, {speed}, {sensDistance, middle}}, COMMON),
    Hunter(11, "010", 1, {{trapSlow}, {attackStunTime, hight}, {attackCoolDown}}, COMMON),
    Hunter(12, "108", 3, {{speed}, {speed, middle}, {speedFish}}, EPIC),
    Hunter(13, "110", 2, {{scaleDown}, {speed}, {speed, hight}}, RARE),
    Hunter(14, "009", 1, {{attackStunTime, hight}, {spawnWall}, {speed}}, COMMON),
    Hunter(15, "011", 1, {{speed}, {sensDistance}, {attackDistance, hight}}, COMMON),
    Hunter(16, "013", 1, {{sensDistance}, {attackStunTime, hight}, {invalidTrap}}, COMMON),
    Hunter(17, "012", 1, {{sensDistance}, {attackDistance, hight}, {spawnWall}}, COMMON),
    Hunter(18, "014", 1, {{randomWarp}, {skillCoolDown, hight}, {speed}}, COMMON),
    Hunter(19, "016", 1, {{attackCoolDown, middle}, {attackDistance}, {nearWarp}}, COMMON),
    Hunter(20, "201", 3, {{speed}, {jammingMap, middle}, {attackStunTime, middle}}, EPIC),
    Hunter(21, "109", 3, {{goldenFist}, {speed, middle}, {selfInvisible}}, GIFT, NOT_SOLD | NOT_DRAWN),
    Hunter(22, "203", 3, {{trapStun}, {sensDistance}, {attackStunTime, hight}}, EPIC),
    Hunter(23, "017", 2, {{sensDistance}, {treasureJumpNear}, {scaleDown, middle}}, RARE),
    Hunter(24, "204", 3, {{trapSlow}, {attackDistance, middle}, {jammingMap, hight}}, EPIC),
    Hunter(25, "206", 4, {{jammingMap}, {berserk}, {speed, middle}}, SECRET, NOT_SOLD),
    Hunter(26, "111", 3, {{randomWarp}, {distanceSpeed}, {attackDistance, hight}}, EPIC_CHEAP_LEVELS),
    Hunter(27, "205", 4, {{attackStunTime, middle}, {pointWarpSet}, {speed, middle}}, SECRET, NOT_SOLD),
    Hunter(28, "208", 3, {{sensDistance}, {randomPowerUp, hight}, {nearWarp}}, EPIC),
    Hunter(29, "018", 2, {{attackCoolDown, middle}, {speed}, {cunningMap}}, RARE),
    Hunter(30, "207", 4, {{burning}, {spawnAICopyBurning}, {bananaDash}}, SECRET, NOT_SOLD),
    Hunter(31, "210", 3, {{attackStunTime, middle}, {distanceSpeed}, {treasureJumpFar}}, EPIC),
    Hunter(32, "209", 3, {{trapStun}, {invalidTrap}, {randomPowerUp, hight}}, EPIC),
    Hunter(33, "211", 3, {{normal}, {allPartyPowerUp}, {treasurePower}}, EPIC, NOT_DRAWN),
    Hunter(34, "212", 0, {{treasurePowerRev}, {attackCoolDown}, {berserk}}, FREE, NOT_SOLD | NOT_DRAWN | HIDDEN),
    Hunter(35, "213", 3, {{trapBlind}, {attackDistance, middle}, {speed}}, EPIC),
};

}  // namespace qb::GameDatas

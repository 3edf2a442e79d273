/*
 * Builds the two constant tables that describe the survivors and their skins. A survivor row is
 * written as a short Traits value, and Survivor() expands it into a full SurvivorParamater,
 * deriving the text keys from the avatar id and the prices from isFree. Skin rows are written out
 * in full and point to their survivor by id. Both tables are filled during static initialisation,
 * so a static initialiser in another source file must not count on them being ready.
 */
#include "game/core/data/game_datas.h"

namespace qb::GameDatas {
namespace {

using Active = SurvivorParamater::SurvivorActiveSkillType;
using Passive = SurvivorParamater::SurvivorPassiveSkillType;
using Treasure = SurvivorParamater::SurvivorTreasureSkillType;

constexpr int PRICE_IN_COINS = 200000;
constexpr int PRICE_IN_STONES = 1500;

// What sets a survivor apart from the others.
struct Traits {
  int id;
  // Also the suffix of all six text keys, so changing a row's model changes its texts too: "002"
  // gives "SURVIVOR_NAME_002".
  std::string avatarId;
  Passive passive = Passive::normal;
  // One zero entry rather than an empty table, because Table throws when position 0 of an empty
  // one is read.
  Table<float> passiveParams = {0};
  // Has no default; a row that leaves it out gets the zero enumerator, Active::normal.
  Active active;
  Treasure treasure = Treasure::normal;
  float treasureParam = 0;
  float gauge = 1;
  // Zeroes both prices but leaves isNotBuy alone: survivor 0 sets just this flag, survivor 4 sets
  // both.
  bool isFree = false;
  bool isNotBuy = false;
};

// The initialisers must keep the field order of SurvivorParamater. activeSkillParam and
// moveSpeedRate are not set here, so they stay at 0 and 1.
SurvivorParamater Survivor(const Traits& traits) {
  return {
      .id = traits.id,
      .avatarId = traits.avatarId,
      .name = "SURVIVOR_NAME_" + traits.avatarId,
      .passiveSkillTypes = {traits.passive},
      .passiveSkillParams = traits.passiveParams,
      .activeSkillType = traits.active,
      .treasureSkillType = traits.treasure,
      .treasureSkillParam = traits.treasureParam,
      .bananaGaugeRate = traits.gauge,
      .flavorText = "SURVIVOR_FLAVER_" + traits.avatarId,
      .skillName1 = "SURVIVOR_SKILLNAME_1_" + traits.avatarId,
      .skillDescription1 = "SURVIVOR_SKILLTEXT_1_" + traits.avatarId,
      .skillName2 = "SURVIVOR_SKILLNAME_2_" + traits.avatarId,
      .skillDescription2 = "SURVIVOR_SKILLTEXT_2_" + traits.avatarId,
      .priceCoin = traits.isFree ? 0 : PRICE_IN_COINS,
      .priceStone = traits.isFree ? 0 : PRICE_IN_STONES,
      .isNotBuy = traits.isNotBuy,
  };
}

}  // namespace

// Position equals id, so a new row belongs at the end with the next id. Avatar ids follow another
// order: survivor 2 has "005", survivor 5 has "003".
const Table<SurvivorParamater> SurvivorDatas = {
    Survivor({.id = 0, .avatarId = "001", .active = Active::superMode, .isFree = true}),
    Survivor({.id = 1, .avatarId = "002", .active = Active::getForceRundomJumpTrap, .gauge = 0.9f}),
    Survivor({.id = 2,
              .avatarId = "005",
              .active = Active::getChangeAllMoxtarSurvivorAndSpawnAI,
              .treasure = Treasure::getStockItem,
              .treasureParam = 3,
              .gauge = 0.7f}),
    Survivor(
        {.id = 3, .avatarId = "006", .passive = Passive::bananaTrap, .active = Active::changeBanana, .gauge = 0.7f}),
    Survivor({.id = 4,
              .avatarId = "004",
              .passive = Passive::definitelyGoldenFinish,
              .active = Active::godShield,
              .treasure = Treasure::rerays,
              .treasureParam = 4,
              .isFree = true,
              .isNotBuy = true}),
    Survivor({.id = 5,
              .avatarId = "003",
              .passive = Passive::speedChangeBanana,
              .active = Active::offensiveSuperMode,
              .gauge = 0.8f}),
    Survivor({.id = 6,
              .avatarId = "007",
              .passive = Passive::shortDistanceBananaPowerUp,
              .active = Active::changeAllMoxtarSurvivorAndSpawnAI}),
    Survivor(
        {.id = 7, .avatarId = "008", .passiveParams = {0, 0}, .active = Active::scaleChangeAndStunTrap, .gauge = 0.4f}),
};

// id, survivor, model, order, name, rarity, held from the start
const Table<SurvivorSkinParamater> SurvivorSkinDatas = {
    {0, 0, "001", 0, "ヒト", 1, true},       {1, 6, "007", 0, "サンバ", 1, true},
    {2, 1, "002", 0, "グレイ", 1, true},     {3, 3, "006", 0, "モクスタ？", 1, true},
    {4, 5, "003", 0, "モヒカン", 1, true},   {5, 2, "005", 0, "ニンジャ", 1, true},
    {6, 4, "004", 0, "いわゆる神", 1, true}, {7, 7, "008", 0, "Tレックス", 1, true},
    {8, 0, "001", 1, "ヒト1", 2, false},     {9, 2, "005", 1, "レッドニンジャ1", 3, false},
    {10, 0, "001", 1, "ヒト2", 4, false},    {11, 2, "005", 1, "レッドニンジャ2", 1, false},
    {12, 0, "009", 0, "Mr.バナナ", 1, true},
};

}  // namespace qb::GameDatas

#include "game/core/data/game_datas.h"

namespace qb::GameDatas {

// id, name, music, description, sets of breakable objects, treasure icons, minimap size, is square
const Table<GameStageParamter> GameStageDatas = {
    {0,
     "STAGE_NAME_0",
     "BATTLE_BGM_1",
     "モクスタの住む森",
     {0},
     {{0, 176}, {-222, -8}, {225, 7}, {-3, -165}, {-3, 0}},
     {478, 474}},
    {1,
     "STAGE_NAME_1",
     "BATTLE_BGM_3",
     "かつてヒトが住んでいた街",
     {0},
     {{196, 10}, {-185, -8}, {8, -139}, {5, 201}, {0, 7}},
     {478, 474}},
    {2,
     "STAGE_NAME_2",
     "BATTLE_BGM_2",
     "泥沼",
     {0},
     {{3, 182}, {-152, -8}, {153, -42}, {-11, -161}, {0, 16}},
     {478, 474}},
    {3,
     "STAGE_NAME_3",
     "BATTLE_BGM_2",
     "ラボ",
     {0},
     {{-136, 108}, {-148, -171}, {172, 155}, {138, -120}, {3, 5}},
     {510, 490},
     true},
    {4,
     "STAGE_NAME_4",
     "BATTLE_BGM_1",
     "遺跡",
     {0},
     {{4, 198}, {-203, -1}, {196, 40}, {8, -195}, {-3, 20}},
     {480, 480}},
};

// id, name, coins, stones, count needed
const Table<ResultBonusParamter> ResultBonusData = {
    {0, "RESULT_BONUS_0", 50, 1, 0},      // moxtarWin
    {1, "RESULT_BONUS_1", 100, 1, 0},     // humanWin
    {2, "RESULT_BONUS_2", 0, 1, 0},       // humanGetter
    {3, "RESULT_BONUS_3", 200, 1, 0},     // myHomerun
    {4, "RESULT_BONUS_4", 30, 0, 0},      // saveTreasure
    {5, "RESULT_BONUS_5", 50, 0, 0},      // niceAssist
    {6, "RESULT_BONUS_6", 50, 0, 7},      // stampMaster
    {7, "RESULT_BONUS_7", 20, 0, 5},      // skillmaster
    {8, "RESULT_BONUS_8", 1000, 3, 0},    // humanTechnicalWin
    {9, "RESULT_BONUS_9", 0, 1, 0},       // getTreasure
    {10, "RESULT_BONUS_10", 50, 0, 0},    // moxtarStun
    {11, "RESULT_BONUS_11", 20, 0, 5},    // breaker1
    {12, "RESULT_BONUS_12", 50, 0, 7},    // breaker2
    {13, "RESULT_BONUS_13", 100, 0, 10},  // breaker3
    {14, "RESULT_BONUS_14", 1, 0, 0},     // smashBonus
    {15, "RESULT_BONUS_15", 200, 0, 0},   // homerun
    {16, "RESULT_BONUS_16", 50, 0, 0},    // useItem
    {17, "RESULT_BONUS_17", 0, 2, 0},     // humanTechnicalWinMetal
    {18, "RESULT_BONUS_18", 3000, 5, 0},  // humanTechnicalWinGold
    {19, "RESULT_BONUS_19", 10, 0, 0},    // humanEscapeTime
    {20, "RESULT_BONUS_20", 100, 1, 0},   // goldenFist
    {21, "RESULT_BONUS_21", 0, 1, 0},     // godhunter
    {22, "RESULT_BONUS_22", 0, 1, 0},     // releaseFuin
    {23, "RESULT_BONUS_23", 10, 0, 0},    // fullReleaseFuin
};

// kind, effect of a hit, is laid at random
const Table<TrapParamater> TrapData = {
    {TrapType::slow, 8, true},
    {TrapType::stun, 9, true},
    {TrapType::randomWarp, 13, false},
    {TrapType::point, 0, false},
    {TrapType::banana, 9, true},
    {TrapType::forwardWall, 15, true},
    {TrapType::forwardWall_SG, 15, false},
    {TrapType::fire, 17, false},
    {TrapType::blind, 15, true},
};

// id, name, sections, type, base points, further points for each section
const Table<BattleRankParamter> BattleRankData = {
    {1, "RANK_NAME_1", 10, BattleRankParamter::RankType::level, 30, 10},
    {2, "RANK_NAME_2", 10, BattleRankParamter::RankType::level, 100, 30},
    {3, "RANK_NAME_3", 10, BattleRankParamter::RankType::level, 300, 100},
    {4, "RANK_NAME_4", 10, BattleRankParamter::RankType::level, 1100, 200},
    {5, "RANK_NAME_5", 10, BattleRankParamter::RankType::level, 2700, 400},
};

const TrapParamater* FindTrap(TrapType kind) {
  return TrapData.Find([kind](const TrapParamater& trap) { return trap.trapType == kind; });
}

}  // namespace qb::GameDatas

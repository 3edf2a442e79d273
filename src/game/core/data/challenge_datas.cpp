/*
 * Builds the challenge and ranking reward tables from compact constants when the program starts.
 * The main table is put together by AllChallenges, whose helpers append rows block by block, most
 * of them through AddSeries, which hands out consecutive ids and titles. In each row the third
 * value is the target and the fourth narrows the goal, for example to a unit, an item or a
 * leaderboard. FindReward reads the same two values back to turn a final place into a title.
 */
#include "game/core/data/challenge_datas.h"

#include <span>
#include <vector>

namespace qb {
namespace {

using Bonus = ChallengeParamater::ChallengeBonusType;
using Goal = ChallengeParamater::CharangeClearType;
using Rows = std::vector<ChallengeParamater>;
using Define::RankingType;
using enum ChallengeParamater::CharangeClearType;

constexpr Bonus TITLE = Bonus::title;

struct Reward {
  // Decides how id is read: an amount for coins and stones, a title's number for titles. An empty
  // pair of braces in the list below means a section without a reward.
  Bonus type = Bonus::none;
  int id = 0;
};

constexpr Reward Coins(int amount) { return {Bonus::coin, amount}; }
constexpr Reward Stones(int amount) { return {Bonus::stone, amount}; }
constexpr Reward Title(int id) { return {TITLE, id}; }
constexpr Reward PASS{Bonus::surviverFreePass};

constexpr int SECTIONS_PER_RANK = 10;

// One reward for each section reached; a new profile already stands at section 1 of rank 1.
// clang-format off
constexpr Reward RANK_REWARDS[] = {
    // Rank 1, from section 2
    Stones(30), Coins(5000), Stones(10), Stones(10), Coins(5000),
    Stones(10), Coins(5000), Stones(10), PASS,
    // Rank 2
    {}, Stones(10), Stones(10), Coins(5000), {},
    Coins(5000), Stones(10), Coins(5000), Stones(10), {},
    // Rank 3
    Stones(10), Stones(10), Stones(10), Title(3), Title(4),
    Title(5), Title(6), Title(7), Title(8), PASS,
    // Rank 4
    Title(9), Title(10), Title(11), Title(12), Title(13),
    Title(14), Title(15), Title(16), Title(17), {},
    // Rank 5
    Title(18), Title(19), Title(20), Title(21), Title(22),
    Title(23), Title(24), Title(25), Title(26), {},
};
// clang-format on

// The six challenges of one unit. Five have consecutive ids and titles; the hardest is numbered apart.
struct UnitBlock {
  int unitId;
  // The five ids run from firstId to firstId + 4, and the titles likewise from firstTitle.
  int firstId;
  int firstTitle;
  int lastId;
  int lastTitle;
};

// The first block gives hunter 0 the ids 132 to 136 with titles 59 to 63, then id 347 with title
// 285. Blocks stand in listing order, not by unit, so 6 to 10 come before 4 and 5.
constexpr UnitBlock HUNTERS[] = {
    {0, 132, 59, 347, 285},   {1, 137, 64, 348, 286},   {2, 142, 69, 349, 287},   {3, 147, 74, 350, 288},
    {6, 152, 79, 351, 289},   {7, 157, 84, 352, 290},   {8, 162, 89, 353, 291},   {9, 167, 94, 354, 292},
    {10, 172, 99, 355, 293},  {4, 177, 104, 356, 294},  {5, 182, 109, 357, 295},  {11, 187, 114, 358, 296},
    {12, 192, 119, 359, 297}, {13, 197, 124, 360, 298}, {14, 202, 129, 361, 299}, {15, 207, 134, 362, 300},
    {16, 212, 139, 363, 301}, {17, 217, 144, 364, 302}, {18, 222, 149, 365, 303}, {19, 227, 154, 366, 304},
    {20, 232, 159, 367, 305}, {21, 237, 164, 368, 306}, {22, 242, 169, 369, 307}, {23, 247, 174, 370, 308},
    {24, 252, 179, 371, 309}, {25, 257, 184, 372, 310}, {26, 262, 189, 373, 311}, {27, 282, 220, 374, 312},
    {28, 287, 225, 375, 313}, {29, 292, 230, 376, 314}, {30, 297, 235, 377, 315}, {31, 337, 275, 378, 316},
    {32, 342, 280, 379, 317},
};
// Units here are survivors and count from 1. The goal of a row tells whether its unit is a hunter
// or a survivor, as the numbers overlap.
constexpr UnitBlock SURVIVORS[] = {
    {1, 302, 240, 380, 318}, {2, 307, 245, 381, 319}, {3, 312, 250, 382, 320}, {4, 317, 255, 383, 321},
    {5, 322, 260, 384, 322}, {6, 327, 265, 385, 323}, {7, 332, 270, 386, 324},
};
// Kept apart from HUNTERS so that these rows follow the survivors. Here the sixth id also runs on:
// 395 to 399, then 400.
constexpr UnitBlock HUNTERS_LISTED_LAST[] = {
    {33, 395, 335, 400, 340}, {34, 401, 341, 406, 346}, {35, 407, 347, 412, 352}};

constexpr int ITEM_USES = 50;
constexpr int PARTNER_GAME_ID = 1;

// Challenges of rising targets, with consecutive ids and titles.
void AddSeries(Rows& rows, int id, Goal goal, std::initializer_list<int> targets, int title, int unitId = 0) {
  // Starting at id 120 and title 47, the targets 10, 50 and 100 become rows 120, 121 and 122 with
  // titles 47, 48 and 49.
  for (int target : targets) rows.push_back({id++, goal, target, unitId, TITLE, title++});
}

void AddRankRewards(Rows& rows) {
  int id = 0;
  for (const Reward& reward : RANK_REWARDS) {
    // The number of sections passed, counted from the start at rank 1, section 1. Id 0 gives 1,
    // which is rank 1, section 2; id 8 gives 9, rank 1, section 10; id 9 gives 10, rank 2, section
    // 1; the last, id 48, gives 49, rank 5, section 10. Sections without a reward get a row too,
    // or all later ids would shift.
    const int passed = id + 1;
    rows.push_back(
        {id++, rank, passed / SECTIONS_PER_RANK + 1, passed % SECTIONS_PER_RANK + 1, reward.type, reward.id});
  }
}

// Each series starts where the one before ends, in ids and titles alike, and the last stops at id
// 131 and title 58, just before the block of hunter 0. One more target in a series would therefore
// take the id and title of the next one.
void AddLifetimeGoals(Rows& rows) {
  AddSeries(rows, 100, winMoxtarCount, {10, 50, 100, 500, 1000}, 27);
  AddSeries(rows, 105, winHumanCount, {10, 50, 100, 500, 1000}, 32);
  AddSeries(rows, 110, winHumanPerfectCount, {10, 50, 100, 500, 1000}, 37);
  AddSeries(rows, 115, finishMoxtarCount, {10, 50, 100, 500, 1000}, 42);
  AddSeries(rows, 120, loseHumanCount, {10, 50, 100}, 47);
  AddSeries(rows, 123, loseMoxtarCount, {10, 50, 100}, 50);
  AddSeries(rows, 126, homeRunCount, {10, 50, 100}, 53);
  AddSeries(rows, 129, consecutiveWin, {10, 20, 50}, 56);
}

void AddHunters(Rows& rows, std::span<const UnitBlock> blocks) {
  // The names bind by position and all five fields are integers, so reordering UnitBlock would mix
  // them up without a compile error.
  for (const auto& [hunter, id, title, lastId, lastTitle] : blocks) {
    AddSeries(rows, id, selectMoxtarCount, {10, 50, 100, 500}, title, hunter);
    // The four targets above used id to id + 3, so the fifth row continues at id + 4.
    AddSeries(rows, id + 4, selectMoxtarFinishCount, {100}, title + 4, hunter);
    AddSeries(rows, lastId, selectMoxtarFinishCount, {500}, lastTitle, hunter);
  }
}

void AddSurvivors(Rows& rows) {
  for (const auto& [survivor, id, title, lastId, lastTitle] : SURVIVORS) {
    AddSeries(rows, id, selectSurvivorCount, {30, 100, 300}, title, survivor);
    // Three rows came before, hence + 3. With the two here that makes the five consecutive ids of
    // a block.
    AddSeries(rows, id + 3, selectSurvivorPerfectFinishCount, {50, 150}, title + 3, survivor);
    AddSeries(rows, lastId, selectSurvivorPerfectFinishCount, {400}, lastTitle, survivor);
  }
}

void AddItemAndCollectorGoals(Rows& rows) {
  // Written out in full because neither ids nor items run on: item 9 has id 281, and item 15
  // follows with id 413.
  const ChallengeParamater goals[] = {
      {272, useItemCount, ITEM_USES, 0, TITLE, 210},       {273, useItemCount, ITEM_USES, 1, TITLE, 211},
      {274, useItemCount, ITEM_USES, 2, TITLE, 212},       {275, useItemCount, ITEM_USES, 3, TITLE, 213},
      {276, useItemCount, ITEM_USES, 4, TITLE, 214},       {277, useItemCount, ITEM_USES, 5, TITLE, 215},
      {278, useItemCount, ITEM_USES, 6, TITLE, 216},       {279, useItemCount, ITEM_USES, 7, TITLE, 217},
      {280, useItemCount, ITEM_USES, 8, TITLE, 218},       {281, useItemCount, ITEM_USES, 9, TITLE, 219},
      {413, useItemCount, ITEM_USES, 15, TITLE, 353},      {414, useItemCount, ITEM_USES, 16, TITLE, 354},
      {387, holdMoxtarAndSurvivorCount, 0, 0, TITLE, 329}, {388, holdCoinCount, 9999999, 0, TITLE, 330},
      {389, holdStoneCount, 99999, 0, TITLE, 331},         {391, challengeProgress, 40, 0, TITLE, 325},
      {392, challengeProgress, 60, 0, TITLE, 326},         {393, challengeProgress, 80, 0, TITLE, 327},
      {394, challengeProgress, 100, 0, TITLE, 328},
  };
  rows.insert(rows.end(), std::begin(goals), std::end(goals));
}

// The order of the calls is the order of the list. Ids do not match positions: the 49 rank rows
// take ids 0 to 48, and the next row already has id 100.
Rows AllChallenges() {
  Rows rows;
  AddRankRewards(rows);
  AddLifetimeGoals(rows);
  AddHunters(rows, HUNTERS);
  AddSurvivors(rows);
  AddHunters(rows, HUNTERS_LISTED_LAST);
  AddItemAndCollectorGoals(rows);
  return rows;
}

// The lowest place goes into commonParam1 and the leaderboard into commonParam2, where FindReward
// looks for them.
ChallengeParamater Place(int id, RankingType leaderboard, int lowestPlace, int title) {
  return {id, ranking, lowestPlace, static_cast<int>(leaderboard), TITLE, title};
}

}  // namespace

const Table<ChallengeParamater> ChallengeDatas::CharangeDataList(AllChallenges());

// These ids start at 0 again, so an id means something only together with its table. The reward is
// given as text, and the value that elsewhere holds a title or an amount holds the partner game.
const Table<ChallengeParamater> ChallengeDatas::CollaboChallengeDataList = {
    {0, battleCount, 5, 0, Bonus::none, PARTNER_GAME_ID, "社交界チケット 1個"},
    {1, winMoxtarCount, 5, 0, Bonus::none, PARTNER_GAME_ID, "社交界チケット 3個"},
    {2, unlockMoxtarCount, 5, 0, Bonus::none, PARTNER_GAME_ID, "社交界チケット 4個"},
    {3, finishMoxtarCount, 5, 0, Bonus::none, PARTNER_GAME_ID, "社交界チケット 7個"},
    {4, winHumanCount, 5, 0, Bonus::none, PARTNER_GAME_ID, "社交界チケット 10個"},
    {5, rankUpCollabo, 1, 2, Bonus::none, PARTNER_GAME_ID, "社交界チケット 15個"},
};

// The rows of a leaderboard go from the best place down, so the first that covers a place is its reward.
const Table<ChallengeParamater> RankingRewardDatas::RankingRewardDataList = {
    Place(0, RankingType::MoxtarFinish, 1, 194),    Place(1, RankingType::MoxtarFinish, 2, 195),
    Place(2, RankingType::MoxtarFinish, 3, 196),    Place(3, RankingType::MoxtarFinish, 100, 197),
    Place(4, RankingType::HumanPerfectWin, 1, 198), Place(5, RankingType::HumanPerfectWin, 2, 199),
    Place(6, RankingType::HumanPerfectWin, 3, 200), Place(7, RankingType::HumanPerfectWin, 100, 201),
    Place(8, RankingType::HomeRun, 1, 202),         Place(9, RankingType::HomeRun, 2, 203),
    Place(10, RankingType::HomeRun, 3, 204),        Place(11, RankingType::HomeRun, 100, 205),
    Place(12, RankingType::TotalPoint, 1, 206),     Place(13, RankingType::TotalPoint, 2, 207),
    Place(14, RankingType::TotalPoint, 3, 208),     Place(15, RankingType::TotalPoint, 100, 209),
};

const ChallengeParamater* RankingRewardDatas::FindReward(RankingType leaderboard, int place) {
  // On HomeRun, place 2 skips the row for 1 and stops at the row for 2, title 203; place 57 falls
  // through to the row for 100, title 205; place 101 finds nothing. A place of 0 would match the
  // winner's row, so callers must count from 1.
  return RankingRewardDataList.Find([=](const ChallengeParamater& row) {
    return row.commonParam2 == static_cast<int>(leaderboard) && row.commonParam1 >= place;
  });
}

}  // namespace qb

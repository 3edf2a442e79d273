// PlayerDataManager: the results of past matches, and the tension that follows from them.

#include <span>

#include "game/profile/battle_result_code.h"
#include "game/profile/profile_access.h"

namespace qb {
namespace {

using Code = BattleResultCode;

// Applied when a result is put in, so that the placeholder appended for the next match brings the
// list to 100.
constexpr int MAX_COMBINED_RESULTS = 99;
constexpr size_t TENSION_WINDOW = 10;

// GetTensionLevel sums `level` and GetTensionPoint sums `point`. The two differ only for code 4,
// with 11 against 10.
struct Weight {
  int level;
  int point;
};
// By code. A match that weighs PAR_WEIGHT counts as 100 percent.
constexpr Weight WEIGHTS[] = {{0, 0}, {3, 3}, {6, 6}, {14, 14}, {11, 10}, {18, 18}, {12, 12}, {10, 10}, {8, 8}, {6, 6}};
constexpr int PAR_WEIGHT = 10;
// The percentages from which levels 1 to 5 start.
constexpr float LEVEL_BORDERS[Define::TENSION_LEVEL_MAX] = {65, 70, 75, 80, 85};

// Indexed by the number of treasures, 0 to 4, so the order of the entries matters.
constexpr Code WINS_BY_TREASURES[] = {Code::SurvivorWinNoTreasure, Code::SurvivorWinOneTreasure,
                                      Code::SurvivorWinTwoTreasures, Code::SurvivorWinThreeTreasures,
                                      Code::SurvivorWinFourTreasures};

// The best win is tested first and gives 3 whatever isWin says. These numbers are a scale of their
// own for the two role lists and must not be used as an index into WEIGHTS.
int RoleResult(bool isWin, bool isBestWin) {
  if (isBestWin) return 3;
  return isWin ? 1 : 0;
}

Code MoxtarCode(bool isWin, bool isFinish) {
  // A lost match gets the same code as a match without a result, so later readers cannot tell the
  // two apart.
  if (!isWin) return Code::None;
  return isFinish ? Code::MoxtarFinish : Code::MoxtarWin;
}

Code SurvivorCode(bool isWin, bool isTechnicalWin, int treasures) {
  if (!isWin) return Code::SurvivorLose;
  // This comes before the treasures are looked at, so their number has no effect on a perfect win.
  // A loss has already returned above, whatever the other arguments say.
  if (isTechnicalWin) return Code::SurvivorPerfectWin;
  // Guards the array access: a count such as 5 has no entry and becomes None.
  const bool isListed = HasIndex(WINS_BY_TREASURES, treasures);
  const Code code = isListed ? WINS_BY_TREASURES[treasures] : Code::None;
  Log::Error("result{}", static_cast<int>(code));
  return code;
}

// The weights of the last ten codes, without those that mean nothing. Empty before the tenth match.
std::vector<Weight> RecentWeights(const IdList& codes) {
  std::vector<Weight> weights;
  if (codes.size() < TENSION_WINDOW) return weights;
  for (const int code : std::span(codes).last(TENSION_WINDOW)) {
    // Skipped codes make the result shorter than ten, and GetTensionLevel divides by the number
    // that remains.
    if (HasIndex(WEIGHTS, code)) weights.push_back(WEIGHTS[code]);
  }
  return weights;
}

}  // namespace

IdList PlayerDataManager::GetBattleResultHumanLast100() { return ReadOrFailOver<IdList>(keys::HUMAN_RESULTS); }
void PlayerDataManager::AddBattleResultHumanLast100(bool isWin, bool isTechnicalWin) {
  Append(keys::HUMAN_RESULTS, RoleResult(isWin, isTechnicalWin));
}

IdList PlayerDataManager::GetBattleResultMoxtarLast100() { return ReadOrFailOver<IdList>(keys::MOXTAR_RESULTS); }
void PlayerDataManager::AddBattleResultMoxtarLast100(bool isWin, bool isFinish) {
  Append(keys::MOXTAR_RESULTS, RoleResult(isWin, isFinish));
}

IdList PlayerDataManager::GetBattleResultMoxtarAndHumanLast100() { return ReadOrFailOver<IdList>(keys::ALL_RESULTS); }
// Adds a placeholder for a match whose result is still open.
// UpdateLastRecordBattleResultMoxtarLast100 later replaces it, or
// RemoveLastRecordBattleResultMoxtarLast100 takes it away.
void PlayerDataManager::AddBattleResultMoxtarLast100() { Append(keys::ALL_RESULTS, static_cast<int>(Code::None)); }

void PlayerDataManager::UpdateLastRecordBattleResultMoxtarLast100(bool isMoxtar, bool isWin, bool isFinish,
                                                                  bool isTechnicalWin, int treasureGetCount) {
  const Code code = isMoxtar ? MoxtarCode(isWin, isFinish) : SurvivorCode(isWin, isTechnicalWin, treasureGetCount);
  IdList codes = GetBattleResultMoxtarAndHumanLast100();
  // The last record is dropped whatever it holds. Without a placeholder added first, the result of
  // the match before would be lost.
  if (!codes.empty()) codes.pop_back();
  codes.push_back(static_cast<int>(code));
  // The oldest records are at the front and go first: from 101 codes the first two are erased.
  if (Count(codes) > MAX_COMBINED_RESULTS) codes.erase(codes.begin(), codes.end() - MAX_COMBINED_RESULTS);
  Store(keys::ALL_RESULTS, ToProfileText(codes));
}

void PlayerDataManager::RemoveLastRecordBattleResultMoxtarLast100() {
  IdList codes = GetBattleResultMoxtarAndHumanLast100();
  // Calling pop_back on an empty list is undefined, so there is nothing to do or store.
  if (codes.empty()) return;
  codes.pop_back();
  Store(keys::ALL_RESULTS, ToProfileText(codes));
}

bool PlayerDataManager::IsWinBeforeGame() {
  const IdList codes = GetBattleResultMoxtarAndHumanLast100();
  const Code last = codes.empty() ? Code::None : static_cast<Code>(codes.back());
  // None covers an open match as well as a lost moxtar match, so the answer is false while a
  // placeholder is last.
  return last != Code::None && last != Code::SurvivorLose;
}

int PlayerDataManager::GetTensionLevel() {
  const std::vector<Weight> weights = RecentWeights(GetBattleResultMoxtarAndHumanLast100());
  // Also prevents a division by zero below, when none of the last ten codes has a weight.
  if (weights.empty()) return 0;
  int points = 0;
  for (const Weight& weight : weights) points += weight.level;
  // Four matches of weight 10 and six of weight 6 give 76 points out of 10 * 10, which is 76
  // percent. If two codes had been skipped, the divisor would be 80.
  const float percent = static_cast<float>(points) / static_cast<float>(weights.size() * PAR_WEIGHT) * 100.0f;
  // The borders rise, so the number of borders reached is the level: 76 percent passes 65, 70 and
  // 75 and gives 3, and anything below 65 gives 0.
  return static_cast<int>(std::ranges::count_if(LEVEL_BORDERS, [&](float border) { return percent >= border; }));
}

// A plain sum that is not scaled by the number of matches, so skipped codes lower it. It is 0
// before the tenth match.
int PlayerDataManager::GetTensionPoint() {
  int points = 0;
  for (const Weight& weight : RecentWeights(GetBattleResultMoxtarAndHumanLast100())) points += weight.point;
  return points;
}

}  // namespace qb

// PlayerDataManager: seasons, match counters, the battle rank and leaderboard scores.

#include <fmt/format.h>

#include <cmath>

#include "game/core/data/game_datas.h"
#include "game/profile/profile_access.h"

namespace qb {
namespace {

constexpr int MONTHS = 12;

const IntKey& BattlesKey(bool isHuman) { return isHuman ? keys::HUMAN_BATTLES : keys::MOXTAR_BATTLES; }

// Nothing for a number that names no board.
const IntKey* ScoreKey(Define::RankingType type) {
  switch (type) {
    case Define::RankingType::MoxtarFinish: return &keys::MOXTAR_FINISHES;
    case Define::RankingType::HomeRun: return &keys::HOME_RUNS;
    case Define::RankingType::HumanPerfectWin: return &keys::PERFECT_WINS;
    case Define::RankingType::TotalPoint: return &keys::G_POINTS;
  }
  return nullptr;
}

}  // namespace

// The clock is consulted only while rankingSeason is empty, so a session that runs past the end of
// a month keeps the season it started with until one of the setters or SetMinRankingScore replaces
// it.
std::string PlayerDataManager::GetRankingSeason() {
  if (rankingSeason.empty()) SetRankingSeason(WallClock::Now());
  return rankingSeason;
}
void PlayerDataManager::SetRankingSeason(DateTime seasonDatetime) {
  // The 00 is literal text in the day's place, so any moment in March 2024 gives "20240300".
  // GetBeforeRankingSeason cuts the year and month out by position and depends on this layout.
  rankingSeason = FormatDateTime(seasonDatetime, "%Y%m00");
}
// Takes the text unchecked; a malformed season is noticed only when GetBeforeRankingSeason takes
// it apart.
void PlayerDataManager::SetRankingSeason(const std::string& season) { rankingSeason = season; }

std::string PlayerDataManager::GetBeforeRankingSeason() {
  const std::string season = GetRankingSeason();
  // Must come before the cuts below: with five characters the month would be a single digit and
  // could pass for a real one, and with fewer than four substr would throw std::out_of_range
  // instead.
  if (season.size() < 6) throw std::invalid_argument("malformed season: " + season);
  const int year = FromProfileText<int>(season.substr(0, 4));
  const int month = FromProfileText<int>(season.substr(4, 2));
  if (month < 1 || month > MONTHS) throw std::invalid_argument("malformed season: " + season);
  // January steps back into December of the year before: "20240100" becomes "20231200", while
  // "20240300" becomes "20240200". The padding keeps the month at two digits, so the result can be
  // cut up again in the same way.
  return month == 1 ? fmt::format("{}{}00", year - 1, MONTHS) : fmt::format("{:04}{:02}00", year, month - 1);
}

int PlayerDataManager::GetMoxtarWinCount(const std::string& season) {
  // A season's wins may lie under two keys, and both are added here. IncrementMoxtarWinCount
  // writes to the first alone, so the second is read-only in these methods. The finishes and the
  // human wins below are split in the same way.
  return SaturatingSum(Read(keys::MOXTAR_WINS + season), Read(keys::OLD_MOXTAR_WINS + season));
}
void PlayerDataManager::IncrementMoxtarWinCount(const std::string& season) { Add(keys::MOXTAR_WINS + season, 1); }

int PlayerDataManager::GetMoxtarWinGetterCount(const std::string& season) {
  return SaturatingSum(Read(keys::MOXTAR_FINISHES + season), Read(keys::OLD_MOXTAR_FINISHES + season));
}
int PlayerDataManager::IncrementMoxtarWinGetterCount(const std::string& season) {
  return Add(keys::MOXTAR_FINISHES + season, 1);
}

int PlayerDataManager::GetHumanWinCount(const std::string& season) {
  return SaturatingSum(Read(keys::HUMAN_WINS + season), Read(keys::OLD_HUMAN_WINS + season));
}
int PlayerDataManager::IncrementHumanWinCount(const std::string& season) { return Add(keys::HUMAN_WINS + season, 1); }

int PlayerDataManager::GetHomeRun(const std::string& season) { return Read(keys::HOME_RUNS + season); }
int PlayerDataManager::IncrementHomeRun(const std::string& season) { return Add(keys::HOME_RUNS + season, 1); }

int PlayerDataManager::GetHumanTechnicalWinCount(const std::string& season) {
  return Read(keys::PERFECT_WINS + season);
}
int PlayerDataManager::IncrementHumanTechnicalWinCount(const std::string& season) {
  return Add(keys::PERFECT_WINS + season, 1);
}

int PlayerDataManager::GetConsecutiveWin(const std::string& season) { return Read(keys::CONSECUTIVE_WINS + season); }
int PlayerDataManager::IncrementConsecutiveWin(const std::string& season) {
  return Add(keys::CONSECUTIVE_WINS + season, 1);
}

int PlayerDataManager::GetBattleCount(bool isHuman, const std::string& season) {
  return Read(BattlesKey(isHuman) + season);
}
int PlayerDataManager::IncementBattleCount(bool isHuman, const std::string& season) {
  return Add(BattlesKey(isHuman) + season, 1);
}

int PlayerDataManager::GetGPoint(const std::string& season) { return Read(keys::G_POINTS + season); }
int PlayerDataManager::SetGPoint(int point, const std::string& season) { return Store(keys::G_POINTS + season, point); }
int PlayerDataManager::IncrementGPoint(int addPoint, const std::string& season) {
  return Add(keys::G_POINTS + season, addPoint);
}

// Gives a percentage, not a fraction. The share is rounded to two decimals first, so 2 wins in 3
// battles become 0.67 and then 67. A half goes to the even neighbour in the default rounding mode:
// 1 in 8 is 12.5 and gives 12, 3 in 8 is 37.5 and gives 38. The last multiplication can land a
// hair off a whole number, as 0.29 * 100 does, so round the result rather than truncate it.
double PlayerDataManager::GetWinRate(bool isHuman, const std::string& season) {
  const int battles = GetBattleCount(isHuman, season);
  // Without battles the division below would yield NaN or infinity.
  if (battles == 0) return 0;
  const int wins = Read((isHuman ? keys::HUMAN_WINS : keys::MOXTAR_WINS) + season);
  const double share = static_cast<float>(wins) / static_cast<float>(battles);
  const double twoDecimals = std::nearbyint(share * 100) / 100;
  return twoDecimals * 100;
}

int PlayerDataManager::GetHumanLoseCount() { return Read(keys::HUMAN_LOSSES); }
int PlayerDataManager::IncrementHumanLoseCount() { return Add(keys::HUMAN_LOSSES, 1); }

int PlayerDataManager::GetMoxtarLoseCount() { return Read(keys::MOXTAR_LOSSES); }
int PlayerDataManager::IncrementMoxtarLoseCount() { return Add(keys::MOXTAR_LOSSES, 1); }

// All the counts of one kind share a single text under the key, so the whole map is read, changed
// and stored again for each use. With 4 stored for id 3, a call for 3 stores and returns 5, while
// an id not yet in the map starts from 0 and returns 1. If the read throws, nothing is stored.
int PlayerDataManager::CountUse(const TextKey& key, int id) {
  IdMap counts = ReadOrFailOver<IdMap>(key);
  const int count = SaturatingSum(ValueOr(counts, id, 0), 1);
  counts[id] = count;
  Store(key, ToProfileText(counts));
  return count;
}

// The map is decoded anew for each call and handed over by value; changing it leaves the profile
// as it was.
IdMap PlayerDataManager::GetUseMoxtarCountAll() { return ReadOrFailOver<IdMap>(keys::MOXTAR_USES); }
int PlayerDataManager::IncrementUseMoxtarCount(int moxtarId) { return CountUse(keys::MOXTAR_USES, moxtarId); }

IdMap PlayerDataManager::GetUseMoxtarFinishCount() { return ReadOrFailOver<IdMap>(keys::MOXTAR_USE_FINISHES); }
int PlayerDataManager::IncrementUseMoxtarFinishCount(int moxtarId) {
  return CountUse(keys::MOXTAR_USE_FINISHES, moxtarId);
}

IdMap PlayerDataManager::GetUseSurvivorCountAll() { return ReadOrFailOver<IdMap>(keys::SURVIVOR_USES); }
int PlayerDataManager::IncrementUseSurvivorCount(int survivorId) { return CountUse(keys::SURVIVOR_USES, survivorId); }

IdMap PlayerDataManager::GetUseSurvivorFinishCount() { return ReadOrFailOver<IdMap>(keys::SURVIVOR_USE_WINS); }
int PlayerDataManager::IncrementUseSurvivorFinishCount(int survivorId) {
  return CountUse(keys::SURVIVOR_USE_WINS, survivorId);
}

IdMap PlayerDataManager::GetUseSurvivorPerfectFinishCount() {
  return ReadOrFailOver<IdMap>(keys::SURVIVOR_USE_PERFECT_WINS);
}
int PlayerDataManager::IncrementUseSurvivorPerfectFinishCount(int survivorId) {
  return CountUse(keys::SURVIVOR_USE_PERFECT_WINS, survivorId);
}

IdMap PlayerDataManager::GetUseItemCount() { return ReadOrFailOver<IdMap>(keys::ITEM_USES); }
int PlayerDataManager::IncrementUseItemCount(int itemId) { return CountUse(keys::ITEM_USES, itemId); }

// An imported profile can claim any place. One that is not on the ladder would spoil every result screen.
int PlayerDataManager::GetBattleRank() { return std::clamp(Read(keys::RANK), 1, GameDatas::BattleRankData.Last().id); }
// Stores the rank unchecked. The range is enforced on reading, so a stored 0 comes back from
// GetBattleRank as 1.
void PlayerDataManager::SetBattleRank(int rank) { Store(keys::RANK, rank); }

int PlayerDataManager::GetBattleRankSection() {
  // The upper bound comes from the row of the clamped rank, so the section must be read with the
  // rank already in place: a stored 5 reads as 3 while the rank's row allows 3. Ranks count from 1
  // and rows from 0, hence the subtraction. Every row needs a section of at least 1, because
  // std::clamp requires ordered bounds.
  return std::clamp(Read(keys::RANK_SECTION), 1, GameDatas::BattleRankData[GetBattleRank() - 1].section);
}
void PlayerDataManager::SetBattleRankSection(int rankSection) { Store(keys::RANK_SECTION, rankSection); }

int PlayerDataManager::GetRankPoint(const std::string& season) { return Read(keys::RANK_POINTS + season); }
int PlayerDataManager::SetRankPoint(int point) { return Store(keys::RANK_POINTS, point); }

int PlayerDataManager::GetRankingScore(Define::RankingType rankingType, const std::string& season) {
  // Finishes are spread over two keys, so they go through the getter that adds both; the other
  // boards have one key each.
  if (rankingType == Define::RankingType::MoxtarFinish) return GetMoxtarWinGetterCount(season);
  const IntKey* key = ScoreKey(rankingType);
  return key ? Read(*key + season) : 0;
}

// The score replaces what is stored, under the bare key and under the season's key alike; nothing
// is added up. Callers therefore pass the new total, not a difference.
void PlayerDataManager::IncrementRankingScore(Define::RankingType rankingType, int score, const std::string& season) {
  if (const IntKey* key = ScoreKey(rankingType)) {
    Write(*key, score);
    Write(*key + season, score);
  }
  Prefs().Save();
}

void PlayerDataManager::SetMinRankingScore(Define::RankingType rankingType, int minScoreSeason, int minScoreTotal,
                                           const std::string& season) {
  // A number that names no board is turned away before it can serve as an index, where at() would
  // throw.
  if (ScoreKey(rankingType)) rankingMinScores.at(static_cast<size_t>(rankingType)) = {minScoreSeason, minScoreTotal};
  // The season is taken over even when the type names no board, and from then on GetRankingSeason
  // returns it.
  rankingSeason = season;
}

int PlayerDataManager::GetMinRankingScore(Define::RankingType rankingType, bool isTotal) {
  if (!ScoreKey(rankingType)) return 0;
  const MinScores& scores = rankingMinScores.at(static_cast<size_t>(rankingType));
  return isTotal ? scores.total : scores.season;
}

// Marks the current season, whereas the check and the removal below take the season from their
// caller.
void PlayerDataManager::SetSendRankingFlag() { Write(keys::SENT_RANKING + GetRankingSeason(), 1); }
bool PlayerDataManager::IsSendRanking(const std::string& season) { return Read(keys::SENT_RANKING + season) == 1; }
void PlayerDataManager::RemoveSendRankingFlag(const std::string& season) {
  CryptoPrefs::DeleteKey(keys::SENT_RANKING.name + season, true);
}

}  // namespace qb

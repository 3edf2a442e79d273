// What a match adds to the profile's statistics.
#include "engine/platform/platform.h"
#include "game/core/general_data_manager.h"
#include "game/match/in_game_manager.h"
#include "game/match/result/result_panel_manager.h"
#include "game/match/result/score_posts.h"
#include "game/profile/player_data_manager.h"

namespace qb {
namespace {

using Define::RankingType;

constexpr int LARGEST_COUNTED_PARTY = 2;
constexpr int MOST_VIOLATIONS = 9;  // beyond this, wins no longer count

bool IsClean() { return PlayerDataManager::Instance()->GetViolationCount() <= MOST_VIOLATIONS; }

// Raises a counter of wins, for all time and for the season.
void CountWin(auto increment) {
  if (!IsClean()) return;
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  (profile.*increment)("");
  (profile.*increment)(profile.GetRankingSeason());
}

// The same for a counter that has a leaderboard.
void CountFeat(RankingType board, auto increment) {
  SendScoreRanking(board, 1);
  CountWin(increment);
}

}  // namespace

// Friends could agree on the ending. The same rule holds back the battle points.
bool ResultPanelManager::IsAllowSaveResultData() {
  const Define::MatchingMode mode = Match().matchingMode;
  return mode == Define::MatchingMode::Normal ||
         (mode == Define::MatchingMode::Room && PartySize() <= LARGEST_COUNTED_PARTY);
}

// In one save. When the disk refuses it, the player has been told, and the result goes on.
void ResultPanelManager::SaveBattleResult(const Outcome& outcome) {
  try {
    Prefs().SaveTogether([&] { SaveStatistics(outcome); });
  } catch (const PreferencesError&) {
  }
}

void ResultPanelManager::SaveStatistics(const Outcome& outcome) {
  const InGameManager& match = Match();
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  if (!match.isEscaper) profile.IncrementUseMoxtarCount(GeneralDataManager::Instance()->myMoxtarDataId);
  if (!IsAllowSaveResultData()) return;

  match.isEscaper ? SaveHumanResult(outcome) : SaveMoxtarResult(outcome);
  profile.IncementBattleCount(match.isEscaper, "");
  profile.IncementBattleCount(match.isEscaper, profile.GetRankingSeason());
  if (outcome.isUseItem) profile.IncrementUseItemCount(match.currentHoldItemId);
  if (match.IsAllowSaveBattleResultMoxtarLast100()) {
    profile.UpdateLastRecordBattleResultMoxtarLast100(!match.isEscaper, outcome.isWin, outcome.isFinish,
                                                      outcome.isTechnicalWin, outcome.treasureGetCount);
  }
}

void ResultPanelManager::SaveHumanResult(const Outcome& outcome) {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  const int survivorId = GeneralDataManager::Instance()->mySurvivorDataId;
  if (outcome.isWin) {
    CountWin(&PlayerDataManager::IncrementHumanWinCount);
    if (IsClean()) profile.IncrementUseSurvivorFinishCount(survivorId);
  } else {
    profile.IncrementHumanLoseCount();
  }
  if (outcome.isWin && outcome.isTechnicalWin) {
    CountFeat(RankingType::HumanPerfectWin, &PlayerDataManager::IncrementHumanTechnicalWinCount);
    if (IsClean()) profile.IncrementUseSurvivorPerfectFinishCount(survivorId);
  }
  profile.AddBattleResultHumanLast100(outcome.isWin, outcome.isTechnicalWin);
  profile.IncrementUseSurvivorCount(survivorId);
}

void ResultPanelManager::SaveMoxtarResult(const Outcome& outcome) {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  if (outcome.isWin) {
    CountWin(&PlayerDataManager::IncrementMoxtarWinCount);
  } else {
    profile.IncrementMoxtarLoseCount();
  }
  if (outcome.isWin && outcome.isFinish) {
    CountFeat(RankingType::MoxtarFinish, &PlayerDataManager::IncrementMoxtarWinGetterCount);
    profile.IncrementUseMoxtarFinishCount(GeneralDataManager::Instance()->myMoxtarDataId);
    if (outcome.isHomeRun) CountFeat(RankingType::HomeRun, &PlayerDataManager::IncrementHomeRun);
  }
  profile.AddBattleResultMoxtarLast100(outcome.isWin, outcome.isFinish);
}

}  // namespace qb

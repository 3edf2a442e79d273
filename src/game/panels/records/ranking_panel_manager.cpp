/*
 * Runs the leaderboard half of the records screen. Choosing a season sets `rankingMode`, then
 * either draws the boards already kept for it or asks the web API and draws them when the reply
 * comes. Choosing a board only redraws from what is kept. Both paths end in GenerateRanking, which
 * picks the board by `rankingMode` and `currentRankingToggleId`, so these must be set before it is
 * called. A reply for the previous season also goes on to the home screen's check for winnings.
 */
#include "game/panels/records/ranking_panel_manager.h"

#include "engine/base/guard.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "game/core/audio_manager.h"
#include "game/core/common_panel_manager.h"
#include "game/home/out_game_manager.h"
#include "game/home/out_game_ui_manager.h"
#include "game/panels/records/ranking_item_controller.h"
#include "game/panels/row_pool.h"
#include "game/profile/player_data_manager.h"

namespace qb {
namespace {

using Define::RankingType;
using enum RankingSeasonType;

constexpr int MAX_ROWS = 100;
constexpr RankingSeasonType SEASONS[] = {currentSeason, beforeSeason, total};
// Indexed by `currentRankingToggleId`, so the order must match the ids that the board toggles
// send.
constexpr RankingType BOARDS[] = {RankingType::TotalPoint, RankingType::MoxtarFinish, RankingType::HumanPerfectWin,
                                  RankingType::HomeRun};

}  // namespace

void RankingPanelManager::OnEnable() {
  // An open pop-up goes first, and then the panel.
  CommonPanelManager::Instance()->SetBackButtonEvent([panel = Ref(this)] {
    // The callback is held by another object and may be called after this panel has gone.
    if (!panel) return;
    if (panel->popUpPanelBase->IsActive()) return panel->ClosePopUpPanel();
    panel->OnClickBackButton();
  });
  toggle1->SetOn(true);
  toggleMyData1->SetOn(true);
  // On the first opening `rankingMode` is `none`, so this loads the current season. If that season
  // is still selected from last time, the call returns early and the rows stay as they were.
  OnClickSeasonToggle(0);
}

void RankingPanelManager::OnDisable() {
  for (const auto& toggle : {toggle1, toggle2, toggle3}) toggle->SetOn(false);
}

void RankingPanelManager::OnClickBackButton() {
  ClosePopUpPanel();
  OutGameUIManager::Instance()->CloseRankingPanel();
  OutGameUIManager::Instance()->OpenTopPanel();
}

void RankingPanelManager::OpenPopUp(Node& popUp) {
  AudioManager::Instance()->PlaySE("POP_UP");
  popUpPanelBase->SetActive(true);
  popUp.SetActive(true);
}

void RankingPanelManager::ClosePopUpPanel() {
  for (const auto& node : {popUpPanelBase, challengePanel, moxtarUsedCountPanel}) node->SetActive(false);
}

void RankingPanelManager::OnClickSeasonToggle(int toggleId) {
  AudioManager::Instance()->PlaySE("CHANGE_PANEL");
  // Choosing the selected season again stops here, so it neither repeats a request nor redraws.
  if (!HasIndex(SEASONS, toggleId) || rankingMode == SEASONS[toggleId]) return;
  rankingMode = SEASONS[toggleId];
  GetRankingData(rankingMode);
  ShowMyData();
}

void RankingPanelManager::OnClickRankingToggle(int toggleId) {
  AudioManager::Instance()->PlaySE("CHANGE_PANEL");
  currentRankingToggleId = toggleId;
  if (rankingMode != none) GenerateRanking(CacheOf(rankingMode));
}

void RankingPanelManager::GetRankingData(RankingSeasonType rankingSeasonType) {
  // An empty optional means there is nothing to draw from yet. A reply that could not be parsed
  // leaves it empty too, so the next choice of that season asks again.
  if (const BoardSet& cache = CacheOf(rankingSeasonType)) return GenerateRanking(cache);
  RankingBoardData::Request(this, rankingSeasonType, [this, rankingSeasonType](const BoardSet& rankingDataList) {
    ReceiveRankingData(rankingSeasonType, rankingDataList);
  });
}

// `season` is the one that was asked for. The player may have turned to another since.
void RankingPanelManager::ReceiveRankingData(RankingSeasonType season, const BoardSet& rankingDataList) {
  CacheOf(season) = rankingDataList;
  if (season == rankingMode) GenerateRanking(rankingDataList);

  // Judged by the board selected now. A reply with members but without that board in usable form
  // counts as malformed; an empty object, or a reply that did not parse, does not and goes on.
  const bool isMalformed = rankingDataList && rankingDataList->hasMembers && !SelectedBoard(rankingDataList, season);
  if (season != beforeSeason || isMalformed) return;
  OutGameManager& home = *OutGameManager::Instance();
  Contain([&] { home.CheckWinningRanking(rankingDataList, PlayerDataManager::Instance()->GetBeforeRankingSeason()); });
  home.StartChainPopUpWhenFree();
}

void RankingPanelManager::GenerateRanking(const BoardSet& rankingDataList) {
  const RankingBoardData::Board* board = SelectedBoard(rankingDataList, rankingMode);
  const int count = board ? std::min(Count(board->entries), MAX_ROWS) : 0;
  const std::string ownId = PlayerDataManager::Instance()->GetPlayerGuid();
  for (int i = 0; i < count; ++i) {
    const auto& [playerId, text] = board->entries[i];
    RankingItemController& row = PooledRow(itemList, i, rankingItemPrefab, *rankingContent);
    // An entry without text hides its row but keeps its number: if the second entry lacks it, the
    // rows shown read 1, 3, 4.
    row.GetNode().SetActive(text.has_value());
    if (text) row.Initilalize(i + 1, text->name, text->score, playerId, tani, playerId == ownId);
  }
  // Rows left over from a longer board are hidden and kept for reuse. After 100 entries, a board
  // of 30 hides rows 30 to 99.
  for (int i = count; i < Count(itemList); ++i) itemList[i]->GetNode().SetActive(false);
  emptyNotice->SetActive(count == 0);
  rankingScroll->ScrollToStart();
}

RankingPanelManager::BoardSet& RankingPanelManager::CacheOf(RankingSeasonType season) {
  if (season == currentSeason) return rankingDataCurrentTemp;
  // Everything but the first two seasons lands on the total, `none` included, so callers must rule
  // out `none` first, as OnClickRankingToggle does.
  return season == beforeSeason ? rankingDataBeforeTemp : rankingDataTotalTemp;
}

const RankingBoardData::Board* RankingPanelManager::SelectedBoard(const BoardSet& rankingDataList,
                                                                  RankingSeasonType season) const {
  if (!rankingDataList || !HasIndex(BOARDS, currentRankingToggleId)) return nullptr;
  return rankingDataList->Find(BOARDS[currentRankingToggleId], season);
}

}  // namespace qb

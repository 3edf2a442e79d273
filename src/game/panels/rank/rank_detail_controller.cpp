/*
 * Fills the battle rank pop-up with the player's progress, the rewards of the ranks up to the
 * current one, and the equipped title. Open refreshes progress and title each time, but builds the
 * reward rows only at its first call. ListRewards remembers the row to start from in
 * `currentRankCell`, and ScrollToCurrentRank reads that row's position, so the first scroll has to
 * wait until the rows are laid out.
 */
#include "game/panels/rank/rank_detail_controller.h"

#include "engine/ui/label.h"
#include "game/core/data/challenge_datas.h"
#include "game/core/data/game_datas.h"
#include "game/core/data/title_datas.h"
#include "game/core/delay_action.h"
#include "game/core/text/localize.h"
#include "game/core/widgets/common_scroll_pop_up_controller.h"
#include "game/panels/challenges/challenge_rules.h"
#include "game/panels/rank/rank_detail_scroll_cell_controller.h"
#include "game/panels/rank_emblem_controller.h"
#include "game/profile/player_data_manager.h"

namespace qb {
namespace {

constexpr float FIRST_SCROLL_DELAY = 0.2f;  // Seconds, in which the new rows find their places.
constexpr int SECTIONS_SHOWN_BEHIND = 2;    // The list starts this far before the player's section.

}  // namespace

// The full width has to be read before ShowProgress first narrows the bar, since every later width
// is a share of it.
void RankDetailController::OnCreate() { progressBarMaxSizeX = battleRankProgressBar->Size().x; }

void RankDetailController::Open(int currentRank, int currentSection, int currentBattlePoint, int maxBattlePoint) {
  ShowProgress(currentRank, currentSection, currentBattlePoint, maxBattlePoint);
  // On later openings the rows already stand in their places, so the scroll needs no delay.
  if (std::exchange(isCreatedScroll, true)) {
    ScrollToCurrentRank();
  } else {
    ListRewards(currentRank, currentSection);
    StartRoutine(DelayAction::Delay(FIRST_SCROLL_DELAY, [this] { ScrollToCurrentRank(); }));
  }
  ShowTitle();
}

void RankDetailController::ShowProgress(int currentRank, int currentSection, int currentBattlePoint,
                                        int maxBattlePoint) {
  const ChallengeProgress points{currentBattlePoint, maxBattlePoint};
  // Clamped, so that points beyond the maximum do not push the bar past its full width.
  battleRankProgressBar->SetWidth(progressBarMaxSizeX * Clamp01(points.Share()));
  rankEmblemController->Init(currentRank, currentSection, 0);

  const BattleRankParamter* rank = GameDatas::BattleRankData.FindById(currentRank);
  // Takes the last row as the highest rank and its `section` as that rank's last section, so the
  // table must be in rising order and not empty.
  const BattleRankParamter& top = GameDatas::BattleRankData.Last();
  const bool isAtTop = HasReachedRank(currentRank, currentSection, top.id, top.section);
  maxBattleRankText->SetText(isAtTop ? "0/0" : points.Text());
  rankNameText->SetText(rank ? Localized(rank->rankName) : "");
}

// Lists every section of the current rank, including those still ahead, but nothing of higher
// ranks. Rows stand in the order of the challenge table.
void RankDetailController::ListRewards(int currentRank, int currentSection) {
  const ReceivedChallenges received;
  for (const ChallengeParamater& reward : ChallengeDatas::CharangeDataList) {
    const int rank = reward.commonParam1, section = reward.commonParam2;
    if (reward.charangeClearType != ChallengeParamater::CharangeClearType::rank || rank > currentRank) continue;
    Node& row = Node::Instantiate(rankDetailCellPrefab, &scrollviewContent->GetNode());
    row.Get<RankDetailScrollCellController>()->Init(currentRank, currentSection, received.Has(reward), reward);
    // At section 5 the row of section 3 is remembered. At section 1 or 2 no row with a section
    // from 1 up can match, so `currentRankCell` stays empty and the list is not scrolled.
    if (rank == currentRank && section + SECTIONS_SHOWN_BEHIND == currentSection) currentRankCell = row.Get<ui::Box>();
  }
}

void RankDetailController::ScrollToCurrentRank() {
  if (!currentRankCell) return;
  // The row's upper edge within the content, negative below the content's origin. A row at y -450
  // that reaches 50 above its own origin has its edge at -400, so the content is moved to y 400.
  const float rowTop = currentRankCell->GetNode().LocalPosition().y + currentRankCell->LocalRect().max.y;
  scrollviewContent->SetPosition({scrollviewContent->Position().x, -rowTop});
}

void RankDetailController::ShowTitle() {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  const int joint = profile.GetEquipTitle(1);  // An imported profile may name one that has no row.
  titleName1->SetText(profile.GetEquipTitleName(0));
  // The joint word is an id into its own table, so its row is tested before it is read, and a
  // missing one leaves the label empty.
  titleName2->SetText(TitleDatas::TitleJointData.Has(joint) ? LocalizedTitle(TitleDatas::TitleJointData[joint]) : "");
  titleName3->SetText(profile.GetEquipTitleName(2));

  const bool isJapanese = profile.GetLanguageSetting() == SystemLanguage::Japanese;
  titleNameObj2->SetActive(isJapanese);
  // Without the joint word the last part moves 121 to the left, from 925 to 804, to close the gap.
  titleNameObj3->SetPosition(
      {isJapanese ? titleNameObj3PositionXJP : titleNameObj3PositionXOther, titleNameObj3->Position().y});
}

// Only hides this pop-up, so its rows are still there when CloseTitlePopup shows it again.
void RankDetailController::OnClickTitleButton(int equipId) {
  commonScrollPopUpPanel->GetNode().SetActive(true);
  commonScrollPopUpPanel->OpenTitle(equipId);
  GetNode().SetActive(false);
}

void RankDetailController::CloseTitlePopup() {
  commonScrollPopUpPanel->GetNode().SetActive(false);
  GetNode().SetActive(true);
}

}  // namespace qb

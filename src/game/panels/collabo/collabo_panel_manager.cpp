/*
 * Runs the collaboration event's panel: registering the partner game's id, claiming achievements
 * and listing the event's challenges. Open looks up the running event and keeps it in
 * `currentCollaboScheduleData`, which the later clicks depend on and without which they do
 * nothing. It also asks the server whether there is something to claim, and only that reply
 * enables the claim button. A claim posts the player's own id, gets back achievement ids, matches
 * them with reward rows and grants those on the device. The challenge pop-up is filled anew at
 * each click, from the profile's current state.
 */
#include "game/panels/collabo/collabo_panel_manager.h"

#include "engine/base/json.h"
#include "engine/platform/http.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "game/core/common_panel_manager.h"
#include "game/core/data/challenge_datas.h"
#include "game/core/data/game_datas.h"
#include "game/core/data/schedule.h"
#include "game/core/endpoints.h"
#include "game/core/settings.h"
#include "game/core/text/localize.h"
#include "game/home/out_game_ui_manager.h"
#include "game/panels/challenges/challenge_cell_controller.h"
#include "game/panels/challenges/challenge_rules.h"
#include "game/panels/row_pool.h"
#include "game/profile/player_data_manager.h"

namespace qb {
namespace {

constexpr float LOADING_ALPHA = 0.5f;

std::string CollaboGuidRequest() {
  return WriteJson({{"guid", PlayerDataManager::Instance()->GetPlayerGuid_Collabo()}});
}

void Tell(const std::string& message) { CommonPanelManager::Instance()->OpenCommonPopUp(message); }

// Covers the one kind of goal here that MeasureChallenge has no count for: it is reached by
// standing at a rank and section, not by a tally.
bool HasRankedUp(const ChallengeParamater& challenge) {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  return challenge.charangeClearType == ChallengeParamater::CharangeClearType::rankUpCollabo &&
         HasReachedRank(profile.GetBattleRank(), profile.GetBattleRankSection(), challenge.commonParam1,
                        challenge.commonParam2);
}

// Moves each open challenge to the front as it is drawn, so the open ones end up before the
// reached ones, and the last open one comes first. With A open, B reached and C open, the order
// becomes C, A, B.
void Show(CollaboChallengeCellController& cell, const ChallengeParamater& challenge, int percentage) {
  const std::optional<ChallengeProgress> progress = MeasureChallenge(challenge, percentage);
  // A goal without a count falls back to the rank comparison. While that is not reached, its cell
  // shows no text and an empty bar, as there is no share to draw.
  if (progress ? progress->IsReached() : HasRankedUp(challenge)) {
    cell.Init(true, challenge, challenge.rewardText, "達成済み");
    cell.progressBar->SetFillAmount(1);
  } else {
    cell.Init(false, challenge, challenge.rewardText, progress ? progress->Text() : "");
    cell.progressBar->SetFillAmount(progress ? progress->Share() : 0);
    cell.GetNode().SetSiblingIndex(0);
  }
}

}  // namespace

void CollaboPanelManager::Open() {
  HomePanel::Open();
  isClickReceiveCollaboRewardButton = false;

  PlayerDataManager& profile = *PlayerDataManager::Instance();
  myGamePlayerIdText->SetText(profile.GetPlayerGuid_Collabo());
  const auto* event = RunningEvent(GameDatas::CollaboScheduleData, &CollaboScheduleParamter::bannerEndDate);
  currentCollaboScheduleData = event;
  const std::string partnerId = event ? profile.GetOtherGamePlayerId_Collabo(event->gameId) : "";
  // The lookup above goes by the banner's end, this test by `endDate`. Once `endDate` has passed,
  // registration and the challenge list are shut, but a found event still has its rewards checked
  // below.
  const bool isUnlocked = event && WallClock::ToLocal(WallClock::Now()) <= event->endDate;
  otherGamePlayerIdInput->SetText(partnerId);
  // Entry is open only while no id is stored for this game, which is what makes a registration
  // final.
  AllowPartnerId(isUnlocked && partnerId.empty());
  challengeButton->SetInteractable(isUnlocked);
  // Has to come before the check, whose reply is what turns the button on again.
  receiveRewardButton->SetInteractable(false);
  CheckCollaboReward();
}

void CollaboPanelManager::OnEnable() {
  // The challenges go first, and then the panel.
  CommonPanelManager::Instance()->SetBackButtonEvent([panel = Ref(this)] {
    // The handler is held by the shared manager and can outlive this panel, so it goes through a
    // Ref and does nothing once the panel is gone.
    if (!panel) return;
    if (panel->challengePopup->IsActive()) return panel->OnClickCloseChallengeButton();
    panel->OnClickReturnTopButton();
  });
}

// Hides the challenge pop-up first, so that it is not still active when the panel is next shown.
void CollaboPanelManager::OnClickReturnTopButton() {
  OnClickCloseChallengeButton();
  OutGameUIManager::Instance()->OpenTopPanel();
  OutGameUIManager::Instance()->CloseCollaboPanel();
}

void CollaboPanelManager::OnClickCopyButton() {
  Platform::Get().device.copyToClipboard(myGamePlayerIdText->Text());
  Tell("IDをクリップボードにコピーしました！");
}

void CollaboPanelManager::OnClickDLLinkButton() {
  Platform::Get().storefront->OpenLink(Settings::Current().partnerPage);
}

void CollaboPanelManager::OnClickSubmitOtherPlayerIdButton() {
  if (otherGamePlayerIdInput->Text().empty()) return Tell("コラボ先ゲームのIDを入力してください");
  const auto registerId = [panel = Ref(this)](bool) {
    // The answer comes later, when the panel may be gone or may have been opened again without an
    // event, so both are checked here and not only at the click.
    if (!panel || !panel->currentCollaboScheduleData) return;
    PlayerDataManager::Instance()->SetOtherGamePlayerId_Collabo(panel->otherGamePlayerIdInput->Text(),
                                                                panel->currentCollaboScheduleData->gameId);
    panel->AllowPartnerId(false);
  };
  CommonPanelManager::Instance()->OpenCommonPopUp("一度登録を行うと変更できません\nよろしいですか？", registerId);
}

// Field and submit button change together, so that an id that is fixed can neither be edited nor
// sent.
void CollaboPanelManager::AllowPartnerId(bool isAllowed) {
  otherGamePlayerIdInput->SetInteractable(isAllowed);
  otherGamePlayerIdInputSubmitButton->SetInteractable(isAllowed);
}

// Only the exact reply "true" enables the claim button. Other replies leave it off, and a failed
// request does so without a message.
void CollaboPanelManager::CheckCollaboReward() {
  if (!currentCollaboScheduleData) return;
  const auto replied = [this](const std::string& reply) {
    if (reply == "true") receiveRewardButton->SetInteractable(true);
  };
  Http::PostJson(this, Define::ROOM_MACHING_SERVER_HOST() + "checkCollaboAchieved", CollaboGuidRequest(), replied, {});
}

void CollaboPanelManager::OnClickReceiveCollaboReward() {
  // The exchange sets the flag and tests its old value in one step, so a second click sends no
  // second claim. Only Open clears it.
  if (std::exchange(isClickReceiveCollaboRewardButton, true) || !currentCollaboScheduleData) return;
  CommonPanelManager::Instance()->OpenLoadingPanel(LOADING_ALPHA);
  // The game's id is copied now, because the panel's current event can change before the reply
  // arrives, and the rewards must be those of the event that was claimed.
  const auto replied = [this, gameId = currentCollaboScheduleData->gameId](const std::string& reply) {
    CommonPanelManager::Instance()->CloseLoadingPanel();
    // The reply is either "false", which grants nothing, or the list of achievement ids.
    if (reply != "false") ReceiveAchievements(gameId, reply);
  };
  const auto failed = [](const std::string&) {
    Tell("報酬受取に失敗しました");
    CommonPanelManager::Instance()->CloseLoadingPanel();
  };
  Http::PostJson(this, Define::ROOM_MACHING_SERVER_HOST() + "receiveCollaboAchieved", CollaboGuidRequest(), replied,
                 failed);
}

// Takes ids separated by commas: "3,8" for game 2 finds the rows of game 2 with the achievements 3
// and 8. Ids are compared as text, so a piece that is no number simply matches nothing, as does an
// empty reply. Without a match there is no pop-up, but the claim button still goes off.
void CollaboPanelManager::ReceiveAchievements(int gameId, const std::string& reply) {
  std::vector<const CollaboRewardParamter*> rewards;
  for (const std::string& achievementId : text::Split(reply, ",")) {
    const CollaboRewardParamter* reward = GameDatas::CollaboRewardData.Find([&](const CollaboRewardParamter& row) {
      return row.gameId == gameId && std::to_string(row.achievementId) == achievementId;
    });
    if (reward) rewards.push_back(reward);
  }
  if (!rewards.empty()) GrantRewards(rewards);
  receiveRewardButton->SetInteractable(false);
}

// The row's lists run in parallel: entry `i` of `bonusTypes` is paired with entry `i` of
// `rewardIds` or of `count`. All rewards are gathered into a single pop-up, one line each.
void CollaboPanelManager::GrantRewards(const std::vector<const CollaboRewardParamter*>& collaboRewardList) {
  std::string lines;
  for (const CollaboRewardParamter* reward : collaboRewardList) {
    for (int i = 0; i < reward->bonusTypes.Count(); ++i) {
      const auto type = reward->bonusTypes[i];
      // For the types coin and title, with 500 first in `count` and 7 second in `rewardIds`, this
      // grants 500 coins and then title 7.
      const int value = type == ChallengeParamater::ChallengeBonusType::title ? reward->rewardIds[i] : reward->count[i];
      GrantBonus(type, value);
      // Kinds without a text are skipped, as they would leave blank lines in the pop-up.
      if (const std::string line = DescribeBonus(type, value); !line.empty()) lines += line + "\n";
    }
  }
  Tell(Localized("MESSAGE_RECEIVE_POPUP_SIMPLE", lines));
}

void CollaboPanelManager::OnClickChallengeButton() {
  if (!currentCollaboScheduleData) return;
  challengePopup->SetActive(true);
  const int gameId = currentCollaboScheduleData->gameId;
  // In this table `rewardId` holds the partner game's id and not a reward, so it serves to pick
  // the event's challenges.
  const Challenges challenges = ChallengeDatas::CollaboChallengeDataList.Where(
      [gameId](const ChallengeParamater& challenge) { return challenge.rewardId == gameId; });
  const IdList clearedIds = PlayerDataManager::Instance()->GetChallengeStateAll_Collabo(gameId);
  // The whole list is the total here: 3 cleared out of 8 make 37.
  const int percentage = PercentageCleared(challenges, clearedIds, Count(challenges));
  for (int i = 0; i < Count(challenges); ++i) {
    Show(PooledRow(challengeCellList, i, collaboChallengeCellPrefab, *challengeScrollContent), *challenges[i],
         percentage);
  }
}

void CollaboPanelManager::OnClickCloseChallengeButton() { challengePopup->SetActive(false); }

}  // namespace qb

/*
 * Fills the rows of the challenge lists and hands out rewards. Init copies the challenge into the
 * row, and the later clicks work on that copy, so it must run before them. Goal texts and counters
 * come from the challenge rules, while the progress and reward texts are made by the caller.
 * Taking a reward changes the player's data first and the row's look after it.
 */
#include "game/panels/challenges/challenge_cell_controller.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/common_panel_manager.h"
#include "game/core/text/localize.h"
#include "game/panels/challenges/challenge_rules.h"
#include "game/profile/player_data_manager.h"

namespace qb {
namespace {

using BonusType = ChallengeParamater::ChallengeBonusType;
using ClearType = ChallengeParamater::CharangeClearType;

// A title without a name, or a reward of another kind, gives an empty message.
std::string RewardMessage(BonusType type, int value) {
  if (type == BonusType::coin) return Localized("CHALLENGE_COIN_REWARD_POPUP_MESSAGE", value);
  if (type == BonusType::stone) return Localized("CHALLENGE_GSTONE_REWARD_POPUP_MESSAGE", value);
  const std::optional<std::string> title = type == BonusType::title ? TitleName(value) : std::nullopt;
  return title ? Localized("CHALLENGE_TITLE_REWARD_POPUP_MESSAGE", *title) : "";
}

// Collaborations are run in Japanese.
std::string CollaboGoalText(const ChallengeParamater& challenge) {
  // GoalText has no entry for the first two goals, so they are worded here; the others use it,
  // with a Japanese counter for tallies.
  switch (challenge.charangeClearType) {
    case ClearType::unlockMoxtarCount: return fmt::format("モクスタを{}体アンロック", challenge.commonParam1);
    case ClearType::rankUpCollabo: return fmt::format("ホワイト{}ランクに到達", challenge.commonParam2);
    default: return GoalText(challenge, "回");
  }
}

}  // namespace

void ChallengeRow::IncrementCharengeScore() {
  // The progress can be used unchecked because any goal whose counter can be raised can also be
  // measured. The percentage of 0 has no effect, since the one goal that reads it has no counter
  // to raise.
  if (RaiseChallengeCounter(challengeData)) challengeProgressText->SetText(MeasureChallenge(challengeData, 0)->Text());
}

void ChallengeCellController::Init(bool isComplete, bool isReceived, const ChallengeParamater& challengeParamater,
                                   const std::string& rewardDetailText, const std::string& progressText) {
  challengeData = challengeParamater;
  ShowState(isComplete, isReceived);
  rewardText->SetText(rewardDetailText);
  challengeText->SetText(GoalText(challengeData));
  challengeProgressText->SetText(progressText);
}

// The bonus is granted and the challenge recorded as received before ShowState swaps the receive
// button for the cleared marks, which ends the offer on this row.
void ChallengeCellController::GrantReword(const ChallengeParamater& charangeParamater) {
  GrantBonus(charangeParamater.rewardType, charangeParamater.rewardId);
  PlayerDataManager::Instance()->AddChallengeStat(charangeParamater.id);
  ShowState(true, true);
  CommonPanelManager::Instance()->OpenCommonPopUp(
      RewardMessage(charangeParamater.rewardType, charangeParamater.rewardId));
}

void ChallengeCellController::ShowState(bool isComplete, bool isReceived) {
  // An unfinished challenge shows none of the three, a finished one shows the button, and a
  // received one shows the image and the text.
  receiveButton->SetActive(isComplete && !isReceived);
  clearedImage->SetActive(isComplete && isReceived);
  receivedText->SetActive(isComplete && isReceived);
}

void CollaboChallengeCellController::Init(bool isComplete, const ChallengeParamater& challengeParamater,
                                          const std::string& rewardDetailText, const std::string& progressText) {
  challengeData = challengeParamater;
  // There is nothing to receive here, so completion alone shows the mark.
  clearedImage->SetActive(isComplete);
  rewardText->SetText(rewardDetailText);
  challengeText->SetText(CollaboGoalText(challengeData));
  challengeProgressText->SetText(progressText);
}

}  // namespace qb

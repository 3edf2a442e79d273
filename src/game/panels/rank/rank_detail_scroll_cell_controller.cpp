/*
 * Shows one rank reward as a row and pays it out when its button is clicked. Init sets colour,
 * state and wording from the reward and keeps a copy for the click. GrantReword then grants the
 * bonus, records the challenge in the profile and switches the row to its received state. Row text
 * and pop-up message both come from WordingOf, so a new kind of reward needs its case there.
 */
#include "game/panels/rank/rank_detail_scroll_cell_controller.h"

#include "engine/base/lists.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/world/resources.h"
#include "game/core/common_panel_manager.h"
#include "game/core/text/localize.h"
#include "game/panels/challenges/challenge_rules.h"
#include "game/profile/player_data_manager.h"

namespace qb {
namespace {

using BonusType = ChallengeParamater::ChallengeBonusType;

// From rank 1.
constexpr Color RANK_COLORS[] = {Color::Hex(0xA6A6A6), Color::Hex(0x00FF06), Color::Hex(0x00A1FF), Color::Hex(0xBB00C1),
                                 Color::Hex(0xFFBA00)};

// How a reward reads in its row, and in the pop-up once it is taken.
struct Wording {
  // Name of a sprite under "Icons/". Empty shows no icon.
  std::string icon;
  std::string row;
  std::string message{};
};

// With the name "Coin" and 500, the row reads "Coin  500"; the message is built from the same two
// values.
Wording Amount(std::string icon, std::string_view nameKey, int amount) {
  const std::string name = Localized(nameKey);
  return {std::move(icon), fmt::format("{}  {}", name, amount), Localized("MESSAGE_RECEIVE_COUNT_POPUP", name, amount)};
}

Wording Title(int titleId) {
  const std::string kind = Localized("TITLE_NAME");
  const std::optional<std::string> name = TitleName(titleId);
  // A title without a name shows just the word for titles, and has no message.
  if (!name) return {"crown", kind};
  return {"crown", kind + "  " + *name, Localized("MESSAGE_RECEIVE_POPUP", kind, *name)};
}

// `rewardId` changes its meaning with the type: an amount for coins and stones, an id for a title.
Wording WordingOf(const ChallengeParamater& reward) {
  switch (reward.rewardType) {
    case BonusType::none: return {"", Localized("NONE_NAME")};
    case BonusType::coin: return Amount("coin", "COIN_NAME", reward.rewardId);
    case BonusType::stone: return Amount("stone", "GSTONE_NAME", reward.rewardId);
    case BonusType::title: return Title(reward.rewardId);
    case BonusType::cutomEmoteOpen: return {"gift", "カスタムエモート解放"};
    case BonusType::surviverFreePass:
      return {"gift", Localized("SURVIVOR_FREE_PASS_NAME"), Localized("CHALLENGE_CLEAR_SURVIVOR_FREE_PASS")};
    default: return {};
  }
}

}  // namespace

void RankDetailScrollCellController::Init(int currentRank, int currentSection, bool isReceived,
                                          const ChallengeParamater& reward) {
  // Kept because the click comes long after Init and brings no argument of its own.
  challengeData = reward;
  const int rankId = reward.commonParam1, rankSection = reward.commonParam2;
  RankSectionText->SetText(std::to_string(rankSection));
  // Ranks count from 1 and the table from 0, so rank 3 takes the entry at 2. A rank outside 1 to 5
  // leaves the colours as they were.
  if (HasIndex(RANK_COLORS, rankId - 1)) {
    rankColorBar->SetColor(RANK_COLORS[rankId - 1]);
    RankSectionText->SetColor(RANK_COLORS[rankId - 1]);
  }

  const bool isReached = HasReachedRank(currentRank, currentSection, rankId, rankSection);
  // At most one of the three nodes below is shown: the cover while the section is ahead, then the
  // button, then the received text. A reached section that gives nothing shows none of them.
  const bool isEarned = isReached && reward.rewardType != BonusType::none;
  notCleared->SetActive(!isReached);
  receiveButton->SetActive(isEarned && !isReceived);
  receivedText->SetActive(isEarned && isReceived);

  const Wording wording = WordingOf(reward);
  RewardText->SetText(wording.row);
  rewardIcon->SetSprite(wording.icon.empty() ? nullptr : Resources::Load<Sprite>("Icons/" + wording.icon));
}

void RankDetailScrollCellController::GrantReword(const ChallengeParamater& charangeParamater) {
  GrantBonus(charangeParamater.rewardType, charangeParamater.rewardId);
  // Recording the id is what lets ReceivedChallenges find this reward as taken when the list is
  // next built. Without it the button would be offered again.
  PlayerDataManager::Instance()->AddChallengeStat(charangeParamater.id);
  // Hiding the button at once keeps the same row from being claimed a second time.
  receiveButton->SetActive(false);
  receivedText->SetActive(true);
  CommonPanelManager::Instance()->OpenCommonPopUp(WordingOf(charangeParamater).message);
}

}  // namespace qb

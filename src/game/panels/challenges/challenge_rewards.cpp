/*
 * Pays out challenge bonuses, puts them into words, and tells which rewards the player already
 * has. DescribeBonus and GrantBonus read the same pair of type and value, so a caller can hand
 * both the same two arguments.
 */
#include "engine/base/lists.h"
#include "game/core/common_panel_manager.h"
#include "game/core/data/title_datas.h"
#include "game/core/text/localize.h"
#include "game/panels/challenges/challenge_rules.h"
#include "game/profile/player_data_manager.h"

namespace qb {

using BonusType = ChallengeParamater::ChallengeBonusType;

ReceivedChallenges::ReceivedChallenges()
    : ids(PlayerDataManager::Instance()->GetChallengeStateAll()),
      titles(PlayerDataManager::Instance()->GetHoldTitle()) {}

// A title reward needs both marks: challenge 12 that gives title 7 counts as received only while
// 12 is in `ids` and 7 is in `titles`. For other kinds the challenge's id alone decides.
bool ReceivedChallenges::Has(const ChallengeParamater& challenge) const {
  return Contains(ids, challenge.id) &&
         (challenge.rewardType != BonusType::title || Contains(titles, challenge.rewardId));
}

std::optional<std::string> TitleName(int titleId) {
  const TitleParamater* title = TitleDatas::TitleDataList.FindById(titleId);
  if (!title || title->name.empty()) return std::nullopt;
  return LocalizedTitle(title->name);
}

std::string DescribeBonus(BonusType type, int value) {
  switch (type) {
    case BonusType::coin: return Localized("CHALLENGE_DESCRIPTION_COIN", value);
    case BonusType::stone: return Localized("CHALLENGE_DESCRIPTION_GSTONE", value);
    case BonusType::surviverFreePass: return Localized("SURVIVOR_FREE_PASS_NAME");
    case BonusType::title: {
      const std::optional<std::string> name = TitleName(value);
      // A title that cannot be named gives empty text, so that callers can leave its line out.
      return name ? Localized("CHALLENGE_DESCRIPTION_TITLE", *name) : "";
    }
    default: return "";
  }
}

void GrantBonus(BonusType type, int value) {
  switch (type) {
    case BonusType::coin: CommonPanelManager::Instance()->PlayGetCoin(value); break;
    case BonusType::stone: CommonPanelManager::Instance()->PlayGetStone(value); break;
    case BonusType::title: PlayerDataManager::Instance()->AddHoldTitle(value); break;
    // Adds one pass for each call and does not read `value`.
    case BonusType::surviverFreePass: PlayerDataManager::Instance()->IncrementFreeSuervivorPassCount(); break;
    default: break;
  }
}

}  // namespace qb

// When, and how, the common panel asks for a store review.

#include <algorithm>

#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "game/core/common_panel_manager.h"
#include "game/core/data/game_datas.h"
#include "game/core/general_data_manager.h"
#include "game/core/text/localize.h"
#include "game/profile/battle_result_code.h"
#include "game/profile/player_data_manager.h"

namespace qb {
namespace {

constexpr size_t RECENT_RESULTS = 4;
constexpr int FEWEST_BATTLES = 20;
constexpr uint32_t FEWEST_BATTLES_SINCE_LAUNCH = 4;
constexpr int RARE = 3;
constexpr int FEWEST_RARE_HUNTERS = 3;
constexpr int HIGH_RANK_SECTION = 3;

bool IsFineWin(int code) {
  using enum BattleResultCode;
  const auto result = static_cast<BattleResultCode>(code);
  return result == SurvivorWinFourTreasures || result == MoxtarFinish || result == SurvivorPerfectWin;
}

bool HasWonFinelyOfLate(PlayerDataManager& profile) {
  const IdList results = profile.GetBattleResultMoxtarAndHumanLast100();
  // More than four results are needed, so at least five, though just the last four are looked at.
  // The size test comes first, since stepping back four from the end of a shorter list would leave
  // its range.
  return results.size() > RECENT_RESULTS && std::any_of(results.end() - RECENT_RESULTS, results.end(), IsFineWin);
}

bool HasPlayedEnough(PlayerDataManager& profile) {
  // The counts are added in 64 bits so that the sum cannot overflow. Counts of 12 and 8 make 20,
  // which is just enough.
  return int64_t{profile.GetBattleCount(true, "")} + profile.GetBattleCount(false, "") >= FEWEST_BATTLES &&
         GeneralDataManager::Instance()->lunchBattleCount >= FEWEST_BATTLES_SINCE_LAUNCH;
}

// Either test is enough: three owned ids of rarity 3 or more, or a rank section of at least 3.
bool HasComeFar(PlayerDataManager& profile) {
  const auto isRare = [](int id) {
    // Has comes first, so an id without an entry in the table counts as not rare.
    return GameDatas::MoxtarDatas.Has(id) && GameDatas::MoxtarDatas[id].rarity >= RARE;
  };
  return std::ranges::count_if(profile.GetHoltAvatarId(), isRare) >= FEWEST_RARE_HUNTERS ||
         profile.GetBattleRankSection() >= HIGH_RANK_SECTION;
}

}  // namespace

void CommonPanelManager::RequestReview() {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  // Leaving early marks nothing, so a later call can still ask.
  if (commonPopUpPanel->IsActive() || profile.isReviewed) return;
  if (!HasWonFinelyOfLate(profile) || !HasPlayedEnough(profile) || !HasComeFar(profile)) return;
  ShowReviewPopUp("REQUEST_REVIEW_POPUP_ANDROID");
  // Marked as soon as the question is shown, whatever the answer, so that it is not asked again.
  profile.SetReviewed(true);
}

// Skips every condition and leaves the profile unmarked.
void CommonPanelManager::RequestReviewDebug() { ShowReviewPopUp("REQUEST_REVIEW_POPUP"); }

void CommonPanelManager::ShowReviewPopUp(std::string_view textKey) {
  requestReviewPopUpText->SetText(Localized(textKey));
  commonPopUpPanel->SetActive(true);
  requestReviewPopUp->SetActive(true);
  commonPopUpCanselButton->SetActive(true);
}

void CommonPanelManager::OnClickReviewGood() {
  OnClickCancelButtonCommonPopUp();
  StartRoutine(RequestReviewAndroid());
}

void CommonPanelManager::OnClickReviewBad() {
  OnClickCancelButtonCommonPopUp();
  GeneralDataManager::Instance()->closeCurrentPanel();
  openRequestForm();
}

Routine CommonPanelManager::RequestReviewAndroid() {
  Platform::Get().storefront->RequestReview();
  // The co_return makes this function a coroutine, though it waits for nothing.
  co_return;
}

}  // namespace qb

// TopPanelManager: the unlock pop-up, and the units that it sells. A price is paid in coins and in stones together.
#include "engine/base/guard.h"
#include "engine/base/lists.h"
#include "engine/ui/button.h"
#include "game/core/data/game_datas.h"
#include "game/home/services.h"
#include "game/home/top/top_panel_manager.h"

namespace qb {
namespace {

using namespace home;
using GameDatas::MoxtarDatas;
using GameDatas::SurvivorDatas;

constexpr int NEVER_SOLD_MOXTAR_ID = 21;
constexpr int RANK_FOR_UNSOLD_MOXTARS = 3;
constexpr int FIRST_BOUGHT_LEVEL = 2;

// Level 2 is the first with a price and reads step 0; level 4 reads step 2. The level must be at
// least 2 and within both price lists, since nothing is checked here.
Money LevelPrice(const MoxtarParamater& moxtar, int level) {
  const int step = level - FIRST_BOUGHT_LEVEL;
  return {moxtar.levelUpPriceCoin[step], moxtar.levelUpPriceStone[step]};
}

}  // namespace

void TopPanelManager::OnClickPurchaseButton() {
  Guard([&] {
    const int id = GetCurrentUnitId();
    IsSurvivorMode() ? OfferSurvivor(SurvivorDatas[id]) : OfferMoxtar(MoxtarDatas[id]);
  });
}

void TopPanelManager::OfferSurvivor(const SurvivorParamater& survivor) {
  // OpenFlaverTextPanel() would close an open panel, so it is closed now and a refusal can bring
  // it back.
  CloseFlaverTextPanel();
  if (survivor.isNotBuy) return Refuse("CAN_NOT_DIRECT_PURCHASE_SURVIVOR", survivor.id);

  // The name is copied because the offer may be made later, from the answer to the question about
  // passes.
  const auto offerAt = [this, name = survivor.name](Money price) {
    OpenUnitUnlockPopUp(name, "ASK_RELEASE_SURVIVOR", price);
  };
  const int passes = Profile().GetFreeSuervivorPassCount();
  if (passes < 1) return offerAt(PriceOf(survivor));
  // With a pass in hand the player is first told how many there are, then sees a price of zero.
  // That price is for display: the submit handler works out its own.
  Ask(Localized("USE_EXCHANGE_SURVIVOR_TICKET_POPUP", passes), [offerAt] { offerAt({0, 0}); });
}

// The checks run from the strictest down. An unsold hunter with id 21 gets no offer or
// explanation; other unsold ones are refused at rank 2 and go on at rank 3. The king must then
// pass his own check as well.
void TopPanelManager::OfferMoxtar(const MoxtarParamater& moxtar) {
  if (moxtar.isNotBuy && moxtar.id == NEVER_SOLD_MOXTAR_ID) return CloseFlaverTextPanel();
  if (moxtar.isNotBuy && Profile().GetBattleRank() < RANK_FOR_UNSOLD_MOXTARS) {
    return Refuse("CAN_NOT_DIRECT_PURCHASE_MOXTAR_2", moxtar.id);
  }
  if (moxtar.id == KING_MOXTAR_ID && !CheckUnlockKingMoxtar()) {
    return Refuse("CAN_NOT_DIRECT_PURCHASE_KING_MOXTAR", moxtar.id);
  }
  OpenUnitUnlockPopUp(moxtar.name, "ASK_RELEASE_MOXTAR", PriceOf(moxtar));
}

// The king comes last: after every hunter and survivor that can be had in the ordinary ways.
bool TopPanelManager::CheckUnlockKingMoxtar() {
  const IdList moxtars = Profile().GetHoltAvatarId(), survivors = Profile().GetHoldSurvivorId();
  const auto isMissingMoxtar = [&](const MoxtarParamater& moxtar) {
    // Either flag takes a hunter out of the count, so one that cannot be bought or is not in the
    // gacha does not hold the king back. For survivors just isNotBuy matters.
    return !moxtar.isNotBuy && !moxtar.isNotGacha && moxtar.id != KING_MOXTAR_ID && !Contains(moxtars, moxtar.id);
  };
  const auto isMissingSurvivor = [&](const SurvivorParamater& survivor) {
    return !survivor.isNotBuy && !Contains(survivors, survivor.id);
  };
  // Also false when the king is already held.
  return !Contains(moxtars, KING_MOXTAR_ID) && !MoxtarDatas.Find(isMissingMoxtar) &&
         !SurvivorDatas.Find(isMissingSurvivor);
}

void TopPanelManager::Refuse(std::string_view reasonKey, int unitId) {
  Ask(Localized(reasonKey), [this, unitId] { OpenFlaverTextPanel(unitId); });
}

void TopPanelManager::OpenUnitUnlockPopUp(const std::string& nameKey, std::string_view questionKey, Money price) {
  OpenUnlockPopUp(Localized(nameKey) + " " + Localized("UNLOCK_TEXT"), questionKey, price,
                  [this] { OnClickPurchaseSubmitButton(); });
}

// Units and level-ups share this one pop-up; the caller supplies the texts, the price and what the
// submit button does.
void TopPanelManager::OpenUnlockPopUp(std::string title, std::string_view questionKey, Money price, Action submit) {
  CloseFlaverTextPanel();
  unlockTitle->SetText(std::move(title));
  unlockDescriptionText->SetText(Localized(questionKey));
  unlockPriceCoin->SetText(std::to_string(price.coins));
  unlockPriceStone->SetText(std::to_string(price.stones));
  // The button is shared, so the last offer's handler has to go, or one tap would run both
  // purchases.
  unlockSubmitButton->clicked.Clear();
  unlockSubmitButton->OnClick(std::move(submit));
  // A flag left over from an earlier opening would make CloseUnlockPopUp() go on to the gear after
  // an ordinary offer.
  isOpenedGearUnlockPanel = false;
  ShowPopUp(*unlockPopup);
}

// Used on submit, where a result follows. CloseUnlockPopUp() is the way back to the flavour text.
void TopPanelManager::HideUnlockPopUp() {
  ClosePopUpBase();
  unlockPopup->SetActive(false);
}

void TopPanelManager::CloseUnlockPopUp() {
  HideUnlockPopUp();
  OpenFlaverTextPanel(GetCurrentUnitId());
  // The flag is cleared before the gear action runs, so it takes effect once.
  if (std::exchange(isOpenedGearUnlockPanel, false)) OnClickGearButton();
}

void TopPanelManager::OnClickPurchaseSubmitButton() {
  Guard([&] {
    HideUnlockPopUp();
    const int id = GetCurrentUnitId();
    // These callbacks capture locals by reference, so they must run before this method returns.
    const auto reveal = [&] { OnPurchaseComplete(); };
    if (!IsSurvivorMode()) {
      Buy(
          PriceOf(MoxtarDatas[id]), [&] { Profile().AddAvatarId(id); }, reveal);
      return;
    }
    // Read once, so that price and delivery agree even though delivery changes the count. With a
    // pass the price is zero and one pass is used up; without, the full price is due and the count
    // stays.
    const bool hasPass = Profile().GetFreeSuervivorPassCount() > 0;
    const auto deliver = [&] {
      if (hasPass) Profile().DecrementFreeSuervivorPassCount();
      Profile().AddSurvivorId(id);
    };
    Buy(hasPass ? Money{} : PriceOf(SurvivorDatas[id]), deliver, reveal, Shortfall::Untold);
  });
}

// The unit is in the profile already.
void TopPanelManager::OnPurchaseComplete() {
  Log::Error("購入成功");
  const int id = GetCurrentUnitId();
  const std::string name = Localized(IsSurvivorMode() ? SurvivorDatas[id].name : MoxtarDatas[id].name);
  // The cells carry their own isHold, which the lock and the flavour text read, so the list is
  // refreshed or the new unit would still look locked.
  if (IsSurvivorMode()) {
    RefleshSurvivorList();
  } else {
    RefleshMoxtarList(id);
  }
  ShowPurchaseResult(Localized("SUCCESS_PURCHASE") + "\n" + Localized("SUCCESS_UNLOCK", name));
  Audio().PlaySE("GACHA_GET_MOXTAR");
}

void TopPanelManager::OnPurchaseFailed() {
  Log::Error("購入失敗");
  ShowPurchaseResult(Localized("FAIL_PURCHASE"));
}

void TopPanelManager::ShowPurchaseResult(std::string text) {
  purchasResultPopupText->SetText(std::move(text));
  ShowPopUp(*purchasResultPopup);
}

// The level is the one to be reached, not the present one.
void TopPanelManager::OpenLevelUpPopUp(const MoxtarParamater& moxtarParam, int level) {
  Guard([&] {
    OpenUnlockPopUp(Localized("SKILL_UNLOCK"), "ASK_LEVEL_UP", LevelPrice(moxtarParam, level),
                    [this] { OnClickLevelUpSubmitButton(); });
  });
}

void TopPanelManager::OnClickLevelUpSubmitButton() {
  Guard([&] {
    HideUnlockPopUp();
    const int id = GetCurrentUnitId();
    // A hunter at level 1 is sold level 2, at the price in step 0.
    const int level = At(moxtarList, id).level + 1;
    const auto reveal = [&] {
      // The cell and the shared level table change together, and not before the purchase has gone
      // through, so a failed one leaves the old level on show.
      moxtarList[id].level = General().moxtarLevelDatas[id] = level;
      Audio().PlaySE("GACHA_GET_MOXTAR");
      // The id is copied here, unlike in the outer callbacks, because the answer comes after this
      // method has ended.
      Ask(Localized("MOXTAR_LEVEL_UP"), [this, id] { OpenFlaverTextPanel(id); });
    };
    Buy(
        LevelPrice(MoxtarDatas[id], level), [&] { Profile().IncrementMoxtarLevel(id, level); }, reveal);
  });
}

}  // namespace qb

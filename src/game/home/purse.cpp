#include "game/home/purse.h"

#include "engine/platform/platform.h"
#include "game/core/common_panel/currency_displays.h"
#include "game/core/profile_notices.h"
#include "game/home/services.h"

namespace qb::home {
namespace {

// The display of the first currency that falls short; empty when both suffice.
Ref<CurrencyDisplay> Lacking(Money price) {
  if (Profile().GetHoldCoin() < price.coins) return Common().coinManager;
  if (Profile().GetHoldStone() < price.stones) return Common().stoneManager;
  return nullptr;
}

// The store has undone the change, so the copies that the home screen keeps are read again too.
void TellOfFailure(const PreferencesError& failure) {
  ProfileNotices::TellOfFailedSave(failure);
  General().moxtarLevelDatas = Profile().GetMoxtarLevelAll();
  General().moxtarGearUnlockDatas = Profile().GetGearUnlockDataAll();
  General().moxtarGearEquipDatas = Profile().GetEquipGearAll();
  ShowBalances();
}

}  // namespace

bool Buy(Money price, const Action& deliver, const Action& reveal, Shortfall shortfall) {
  if (const Ref<CurrencyDisplay> lacking = Lacking(price)) {
    if (shortfall == Shortfall::Told) lacking->ShowNotEnough();
    return false;
  }
  try {
    Prefs().SaveTogether(
        [&] {
          Profile().DecrementCoin(price.coins);
          Profile().DecrementStone(price.stones);
          ShowBalances();  // What `deliver` credits, `reveal` may count up.
          deliver();
        },
        Sync::Now);
  } catch (const PreferencesError& failure) {
    TellOfFailure(failure);
    return false;
  }
  Call(reveal);
  return true;
}

bool Give(Money gift, const Action& markGiven) {
  try {
    Prefs().SaveTogether(
        [&] {
          if (gift.coins > 0) Profile().IncrementCoin(gift.coins);
          if (gift.stones > 0) Profile().IncrementStone(gift.stones);
          markGiven();
        },
        Sync::Now);
  } catch (const PreferencesError& failure) {
    TellOfFailure(failure);
    return false;
  }
  Common().PlayCoin(gift.coins);
  Common().PlayStone(gift.stones);
  return true;
}

void ShowBalances() {
  Common().UpdateCoinText();
  Common().UpdateStoneText();
}

}  // namespace qb::home

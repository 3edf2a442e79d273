#include "game/home/purse.h"

#include "engine/platform/platform.h"
#include "game/core/common_panel/currency_displays.h"
#include "game/home/services.h"

namespace qb::home {
namespace {

// The display of the first currency that falls short; empty when both suffice.
Ref<CurrencyDisplay> Lacking(Money price) {
  if (Profile().GetHoldCoin() < price.coins) return Common().coinManager;
  if (Profile().GetHoldStone() < price.stones) return Common().stoneManager;
  return nullptr;
}

}  // namespace

void Buy(Money price, const Action& deliver, Shortfall shortfall) {
  if (const Ref<CurrencyDisplay> lacking = Lacking(price)) {
    if (shortfall == Shortfall::Told) lacking->ShowNotEnough();
    return;
  }
  Prefs().SaveTogether([&] {
    Profile().DecrementCoin(price.coins);
    Profile().DecrementStone(price.stones);
    ShowBalances();
    deliver();
  });
}

void Give(Money gift, const Action& markGiven) {
  Prefs().SaveTogether([&] {
    Common().PlayGetCoin(gift.coins);
    Common().PlayGetStone(gift.stones);
    markGiven();
  });
}

void ShowBalances() {
  Common().UpdateCoinText();
  Common().UpdateStoneText();
}

}  // namespace qb::home

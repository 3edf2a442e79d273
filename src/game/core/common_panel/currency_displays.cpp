/*
 * Shows a balance on a label and animates gains on top of it. Subclasses supply the labels, the
 * step size and the stored balance, and the base class does the counting. The count is for show
 * and stores nothing: when it ends, the profile's balance replaces the counted number, so the
 * profile must hold the gain by then.
 */
#include "game/core/common_panel/currency_displays.h"

#include <climits>

#include "engine/anim/particle_emitter.h"
#include "engine/ui/label.h"
#include "game/core/audio_manager.h"
#include "game/core/common_panel_manager.h"
#include "game/core/text/localize.h"
#include "game/profile/player_data_manager.h"

namespace qb {
namespace {

constexpr Color GOLD = Color::Bytes(255, 201, 0);
constexpr float GAIN_LINGER_SECONDS = 1;

}  // namespace

void CurrencyDisplay::ShowNotEnough() const {
  CommonPanelManager::Instance()->OpenCommonPopUp(Localized(Describe().notEnoughKey));
}

void CurrencyDisplay::ShowBalance() { Describe().balanceText->SetText(std::to_string(StoredBalance())); }

// A hidden display cannot count, and nothing would ever take its "+N" away again.
void CurrencyDisplay::ShowGain(int amount) {
  if (!GetNode().IsLive()) return;
  ui::Label& gain = *Describe().gainText;
  gain.SetColor(GOLD);
  gain.SetText("+" + std::to_string(amount));
  gain.SetActive(true);
  StartRoutine(CountUp(amount));
}

void CurrencyDisplay::OnDisable() { Describe().gainText->SetActive(false); }

// A gain of 450 coins is counted as 200, 200 and 50, with a wait of 0.06 s after each.
Routine CurrencyDisplay::CountUp(int rest) {
  const Currency currency = Describe();
  while (rest > 0) {
    currency.burst->Play();
    AudioManager::Instance()->PlaySE("GET_COIN");
    const int added = std::min(rest, currency.step);
    // The number is read back from the label at each step, so two counts running together both add
    // to it. The cap keeps the sum within int.
    const int shown = std::min(text::ToInt(currency.balanceText->Text()), INT_MAX - added);
    currency.balanceText->SetText(std::to_string(shown + added));
    rest -= added;
    co_await Seconds(currency.stepSeconds);
  }
  ShowBalance();
  co_await Seconds(GAIN_LINGER_SECONDS);
  // The stored balance may have changed while the gain lingered.
  ShowBalance();
  currency.gainText->SetActive(false);
}

CurrencyDisplay::Currency CoinManager::Describe() const {
  return {
      .balanceText = coinText,
      .burst = coinGetParticle,
      .gainText = getCoinText,
      .step = COIN_PARTICLE_SECTION,
      .stepSeconds = COIN_PARTICLE_SECTION_SPEED,
      .notEnoughKey = "COIN_NOT_ENOUGH",
  };
}

int CoinManager::StoredBalance() const { return PlayerDataManager::Instance()->GetHoldCoin(); }

// With a step of 1, a gain of 30 stones takes 30 bursts and about 1.8 s.
CurrencyDisplay::Currency StoneManager::Describe() const {
  return {
      .balanceText = stoneText,
      .burst = stoneGetParticle,
      .gainText = getStoneText,
      .step = COIN_PARTICLE_SECTION,
      .stepSeconds = COIN_PARTICLE_SECTION_SPEED,
      .notEnoughKey = "GSTONE_NOT_ENOUGH",
  };
}

int StoneManager::StoredBalance() const { return PlayerDataManager::Instance()->GetHoldStone(); }

}  // namespace qb

/*
 * Fills one line of the bonus list, and runs the pop-up that shows the sums and their doubles. A
 * line sets its texts at once and leaves the coin figure to a routine that counts up. The pop-up
 * holds two actions from Open() until Answer() drops both and runs the chosen one.
 */
#include "game/match/result/result_widgets.h"

#include "engine/ui/label.h"
#include "engine/world/world.h"
#include "game/core/text/localize.h"

namespace qb {
namespace {

constexpr float COUNT_UP_SECONDS = 0.25f;  // done before the next line comes

std::string Gain(int amount) { return "+" + std::to_string(amount); }

}  // namespace

void ResultCoinDescriptionController::Init(const std::string& resultName, int value, int getCoin, int getStone) {
  bonusName->SetText(text::Format(resultName, value));
  coinGroup->SetActive(getCoin >= 1);
  stoneGroup->SetActive(getStone >= 1);
  stone->SetText(Gain(getStone));
  StartRoutine(CountUp(getCoin));
}

Routine ResultCoinDescriptionController::CountUp(int getCoin) {
  // After 0.1 seconds the share is 0.4, so 50 coins read +20. The loop ends without showing the
  // full amount, hence the last line.
  for (float share = 0; share < 1; share += Time::Delta() / COUNT_UP_SECONDS) {
    coin->SetText(Gain(RoundToInt(share * static_cast<float>(getCoin))));
    co_await NextFrame();
  }
  coin->SetText(Gain(getCoin));
}

void ResultPopUpBonusController::Open(int coin, int stone, Action onSubmit, Action onClose, bool isBonus) {
  // Nothing to show counts as closed, so the caller's next step still runs.
  if (coin == 0 && stone == 0) return Call(onClose);
  submitAction = std::move(onSubmit);
  closeAction = std::move(onClose);
  GetNode().SetActive(true);
  bonusPanel->SetActive(isBonus);
  normalPanel->SetActive(!isBonus);
  popupTitle->SetText(Localized(isBonus ? "DOUBLE_UP_CHANCE" : "RESULT_BONUS"));
  normalCoinText->SetText(std::to_string(coin));
  coinText->SetText(std::to_string(coin));
  stoneText->SetText(std::to_string(stone));
  coinText2->SetText(std::to_string(2 * coin));
  stoneText2->SetText(std::to_string(2 * stone));
}

// Both actions are forgotten first: two fingers may lift from the two buttons in one frame.
void ResultPopUpBonusController::Answer(Action chosen) {
  // The chosen action came by value, so it survives this.
  submitAction = closeAction = {};
  GetNode().SetActive(false);
  Call(std::move(chosen));
}

}  // namespace qb

// The bonuses line by line, and the coin pop-up that follows them.
#include "engine/base/lists.h"
#include "engine/platform/platform.h"
#include "game/core/audio_manager.h"
#include "game/core/common_panel_manager.h"
#include "game/core/data/game_datas.h"
#include "game/core/text/localize.h"
#include "game/match/result/result_panel_manager.h"
#include "game/match/result/result_widgets.h"

namespace qb {
namespace {

constexpr float LINE_SECONDS = 0.3f;
constexpr int DOUBLE_UP_COINS = 250;  // this many coins, or any stone, bring the offer

}  // namespace

Routine ResultPanelManager::StartResultDescription() {
  BonusTally tally{GetPartyBonusRate()};
  const OrderedMap<BonusType, int> bonuses = resultBonus;
  int index = 0;
  for (const auto& bonus : bonuses) {
    co_await Seconds(LINE_SECONDS);
    const ResultBonusParamter& row = GameDatas::ResultBonusData[bonus.first];
    const int count = bonus.second;
    const int coins = tally.rate.Coins(count * row.bonusCoin), stones = tally.rate.Stones(count * row.bonusStone);
    ShowLine(index++).Init(Localized(row.name), count, coins, stones);
    AudioManager::Instance()->PlaySE("MATCHING_USER_POP");
    tally.coins += coins;
    tally.stones += stones;
    tally.battlePoints += count * row.bonusStone;
  }
  co_await Seconds(LINE_SECONDS);
  if (!isPaidOut) {
    ForgoPayOut();
  } else {
    OpenCoinPopUp(tally);
    if (tally.rate == AGAINST_TEAM_RATE) {
      CommonPanelManager::Instance()->OpenCommonPopUp(Localized("RESULT_TEAMING_BONUS_POPUP"));
    }
  }
  ShowEndButtons();
}

// The refusal has been told in place of the coin pop-up. Nothing was paid, so the displays show what is stored, and the
// battle points stay as they were, as for a match without bonuses.
void ResultPanelManager::ForgoPayOut() {
  CommonPanelManager::Instance()->UpdateCoinText();
  CommonPanelManager::Instance()->UpdateStoneText();
}

ResultCoinDescriptionController& ResultPanelManager::ShowLine(int index) {
  if (!HasIndex(resultCoinDescriptions, index)) {
    Node& line = Node::Instantiate(resultCoinDescriptionTemplate, resultCoinDescriptionContainer.Get());
    resultCoinDescriptions.push_back(line.Get<ResultCoinDescriptionController>());
  }
  ResultCoinDescriptionController& line = *resultCoinDescriptions[index];
  line.GetNode().SetActive(true);
  return line;
}

void ResultPanelManager::OpenCoinPopUp(const BonusTally& tally) {
  const bool isBonus = tally.coins >= DOUBLE_UP_COINS || tally.stones >= 1;
  const auto doubleUp = [this, tally] {
    AudioManager::Instance()->RestartBGM();
    const bool isDoubled = AddBonus(tally.rate);
    Platform::Get().analytics->Send("Result Bonus Ads");
    Collect(tally, isDoubled ? 2 : 1);
  };
  const auto close = [this, tally, isBonus] {
    if (!isBonus) AudioManager::Instance()->RestartBGM();
    Collect(tally, 1);
  };
  resultPopUpBonus->Open(tally.coins, tally.stones, doubleUp, close, isBonus);
}

// The displays only count up what has been stored, `factor` times the tally.
void ResultPanelManager::Collect(const BonusTally& tally, int factor) {
  CommonPanelManager::Instance()->PlayCoin(factor * tally.coins);
  CommonPanelManager::Instance()->PlayStone(factor * tally.stones);
  if (!IsAllowSaveResultData()) return;
  // When the disk refuses the new rank, the player has been told, and the bar stays as it was.
  try {
    Prefs().SaveTogether([&] { UpdateBattleRankPoint(tally.battlePoints); });
  } catch (const PreferencesError&) {
    return;
  }
  StartTask(StartBattleRankPointUpdate());
}

}  // namespace qb

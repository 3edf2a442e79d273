// GachaPanelManager: the panel and its buttons.
#include "game/home/lottery/gacha_panel_manager.h"

#include "engine/anim/clip_player.h"
#include "engine/anim/particle_emitter.h"
#include "engine/ui/button.h"
#include "game/core/define.h"
#include "game/core/delay_action.h"
#include "game/home/lottery/gacha_anime_panel_manager.h"
#include "game/home/out_game_ui_manager.h"
#include "game/home/purse.h"
#include "game/home/services.h"

namespace qb {
namespace {

using namespace home;

constexpr float TUTORIAL_DELAY = 0.5f;
constexpr int TAPS_NEEDED = 21;  // On each of the two hidden buttons.

// What the bands in gacha_draw.cpp come to.
constexpr std::array NORMAL_RATES{"89%", "8.8%", "1.87%", "0.33%"};
// Each figure is the gap between neighbouring thresholds: 20, 4 and 1 give 80, 16, 3 and 1. The
// texts are fixed, so a change to the bands has to be repeated here.
constexpr std::array SPECIAL_RATES{"80%", "16%", "3%", "1%"};
constexpr std::array SKIN_RATES{"75%", "21%", "4%", "0%"};

}  // namespace

void GachaPanelManager::OnStart() {
  FillPools();
  gachaPriceText->SetText(std::to_string(Define::GACHA_PRICE));
  specialGachaPriceText->SetText(std::to_string(Define::SPECIAL_GACHA_PRICE_STONE));
}

// Runs again after each reveal, because the panel's node is switched off for it and on afterwards.
// That takes the back button again and brings the bonus display up to date.
void GachaPanelManager::OnEnable() {
  debugCounter1 = debugCounter2 = 0;
  // The handler is kept outside the panel and may outlive it, so it holds a Ref and tests it
  // before the call.
  Common().SetBackButtonEvent([self = Ref(*this)] {
    if (self) self->OnBackKey();
  });
  CloseGachaRatePopup();  // It may have been open when the panel closed.
  CheckBonusCounter();
}

void GachaPanelManager::Open() {
  HomePanel::Open();
  if (Profile().isNotFirstMoveGachaPanel) return;
  // A player with more than one hunter is no beginner: the visit is recorded and the tutorial left
  // out.
  if (Profile().GetHoltAvatarId().size() > 1) return Profile().SetNotFirstMoveGachaPanel(true);
  StartRoutine(DelayAction::Delay(TUTORIAL_DELAY, [this] {
    // Recorded only when the delay is over, together with the opening of the tutorial, so the flag
    // is not set for a tutorial that has yet to appear.
    Profile().SetNotFirstMoveGachaPanel(true);
    OnClickGachaTutorialButton();
  }));
}

void GachaPanelManager::Close() {
  Common().CloseHelp();
  HomePanel::Close();
}

// The rates go first, and then the panel.
void GachaPanelManager::OnBackKey() {
  if (ratePopup->IsActive()) return CloseGachaRatePopup();
  OnClickReturnTopButton();
}

// The list is refreshed after the top panel has opened, so that hunters won here can appear in it,
// and it scrolls to the favourite or selected one.
void GachaPanelManager::OnClickReturnTopButton() {
  OutGameUIManager& panels = *OutGameUIManager::Instance();
  panels.CloseGachaPanel();
  panels.OpenTopPanel();
  panels.RefreshTopMoxtarList(Profile().GetFavoriteMoxtarOrSelected());
}

// Zero draws left means that the special lottery is free. The number is written only while the
// lock is shown, since the open state has no use for it.
void GachaPanelManager::CheckBonusCounter() {
  const int drawsLeft = Profile().GetGachaCounter();
  specialGachaOpen->SetActive(drawsLeft == 0);
  specialGachaLock->SetActive(drawsLeft != 0);
  unlockSpecialGachaParticle->playsWhenShown = drawsLeft == 0;  // It is enabled after the panel.
  ClipPlayer& throb = *specialGachaButton->GetNode().Get<ClipPlayer>();
  if (drawsLeft == 0) {
    unlockSpecialGachaParticle->Play();
    throb.Play();
  } else {
    specialGachaCounter->SetText(std::to_string(drawsLeft));
    unlockSpecialGachaParticle->Stop();
    throb.Stop();
  }
}

void GachaPanelManager::OnClickGachaButton() {
  Buy(
      {.coins = Define::GACHA_PRICE},
      [&] {
        Gacha(GachaType::normal);
        Profile().DecrementGachaCounter();
      },
      [&] { RevealAndHide(); });
}

void GachaPanelManager::OnClickAdsGachaButton() {
  // Decided once, before the draw, so that the price and the counter's reset agree. A draw paid
  // with stones leaves the counter as it is, and the progress towards a free one is kept.
  const bool isFree = Profile().GetGachaCounter() <= 0;
  Buy(
      {.stones = isFree ? 0 : Define::SPECIAL_GACHA_PRICE_STONE},
      [&] {
        Gacha(GachaType::ads);
        if (isFree) Profile().InitGachaCounter();
      },
      [&] { RevealAndHide(); });
}

void GachaPanelManager::OnClickHumanSkinGachaButton() {
  Buy(
      {.stones = Define::HUMAN_SKIN_GACHA_PRICE_STONE}, [&] { Gacha(GachaType::humanSkin); }, [&] { RevealAndHide(); });
}

// The canvas stays on, for the reveal.
void GachaPanelManager::RevealAndHide() {
  // The slot is emptied before the call, so a reveal cannot run twice.
  Call(std::exchange(reveal, {}));
  GetNode().SetActive(false);
}

void GachaPanelManager::OnClickCloseGachaAnimePanel() {
  Audio().PlayBGM("TOP");
  gachaAnimePanelManager->Close();
  // Switching the node on runs OnEnable, which shows the counter as the last draw left it.
  GetNode().SetActive(true);
  gachaAnimePanelManager->ClearModelContainer();
  gachaAnimePanelManager->ClearItemContainer();
}

void GachaPanelManager::OpenGachaRatePopup() {
  Audio().PlaySE("POP_UP");
  for (size_t row = 0; row < NORMAL_RATES.size(); ++row) {
    // A hunter's figure multiplies two chances. With a moxtarRate of 11 and grade thresholds of 20
    // and 3, grade 1 comes to 80 percent of 11, or 8.8, and grade 2 to 17 percent of 11, or 1.87.
    normalGachaRateTexts[row]->SetText(NORMAL_RATES[row]);
    specialGachaRateTexts[row]->SetText(SPECIAL_RATES[row]);
    humanSkinGachaRateTexts[row]->SetText(SKIN_RATES[row]);
  }
  ratePopup->SetActive(true);
}

void GachaPanelManager::CloseGachaRatePopup() { ratePopup->SetActive(false); }

void GachaPanelManager::OnClickGachaTutorialButton() { Common().OpenGachaTutorial(); }

// The parameter refers to one of the two counters tested below. The mode switches once both have
// reached 21, in whatever order they were tapped, and the counts start afresh in OnEnable.
void GachaPanelManager::CountHiddenTap(int& counter) {
  ++counter;
  if (debugCounter1 >= TAPS_NEEDED && debugCounter2 >= TAPS_NEEDED) GetAllMoxtar();
}

// Gives out no hunters, whatever its name: it flips the profile's flag and then reads it again, so
// the message tells the new state.
void GachaPanelManager::GetAllMoxtar() {
  Profile().SetDebugMode(!Profile().isDebugMode);
  Common().OpenCommonPopUp(Profile().isDebugMode ? "Final Moxtar Mode Start" : "Final Moxtar Mode End");
}

}  // namespace qb

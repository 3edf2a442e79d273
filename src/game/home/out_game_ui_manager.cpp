/*
 * Opens and closes the home scene's panels and remembers which one is current, as a pair of bound
 * actions that can reopen or close it. Panel openers go through Enter, which plays the sound,
 * opens the panel and stores its pair with MakeCurrent. Enter does not close the panel shown
 * before; that is left to the caller. The news pop-up bypasses Enter, so the panel beneath it
 * stays current.
 */
#include "game/home/out_game_ui_manager.h"

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/render/camera.h"
#include "game/core/data/game_datas.h"
#include "game/home/out_game_common_panel_manager.h"
#include "game/home/services.h"
#include "game/home/top/hold_item_controller.h"
#include "game/home/top/top_panel_manager.h"
#include "game/panels/settings/config_panel_manager.h"

namespace qb {

using namespace home;

void OutGameUIManager::OnCreate() {
  // A surplus instance stops here, so that the shared events do not get a second set of handlers.
  if (!CheckInstance()) return;
  General().openCurrentPanel.Add(*this, &OutGameUIManager::OpenCurrentPanel);
  General().closeCurrentPanel.Add(*this, &OutGameUIManager::CloseCurrentPanel);
  Common().openRequestForm.Add(*this, &OutGameUIManager::OpenRequestForm);
}

// Only records the top panel as current, without opening it or playing a sound.
void OutGameUIManager::OnStart() { MakeCurrent(&OutGameUIManager::OpenTopPanel, &OutGameUIManager::CloseTopPanel); }

void OutGameUIManager::Enter(HomePanel& panel, Operation open, Operation close) {
  Audio().PlaySE("CHANGE_PANEL");
  panel.Open();
  MakeCurrent(open, close);
}

void OutGameUIManager::MakeCurrent(Operation open, Operation close) {
  // Both actions hold a plain `this`, so they may be called only while this object lives.
  currentPanelOpneAction = std::bind_front(open, this);
  currentPanelCloseAction = std::bind_front(close, this);
}

void OutGameUIManager::OpenTopPanel() {
  Audio().PlayBGM("TOP");
  // The icons are filled from the profile on each opening, so items won in the lottery show up on
  // return.
  SetHoldItems();
  Enter(*topPanel, &OutGameUIManager::OpenTopPanel, &OutGameUIManager::CloseTopPanel);
  Common().OpenCoinPanel();
}

void OutGameUIManager::CloseTopPanel() { topPanel->Close(); }

void OutGameUIManager::OpenGachaPanel() {
  Enter(*gachaPanel, &OutGameUIManager::OpenGachaPanel, &OutGameUIManager::CloseGachaPanel);
}

void OutGameUIManager::CloseGachaPanel() { gachaPanel->Close(); }

void OutGameUIManager::OpenConfigPanel() {
  // The coin display stays hidden until something opens it again, as OpenTopPanel does.
  Common().CloseCoinPanel();
  Enter(*configPanel, &OutGameUIManager::OpenConfigPanel, &OutGameUIManager::CloseConfigPanel);
}

void OutGameUIManager::CloseConfigPanel() { configPanel->Close(); }

// The settings must be open before their report button is pressed, and they become the current
// panel.
void OutGameUIManager::OpenRequestForm() {
  OpenConfigPanel();
  configPanel->OnClickReportButton();
}

void OutGameUIManager::OpenRankingPanel() {
  Enter(*rankingPanel, &OutGameUIManager::OpenRankingPanel, &OutGameUIManager::CloseRankingPanel);
  Common().CloseCoinPanel();
}

void OutGameUIManager::CloseRankingPanel() { rankingPanel->Close(); }

void OutGameUIManager::OpenCollaboPanel() {
  Enter(*collaboPanel, &OutGameUIManager::OpenCollaboPanel, &OutGameUIManager::CloseCollaboPanel);
}

void OutGameUIManager::CloseCollaboPanel() { collaboPanel->Close(); }

void OutGameUIManager::OpenNewsPanel() {
  Audio().PlaySE("POP_UP");
  // The pop-up's own node has to be active as well as the panels inside it, which its
  // OpenNewsPanel switches on.
  outGameCommonPanelManager->GetNode().SetActive(true);
  outGameCommonPanelManager->OpenNewsPanel();
}

// The two are opposites: the follow camera runs only while the interface is hidden.
void OutGameUIManager::ShowInterface(bool isShown) {
  outGameUICanvasGroup->SetActive(isShown);
  playerFollowCamera->SetEnabled(!isShown);
}

// An imported profile may hold more items than there are icons, and items that this version lacks.
void OutGameUIManager::SetHoldItems() {
  // All icons go off first, so slots left without an item do not show an earlier one.
  for (const auto& icon : holdItemIcons) icon->GetNode().SetActive(false);
  const IdList items = Profile().GetHoldItemIds();
  // With 12 items and 8 icons, the first 8 items are considered. An unknown item leaves its slot
  // empty, and the later ones do not move up.
  for (int i = 0; i < std::min(Count(items), Count(holdItemIcons)); ++i) {
    if (GameDatas::ItemDatas.Has(items[i])) holdItemIcons[i]->SetUp(items[i]);
  }
}

void OutGameUIManager::CloseHoldItemFlavorPanel() {
  for (const auto& icon : holdItemIcons) icon->CloseFlavorPanel();
}

bool OutGameUIManager::IsHoldItemFlavorPanelOpen() const {
  return std::ranges::any_of(holdItemIcons,
                             [](const Ref<HoldItemController>& icon) { return icon->IsFlavorPanelOpen(); });
}

void OutGameUIManager::RefreshTopMoxtarList(int scrollMoxtarId) { topPanel->RefleshMoxtarList(scrollMoxtarId); }

void OutGameUIManager::RefleshTopSurvivorList() { topPanel->RefleshSurvivorList(); }

}  // namespace qb

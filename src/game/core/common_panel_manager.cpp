/*
 * Runs the overlay that outlives scene changes. Opening the pop-up stores two callbacks, and a
 * button or the back key later uses one of them, so its state lies in the panel nodes and those
 * two members. A scene change runs as a coroutine that waits for the load, hands the canvas to the
 * new scene's camera and then calls back. The help functions differ only in their arguments and
 * meet in one viewer, while coin and stone calls go to their displays and, for the PlayGet pair,
 * to the profile too.
 */
#include "game/core/common_panel_manager.h"

#include "engine/base/guard.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/world/input.h"
#include "engine/world/scenes.h"
#include "game/core/audio_manager.h"
#include "game/core/common_panel/currency_displays.h"
#include "game/core/common_panel/image_scroll_view.h"
#include "game/core/define.h"
#include "game/core/general_data_manager.h"
#include "game/profile/player_data_manager.h"

namespace qb {
namespace {

using Series = ImageScrollerTextParamater::ImageScrollerType;

constexpr float SHORTEST_SCENE_CHANGE = 1;  // seconds

}  // namespace

void CommonPanelManager::OnCreate() {
  // Only the instance that passes the check outlives its scene; one that fails removes its own
  // node.
  if (CheckInstance()) {
    GetNode().MakePersistent();
  } else {
    GetNode().Destroy();
  }
}

// What lies on top takes the back key before the panel under it. The pop-up, which lies over everything, is cancelled
// as its cross would cancel it, and without a cross it waits for its answer; then help pages close.
void CommonPanelManager::OnFrame() {
  if (!Input::WasPressed(Key::Back)) return;
  if (commonPopUpPanel->IsActive()) {
    if (commonPopUpCanselButton->IsActive()) OnClickCancelButtonCommonPopUp();
    return;
  }
  // CloseHelp tells whether it closed anything, so one press never both closes help pages and runs
  // the panel's own action.
  if (!CloseHelp()) Call(backButtonAction);
}

void CommonPanelManager::OpenCommonPopUp(const std::string& popupText, std::function<void(bool)> act,
                                         Action cancelAction, bool hiddenCancel, bool showAdsButton,
                                         bool hiddenSubmitButton) {
  AudioManager::Instance()->PlaySE("POP_UP");
  commonPopUpPanel->SetActive(true);
  commonPopUp->SetActive(true);
  commonPopUpPanelText->SetText(popupText);
  commonPopUpAdsButton->SetActive(showAdsButton);
  commonPopUpCanselButton->SetActive(!hiddenCancel);
  if (act) commonPopUpSubmitButton->SetActive(!hiddenSubmitButton);
  // The callbacks of a pop-up that is still open are dropped here without being called.
  closeCommonPopUpPanelAction = std::move(act);
  canselCommonPopUpPanelAction = std::move(cancelAction);
}

void CommonPanelManager::CloseCommonPopUp(bool isAds) {
  // Hidden before act runs, because act may open the next pop-up, which a later hide would close
  // again.
  HidePopUp();
  // The player has answered, so the cancel action must not run any more. It is cleared before act,
  // which may store a new one.
  canselCommonPopUpPanelAction = {};
  // A copy: another pop-up may have stored its own action by the time an advertisement ends.
  const std::function<void(bool)> act = closeCommonPopUpPanelAction;
  if (!act) return;
  if (isAds) {
    GeneralDataManager::Instance()->ShowAds([act] { act(true); });
  } else {
    act(false);
  }
}

void CommonPanelManager::OnClickCancelButtonCommonPopUp() {
  Guard([&] {
    HidePopUp();
    // The cancel button serves the other pop-ups too, so they are hidden without asking which one
    // was open. The action for OK is not told of a cancel.
    requestReviewPopUp->SetActive(false);
    requestAppTrackingPopUp->SetActive(false);
    // Forgotten first, so that a pop-up which it opens keeps a cancel action of its own.
    Call(std::exchange(canselCommonPopUpPanelAction, {}));
  });
}

// Leaves the callbacks alone, since OK and cancel treat them differently. The cancel button is
// switched off by itself because OnFrame reads its state.
void CommonPanelManager::HidePopUp() {
  commonPopUpPanel->SetActive(false);
  commonPopUp->SetActive(false);
  commonPopUpCanselButton->SetActive(false);
}

// Closes through the cancel path, so a stored cancel action runs before the request.
void CommonPanelManager::OnClickOpenRequestAppTracking() {
  OnClickCancelButtonCommonPopUp();
  RequestAppTrackingIOS();
}

void CommonPanelManager::OpenLoadingPanel(float alpha) {
  loadingPanel->SetAlpha(alpha);
  loadingPanel->SetActive(true);
}

void CommonPanelManager::CloseLoadingPanel() {
  loadingPanel->SetActive(false);
  // The panel keeps its alpha, so a half-clear value such as 0.5 is undone here.
  loadingPanel->SetAlpha(1);
}

bool CommonPanelManager::IsLoading() const { return loadingPanel->IsActive(); }

void CommonPanelManager::LoadInGameScene(Action callback, bool isLoading) {
  // The lambda reads the camera when it runs, not now, because the scene being loaded is what
  // registers it.
  StartRoutine(LoadSceneWithLoading(
      "InGame", [this] { UseCamera(inGameCanvasCamera); }, std::move(callback), isLoading));
}

void CommonPanelManager::LoadOutGameScene(Action callback) {
  StartRoutine(LoadSceneWithLoading(
      "OutGame", [this] { UseCamera(outGameCanvasCamera); }, std::move(callback), true));
}

// Name and callbacks are taken by value, as the coroutine goes on after the caller's arguments are
// gone.
Routine CommonPanelManager::LoadSceneWithLoading(std::string sceneName, Action changeCameraAct, Action callback,
                                                 bool isLoading) {
  // Reset before the load starts, or the flag left by the previous scene would end the wait early.
  isLoadSceneCompleted = false;
  if (isLoading) OpenLoadingPanel(1);
  // Shared with the load callback, so the flag stays valid whichever of the two ends first.
  const auto isDone = std::make_shared<bool>(false);
  Scenes::Load(sceneName, [isDone](const std::string&) { *isDone = true; });
  // The minimum wait comes first, then whichever flag is set ends the loop. A load of 0.3 seconds
  // still takes 1 second, and one of 3 seconds takes about 3.
  co_await Seconds(SHORTEST_SCENE_CHANGE);
  while (!*isDone && !isLoadSceneCompleted) co_await NextFrame();
  // The canvas gets its new camera before the panel goes and before the callback, which may
  // already open something on it.
  changeCameraAct();
  if (isLoading) loadingPanel->SetActive(false);
  Call(callback);
}

void CommonPanelManager::UseCamera(const Ref<Camera>& camera) { GetNode().Get<ui::Canvas>()->camera = camera; }

void CommonPanelManager::OpenTutorial(Action OnCloseCallBack) {
  OpenHelp(Define::TUTORIAL_ATLAS_PATH, Define::TUTORIAL_ATLAS_BASE_NAME, Series::howToPlay, OnCloseCallBack);
}

void CommonPanelManager::OpenRoomMatchDescription(Action OnCloseCallBack) {
  OpenHelp(Define::ROOMMATCH_DESCRIPTION_ATLAS_PATH, Define::ROOMMATCH_DESCRIPTION_ATLAS_BASE_NAME, Series::roomMatch,
           OnCloseCallBack);
}

void CommonPanelManager::OpenGachaTutorial(Action OnCloseCallBack) {
  OpenHelp(Define::GACHA_TUTORIAL_ATLAS_PATH, Define::GACHA_TUTORIAL_ATLAS_BASE_NAME, Series::gacha, OnCloseCallBack);
}

void CommonPanelManager::OpenGearTutorial(Action OnCloseCallBack) {
  OpenHelp(Define::GEAR_TUTORIAL_ATLAS_PATH, Define::GEAR_TUTORIAL_ATLAS_BASE_NAME, Series::gear, OnCloseCallBack);
}

void CommonPanelManager::OpenRankDescription(Action OnCloseCallBack) {
  OpenHelp(Define::RANK_DESCRIPTION_ATLAS_PATH, Define::RANK_DESCRIPTION_ATLAS_BASE_NAME, Series::rank,
           OnCloseCallBack);
}

void CommonPanelManager::OpenEvent(const std::string& fileName, Action OnCloseCallBack, Action OnClickCallBack) {
  OpenHelp(Define::TOP_EVENT_ATLAS_PATH, fileName, Series::ev, OnCloseCallBack, OnClickCallBack);
}

void CommonPanelManager::OpenHelp(const std::string& atlasPath, const std::string& baseName, Series series,
                                  Action onClose, Action onClick) {
  imageScrollerPopup->GetNode().SetActive(true);
  imageScrollerPopup->Open(atlasPath, baseName, series, std::move(onClose), std::move(onClick));
}

bool CommonPanelManager::CloseHelp() {
  Node& viewer = imageScrollerPopup->GetNode();
  // False lets OnFrame pass the back key on to the current panel.
  if (!viewer.IsLive()) return false;
  viewer.SetActive(false);
  return true;
}

void CommonPanelManager::OpenCoinPanel() {
  coinManager->ShowCoinPanel();
  stoneManager->ShowStonePanel();
}

void CommonPanelManager::CloseCoinPanel() {
  coinManager->HideCoinPanel();
  stoneManager->HideStonePanel();
}

void CommonPanelManager::PlayGetCoin(int coinValue) {
  PlayCoin(coinValue);
  // PlayCoin checks the amount only for the display, so the profile needs a check of its own. For
  // coins credited elsewhere call PlayCoin, or they count twice.
  if (coinValue > 0) PlayerDataManager::Instance()->IncrementCoin(coinValue);
}

void CommonPanelManager::PlayGetStone(int stoneValue) {
  PlayStone(stoneValue);
  if (stoneValue > 0) PlayerDataManager::Instance()->IncrementStone(stoneValue);
}

void CommonPanelManager::PlayCoin(int coinValue) {
  if (coinValue > 0) coinManager->PlayGetCoin(coinValue);
}

void CommonPanelManager::PlayStone(int stoneValue) {
  if (stoneValue > 0) stoneManager->PlayGetStone(stoneValue);
}

void CommonPanelManager::UpdateCoinText() { coinManager->UpdateCoinText(); }

void CommonPanelManager::UpdateStoneText() { stoneManager->UpdateStoneText(); }

}  // namespace qb

#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"
#include "engine/ui/ui_fwd.h"
#include "game/core/data/notice_records.h"
#include "game/core/scene_singleton.h"
#include "game/core/service_order.h"

namespace qb {

class Camera;
class CoinManager;
class ImageScrollView;
class StoneManager;

// The interface that both scenes share, and that lives for the whole process: the confirmation pop-up, the loading
// panel and scene changes, help pages, the currency displays and the back key. It also carries the player's choice of
// room from the home screen into the match.
class CommonPanelManager : public SceneSingleton<CommonPanelManager> {
 public:
  static Ref<CommonPanelManager> Instance() { return Registered(); }

  // --- The room to enter. With all four flags off the match is a random one.
  bool isCreateTeamGame = false;
  bool isJoinTeamGame = false;
  bool isCreateCustomGame = false;
  bool isJoinCustomGame = false;
  std::string teamRoomPass;    // five characters
  std::string customRoomPass;  // six characters
  std::string roomHost;

  // --- The confirmation pop-up. There is one, and no queue: a new one replaces text, buttons and callbacks.
  // `act` hears whether the player watched an advertisement. Without it the OK button stays as it was left.
  void OpenCommonPopUp(const std::string& popupText, std::function<void(bool)> act = {}, Action cancelAction = {},
                       bool hiddenCancel = false, bool showAdsButton = false, bool hiddenSubmitButton = false);
  void CloseCommonPopUp(bool isAds);
  void OnClickCancelButtonCommonPopUp();
  void ResetCloseCommonPopUpPanelAction() { closeCommonPopUpPanelAction = {}; }

  // --- The loading panel, and scene changes. A change takes at least a second.
  void OpenLoadingPanel(float alpha);
  void CloseLoadingPanel();
  bool IsLoading() const;
  void LoadInGameScene(Action callback = {}, bool isLoading = true);
  void LoadOutGameScene(Action callback = {});
  bool isLoadSceneCompleted = false;  // The new scene sets it when it is ready.

  // --- The back key. Each panel takes it over when it is shown. The pop-up takes it first, and then help pages.
  void SetBackButtonEvent(Action act) { backButtonAction = std::move(act); }
  Action backButtonAction;

  // --- Help pages.
  void OpenTutorial(Action OnCloseCallBack = {});
  void OpenRoomMatchDescription(Action OnCloseCallBack = {});
  void OpenGachaTutorial(Action OnCloseCallBack = {});
  void OpenGearTutorial(Action OnCloseCallBack = {});
  void OpenRankDescription(Action OnCloseCallBack = {});
  void OpenEvent(const std::string& fileName, Action OnCloseCallBack, Action OnClickCallBack);
  // As stepping past the last page does, so the close callback runs. Gives whether they were open.
  bool CloseHelp();

  // --- Coins and stones. An amount of 0 or less does nothing.
  void OpenCoinPanel();  // both displays
  void CloseCoinPanel();
  void PlayGetCoin(int coinValue);  // counts up and credits the profile, even while the display is hidden
  void PlayGetStone(int stoneValue);
  void PlayCoin(int coinValue);  // only counts up
  void PlayStone(int stoneValue);
  void UpdateCoinText();
  void UpdateStoneText();

  // --- Asking for a store review, once in a player's life and at a good moment.
  void RequestReview();
  void RequestReviewDebug();  // at once, and without marking the profile
  void OnClickReviewGood();
  void OnClickReviewBad();

  // --- Tracking consent, which no platform of ours asks for.
  void OnClickOpenRequestAppTracking();

  // --- What the scenes register when they are created. Each may be empty.
  // The camera that shows this canvas after a change to that scene: while it is disabled, so is the canvas.
  Ref<Camera> inGameCanvasCamera;
  Ref<Camera> outGameCanvasCamera;
  Event<> openRequestForm;  // the settings panel's form for reporting a problem

  // --- Wired by the scene.
  Ref<CoinManager> coinManager;
  Ref<StoneManager> stoneManager;
  Ref<Node> commonPopUpPanel;  // dims the screen behind each of the three pop-ups
  Ref<Node> commonPopUp;
  Ref<ui::Label> commonPopUpPanelText;
  Ref<ui::Button> commonPopUpSubmitButton;
  Ref<ui::Button> commonPopUpCanselButton;  // shared with the review pop-up
  Ref<ui::Button> commonPopUpAdsButton;
  Ref<ui::Image> loadingPanel;
  Ref<ImageScrollView> imageScrollerPopup;
  Ref<Node> requestReviewPopUp;
  Ref<ui::Label> requestReviewPopUpText;
  Ref<Node> requestAppTrackingPopUp;
  Ref<ui::Label> requestAppTrackingPopUpText;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  int HookOrder() const override { return ServiceOrder::COMMON_PANEL; }

 private:
  Routine LoadSceneWithLoading(std::string sceneName, Action changeCameraAct, Action callback, bool isLoading);
  void UseCamera(const Ref<Camera>& camera);
  void HidePopUp();
  void OpenHelp(const std::string& atlasPath, const std::string& baseName,
                ImageScrollerTextParamater::ImageScrollerType series, Action onClose, Action onClick = {});
  void ShowReviewPopUp(std::string_view textKey);
  Routine RequestReviewAndroid();
  void RequestAppTrackingIOS() {}

  std::function<void(bool)> closeCommonPopUpPanelAction;
  Action canselCommonPopUpPanelAction;
};

}  // namespace qb

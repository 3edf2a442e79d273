#pragma once

#include <vector>

#include "engine/base/event.h"
#include "game/core/scene_singleton.h"

namespace qb {

class Camera;
class ConfigPanelManager;
class HoldItemController;
class HomePanel;
class OutGameCommonPanelManager;
class TopPanelManager;

// Switches between the panels of the home scene, and remembers the current one so that an advertisement can hide it
// and bring it back. Opening a panel does not close the one that is left: that is the caller's step.
class OutGameUIManager : public SceneSingleton<OutGameUIManager> {
 public:
  void OpenTopPanel();
  void CloseTopPanel();
  void OpenGachaPanel();
  void OpenHumanGachaPanel() { OpenGachaPanel(); }  // One panel holds all the lotteries.
  void CloseGachaPanel();
  void OpenConfigPanel();
  void CloseConfigPanel();
  void OpenRequestForm();  // The settings, with their report form open.
  void OpenRankingPanel();
  void CloseRankingPanel();
  void OpenCollaboPanel();
  void CloseCollaboPanel();
  void OpenNewsPanel();  // A pop-up over the current panel.

  void OpenCurrentPanel() { Call(currentPanelOpneAction); }
  void CloseCurrentPanel() { Call(currentPanelCloseAction); }

  // The whole interface, in exchange for a view of the world behind it.
  void OpenOutGameUICanvasGroup() { ShowInterface(true); }
  void CloseOutGameUICanvasGroup() { ShowInterface(false); }

  // --- For the panels that change what the player holds.
  void SetHoldItems();
  void CloseHoldItemFlavorPanel();
  bool IsHoldItemFlavorPanelOpen() const;
  void RefreshTopMoxtarList(int scrollMoxtarId);
  void RefleshTopSurvivorList();

  // --- Wired by the scene.
  Ref<Node> outGameUICanvasGroup;
  Ref<TopPanelManager> topPanel;
  Ref<HomePanel> gachaPanel;
  Ref<ConfigPanelManager> configPanel;
  Ref<HomePanel> rankingPanel;
  Ref<HomePanel> collaboPanel;
  Ref<OutGameCommonPanelManager> outGameCommonPanelManager;
  std::vector<Ref<HoldItemController>> holdItemIcons;
  Ref<Camera> playerFollowCamera;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  using Operation = void (OutGameUIManager::*)();

  void Enter(HomePanel& panel, Operation open, Operation close);
  void MakeCurrent(Operation open, Operation close);
  void ShowInterface(bool isShown);

  Action currentPanelOpneAction;
  Action currentPanelCloseAction;
};

}  // namespace qb

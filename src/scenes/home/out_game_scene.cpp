/*
 * Assembles the home scene: two cameras, two managers on nodes of their own, and a canvas for each
 * panel under the Interface node. BuildPanels hands each panel that it builds to the switcher,
 * through which the top panel's buttons move from one to another. The order there matters, since
 * some panels are given managers made by earlier ones.
 */
#include "scenes/home/out_game_scene.h"

#include "engine/render/camera.h"
#include "game/home/lottery/gacha_panel_manager.h"
#include "game/home/out_game_common_panel_manager.h"
#include "game/home/out_game_manager.h"
#include "game/home/out_game_ui_manager.h"
#include "game/home/top/top_panel_manager.h"
#include "game/panels/collabo/collabo_panel_manager.h"
#include "game/panels/records/ranking_panel_manager.h"
#include "game/panels/settings/config_panel_manager.h"
#include "scenes/common/list_pop_up.h"
#include "scenes/home/lottery_panel.h"
#include "scenes/home/top_panel.h"
#include "scenes/kit/kit.h"
#include "scenes/panels/collabo_panel.h"
#include "scenes/panels/records_panel.h"
#include "scenes/panels/settings_panel.h"

namespace qb {
namespace {

// Places in the stack of canvases: panels at 10 cover the top panel at 0, and the lists at 100
// cover a panel that opens them.
constexpr int TOP_ORDER = 0;
constexpr int PANEL_ORDER = 10;
constexpr int LIST_ORDER = 100;

// All that the scene shows is on its canvases, so its cameras see nothing.
Camera& AddCamera(Node& root, std::string name) {
  auto& camera = root.AddChild(std::move(name)).Add<Camera>();
  camera.backdrop = Camera::Backdrop::Color;
  camera.background = palette::LEAF;  // Carries the meadow on in a window of any shape.
  camera.cullingMask = 0;
  return camera;
}

void BuildNewsCell(Node& root) {
  root.SetName("Note");
  auto& cell = root.Add<UpdateCellController>();
  auto& button = ui::Box::On<ui::Button>(root).Sized({AUTO, 128}).OnClick(cell, &UpdateCellController::OnClickCell);
  button.SetSprite(LoadSprite("Kit/card"));
  // The right inset of 220 keeps a long title out from under the New badge.
  cell.title = Text(button, "Title", "", styles::BODY).Align(Anchor::Left).Fill({40, 8, 220, 20});
  cell.newMark = Badge(button, "New", "COMMON_NEW").At(Anchor::Right, {-36, 6});
}

OutGameCommonPanelManager& BuildNewsAndLanguages(ui::Box& screen) {
  auto& lists = screen.Attach<OutGameCommonPanelManager>();
  auto& dimmer = Dimmer(screen, "ListPopUp").Hidden();
  const ListPopUp list = BuildListPopUp(dimmer, "Window", "", {1400, 900});
  // The manager is given the dimmer to show and hide, so the window inside it must be active from
  // the start.
  list.window.SetActive(true);
  list.close.OnClick(lists, &OutGameCommonPanelManager::CloseCommonPopUpPanel);
  lists.outGameCommonPopupPanel = dimmer;
  lists.commonScrollPanel = list.controller.scrollRect;
  lists.commonScrollContent = *list.controller.scrollviewContent;
  lists.titleText = list.title;
  lists.commonScrollCell = BuildListCell;
  lists.updateCellPrefab = BuildNewsCell;
  return lists;
}

void BuildPanels(Node& group, Camera& camera, OutGameUIManager& switcher) {
  const auto screen = [&](std::string name, int order = PANEL_ORDER) -> ui::Box& {
    return ScreenRoot(group, std::move(name), order, camera);
  };
  // The lists and the top panel come before their users: the settings panel dereferences the one,
  // and the lottery the other.
  switcher.outGameCommonPanelManager = BuildNewsAndLanguages(screen("Lists", LIST_ORDER));
  switcher.topPanel = BuildTopPanel(screen("TopPanel", TOP_ORDER), switcher);
  switcher.gachaPanel = BuildLotteryPanel(screen("LotteryScreen"), *switcher.topPanel);
  switcher.configPanel = BuildSettingsPanel(screen("SettingsScreen"), *switcher.outGameCommonPanelManager);
  switcher.rankingPanel = BuildRecordsPanel(screen("RecordsPanel"));
  switcher.collaboPanel = BuildCollaboPanel(screen("CollaboPanel"));
}

template <class Manager>
Manager& AddManager(Node& root, std::string name) {
  Node& node = root.AddChild(std::move(name));
  node.SetTag(GAME_CONTROLLER_TAG);
  return node.Add<Manager>();
}

}  // namespace

void BuildOutGameScene(Node& root) {
  Camera& camera = AddCamera(root, "CanvasCamera");
  AddManager<OutGameManager>(root, "OutGameManager").outGameCanvasCamera = camera;

  auto& switcher = AddManager<OutGameUIManager>(root, "OutGameUIManager");
  switcher.playerFollowCamera = AddCamera(root, "WorldCamera");
  // Off from the start, so that only the canvas camera draws until something enables this one.
  switcher.playerFollowCamera->SetEnabled(false);
  // Must be set before BuildPanels, which hangs the canvases on it.
  switcher.outGameUICanvasGroup = root.AddChild("Interface");
  BuildPanels(*switcher.outGameUICanvasGroup, camera, switcher);
}

}  // namespace qb

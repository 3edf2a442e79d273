#include "scenes/match/match_screens.h"

#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/in_game_manager.h"
#include "game/match/result/result_panel_manager.h"
#include "game/net/room_socket_controller.h"
#include "game/panels/waiting/matching_info_panel_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/match/hud/hud.h"
#include "scenes/match/result_panel.h"
#include "scenes/match/waiting_room.h"

namespace qb {
namespace {

// Over every camera that shows the stage.
constexpr int IN_GAME_ORDER = 50;
constexpr int OUT_GAME_ORDER = 51;

// It shows nothing but a canvas, which so stays in view whichever camera looks at the stage.
Camera& ScreenCamera(Node& sceneRoot, std::string name, int order) {
  auto& camera = sceneRoot.AddChild(std::move(name)).Add<Camera>();
  camera.backdrop = Camera::Backdrop::None;
  camera.cullingMask = 0;
  camera.order = order;
  return camera;
}

}  // namespace

void BuildMatchScreens(Node& sceneRoot, InGameManager& match, RoomSocketController& room) {
  Node& managerNode = sceneRoot.AddChild("InGameUIManager");
  managerNode.SetTag(GAME_CONTROLLER_TAG);
  auto& hud = managerNode.Add<InGameUIManager>();
  hud.roomSocketController = room;

  auto& inGame = ScreenRoot(sceneRoot, "InGameCanvas", 0, ScreenCamera(sceneRoot, "InGameCamera", IN_GAME_ORDER));
  hud.inGameUICanvasGroup = inGame.Hidden();
  hud.inGameUICanvas = inGame.FindCanvas();
  BuildHud(inGame, hud, match);

  // The common pop-ups show through this camera. It is never off, so the back key can ask its question during play.
  match.outGameCanvasCamera = hud.inGameUICanvas->camera;

  hud.outGameCamera = ScreenCamera(sceneRoot, "OutGameCamera", OUT_GAME_ORDER);
  hud.outGameCamera->backdrop = Camera::Backdrop::Color;  // which spares drawing the stage behind the waiting room
  hud.outGameCamera->background = palette::NIGHT;
  auto& outGame = ScreenRoot(sceneRoot, "OutGameCanvas", 1, hud.outGameCamera);
  hud.outGameUICanvasGroup = outGame;
  hud.resultPanelManager = BuildResultPanel(outGame, sceneRoot);

  MatchingInfoPanelManager& waitingRoom = BuildWaitingRoom(outGame);
  waitingRoom.roomSocketController = room;
  hud.matchingInfoPanelManager = match.machingInfoPanelManager = room.matchingInfoPanelManager = waitingRoom;
  match.matchingIcons = waitingRoom.matchingIcons;
}

}  // namespace qb

/*
 * Builds the match scene by creating its managers, follow camera and containers, giving the match
 * its templates, and leaving the screens to BuildMatchScreens.
 */
#include "scenes/match/in_game_scene.h"

#include "game/match/in_game_manager.h"
#include "game/net/room_socket_controller.h"
#include "game/unit/player_follow_camera.h"
#include "scenes/match/match_screens.h"
#include "scenes/stage/stage_objects.h"
#include "scenes/unit/local_unit.h"
#include "scenes/unit/other_unit.h"

namespace qb {

void BuildInGameScene(Node& root) {
  Node& managers = root.AddChild("InGameManager");
  managers.SetTag(GAME_CONTROLLER_TAG);
  auto& room = managers.Add<RoomSocketController>();
  auto& match = managers.Add<InGameManager>();

  match.roomSocketController = room;
  // Must be set before BuildMatchScreens, whose touch controls are built around this camera.
  match.playerFollowCamera = BuildFollowCamera(root);
  match.itemContainer = root.AddChild("Items");
  match.spawnObjectContainer = root.AddChild("SkillObjects");
  // The templates are functions, not nodes: nothing is built from them at this point.
  match.myUnitTemplate = BuildLocalUnit;
  match.unitTemplate = BuildOtherUnit;
  match.itemTemplate = BuildItem;
  match.trapControllerTemplate = BuildTrap;
  match.bushTemplate = BuildSkillBush;
  match.wallTemplate = BuildSkillWall;

  BuildMatchScreens(root, match, room);
}

}  // namespace qb

#pragma once

// What nearly every source file of PlayerCubeController needs. Nobody else includes this.

#include "engine/base/guard.h"
#include "engine/physics/character_mover.h"
#include "game/core/data/game_datas.h"
#include "game/core/layers.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/in_game_manager.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/net/room_socket_controller.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/unit/effects/particle_set_controller.h"
#include "game/unit/player_cube_controller.h"
#include "game/unit/player_follow_camera.h"
#include "game/unit/unit_rules.h"
#include "game/unit/view/unit_common_controller.h"

namespace qb {

// The trigger is a little larger than the mover, so that it touches whatever the mover is stopped by.
inline const CapsuleSize HUNTER_MOVER{Define::MOXTAR_CHARACTER_COLLIDER_RADIUS,
                                      Define::MOXTAR_CHARACTER_COLLIDER_HEIGHT,
                                      {0, Define::MOXTAR_CHARACTER_COLLIDER_CENTER_Y, 1.3f}};
inline const CapsuleSize HUNTER_TRIGGER{2, 5.5f, HUNTER_MOVER.center};
inline const CapsuleSize SURVIVOR_TRIGGER{0.95f, 3.2f, {0, Define::HUMAN_CHARACTER_COLLIDER_CENTER_Y, 0.1f}};

inline constexpr float SQUARED_PUNCH_ASSIST_DISTANCE = Define::PUNCH_ASSIST_DISTANCE * Define::PUNCH_ASSIST_DISTANCE;

}  // namespace qb

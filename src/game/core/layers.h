#pragma once

#include <string_view>

#include "engine/physics/layer_matrix.h"
#include "game/core/define.h"

namespace qb {

// What a node's layer says about it: whom its colliders meet, which queries find them, and which cameras draw it.
namespace layer {

constexpr int DEFAULT = 0;
constexpr int SENSOR = 2;  // a computer hunter's feeler for breakable objects
constexpr int STAGE =
    Define::STAGE_FIELD_LAYER_ID;  // ground, walls and intact breakable objects: stops units and lines of sight
constexpr int MY_UNIT = Define::MY_UNIT_LAYER_ID;  // the local unit's root, with its mover
constexpr int ATTACK = 11;                         // the sphere that a lunge switches on
constexpr int PICK_UP = 12;                        // triggers of items, traps and treasures
constexpr int ZONE = 13;                           // triggers of swamps, bushes, corners and the hunters' start zone
constexpr int HIDE_UNIT_MOXTAR = 14;               // a hidden hunter's body, which the survivor's camera leaves out
constexpr int HIDE_UNIT_HUMAN = 15;                // a hidden survivor's body, which the hunters' cameras leave out
constexpr int MINIMAP = 16;                        // the icons that only the minimap camera draws
constexpr int INVISIBLE_UNIT = 17;                 // drawn by no camera
constexpr int NON_COLLISION =
    Define::NON_COLLISION_OBJECT_LAYER_ID;  // debris that rests on the stage and meets no unit
constexpr int ENEMY_MOXTAR = Define::ENEMY_MOXTAR_LAYER_ID;
constexpr int MY_HUMAN = Define::MY_HUMAN_LAYER_ID;
constexpr int MY_MOXTAR = Define::MY_MOXTAR_LAYER_ID;
constexpr int ENEMY_HUMAN = Define::ENEMY_HUMAN_LAYER_ID;
constexpr int BROKEN_OBJECT = Define::BROKEN_OBJECT_LAYER_ID;  // debris that units push about
constexpr int BOUNDARY = 28;  // the unseen wall around a stage, which only a flying survivor passes
constexpr int PODIUM = 29;    // the winners and their set, which are all that the result camera draws

constexpr LayerMask STAGE_MASK = MaskOf({STAGE});
// What a line tests when its caller has no narrower choice: everything but the volumes that nobody can see.
constexpr LayerMask DEFAULT_QUERY_MASK = ~MaskOf({SENSOR, ATTACK, ZONE, BOUNDARY});

// The number of "HideUnitMoxtar" or "HideUnitHuman"; -1 for any other name.
int FromName(std::string_view name);

}  // namespace layer

// The tags by which contacts tell one thing from another.
namespace tag {

constexpr const char* UNTAGGED = "Untagged";
constexpr const char* ESCAPER = "Escaper";  // the survivor's side
constexpr const char* TRACKER = "Tracker";  // the hunters' side
constexpr const char* ITEM = "Item";
constexpr const char* TREASURE = "Treasure";
constexpr const char* TRAP = "Trap";
constexpr const char* SLOW_OBJECT = "SlowObject";  // a swamp
constexpr const char* BUSH = "Bush";
constexpr const char* BREAKABLE_OBJECT = "BreakableObject";
constexpr const char* BROKEN_OBJECT = "BrokenObject";
constexpr const char* MEASURES = "Measures";  // the hunters' start zone
constexpr const char* STAGE = "Stage";

}  // namespace tag

// Tells the world's physics who meets whom in this game. Call it before the first match; a repeat is harmless.
void InstallLayerMatrix();

}  // namespace qb

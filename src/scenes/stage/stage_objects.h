// The templates of what units put on a stage, and pick up from it.
#pragma once

#include "engine/world/node.h"

namespace qb {

void BuildItem(Node& root);            // a PowerUpItemController, on the ground
void BuildTreasure(Node& root);        // a TreasureController, on the ground
void BuildBananaDisguise(Node& root);  // floats and spins like an item, but cannot be picked up
void BuildTrap(Node& root);            // a TrapController, on the ground
// A TrapController that stuns, placed 1 above the ground. Its SphereCollider and its sprite start enabled.
void BuildJumpPointer(Node& root);
void BuildSkillBush(Node& root);  // placed 1 above the ground
// Placed 8 below the ground, from where it rises on its Animator's flag "spawn".
void BuildSkillWall(Node& root);

}  // namespace qb

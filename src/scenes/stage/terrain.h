#pragma once

#include "scenes/stage/stage_layout.h"

namespace qb {

// Adds all that is felt of a stage and never moves: floor, solids, boundary and zones. `root` gets the two navigation
// surfaces, the hunters' first.
void BuildTerrain(Node& root, const StageLayout& layout);

// A collider for a prop's solid, on the prop's node.
Collider& AddSolid(Node& node, const PropSolid& solid);

// Makes a node the trigger of a bush that wide and high.
void AddBushZone(Node& node, Vec3 size);

}  // namespace qb

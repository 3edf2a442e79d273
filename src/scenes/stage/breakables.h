#pragma once

#include "scenes/stage/stage_layout.h"

namespace qb {

// Makes a node a breakable object, on the ground. Its navigation obstacle starts off. Objects with one `poolId` share
// their broken copies; `disguiseId` counts from the stage's first breakable disguise.
BreakableObjectController& BuildBreakable(Node& node, const PropKind& kind, int poolId, int disguiseId);

// The stage's kinds that break, in the order of their disguises.
std::vector<const PropKind*> BreakableKinds(const StageLayout& layout);

void BuildBreakableSet(Node& root, const StageLayout& layout);

}  // namespace qb

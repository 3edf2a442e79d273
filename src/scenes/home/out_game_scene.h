#pragma once

#include "engine/world/node.h"

namespace qb {

// The scene "OutGame": the home screen and the panels that it leads to.
void BuildOutGameScene(Node& root);

}  // namespace qb

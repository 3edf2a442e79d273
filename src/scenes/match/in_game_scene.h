#pragma once

#include "engine/world/node.h"

namespace qb {

// The scene "InGame": the waiting room, the match and its result. A stage is loaded on top of it.
void BuildInGameScene(Node& root);

}  // namespace qb

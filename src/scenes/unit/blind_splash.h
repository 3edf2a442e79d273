#pragma once

#include "engine/world/node.h"

namespace qb {

// The template of an ink splash: a box that fills its parent, with a BlindEffectController.
void BuildBlindSplash(Node& root);

}  // namespace qb

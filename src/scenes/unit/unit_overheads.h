#pragma once

#include "engine/world/node.h"

namespace qb {

class InGamePlayerNameController;
class InGameStampController;

// What floats with a unit. Each is a hidden child of `unit`, sized in world units, whose lower edge is `height` up.
InGameStampController& AddStampBubble(Node& unit, float height);
InGamePlayerNameController& AddNameTag(Node& unit, float height);

}  // namespace qb

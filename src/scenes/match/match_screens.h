#pragma once

#include "engine/world/node.h"

namespace qb {

class InGameManager;
class RoomSocketController;

// Everything that the match scene shows in two dimensions: the in-match screen on one canvas, and the waiting room and
// the result on another, with the camera that they stand before. Wires the match and the room to them; the match's
// follow camera must be there already.
void BuildMatchScreens(Node& sceneRoot, InGameManager& match, RoomSocketController& room);

}  // namespace qb

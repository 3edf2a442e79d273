#pragma once

#include "engine/base/math.h"

union SDL_Event;

namespace qb {

// Tells the current world of one event. `windowSize` is in the desktop's units, in which mouse positions come.
void DeliverEvent(const SDL_Event& event, Vec2 windowSize);

}  // namespace qb

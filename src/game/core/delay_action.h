#pragma once

#include "engine/base/event.h"
#include "engine/world/routine.h"

namespace qb::DelayAction {

// Runs `act` after `delayTime` seconds of game time, unless the routine dies first:
//
//   StartRoutine(DelayAction::Delay(0.5f, [this] { Close(); }));
Routine Delay(float delayTime, Action act);

}  // namespace qb::DelayAction

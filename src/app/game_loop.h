#pragma once

#include "app/flags.h"
#include "engine/base/event.h"

namespace qb {

// Plays until the window is closed or the process is told to end (SIGINT, SIGTERM, SIGHUP), and saves the profile.
// Throws, with a message fit for the player, when the game cannot start.
// `afterEachFrame` may be empty.
void RunGame(const Launch& launch, const Action& afterEachFrame = {});

}  // namespace qb

#pragma once

#include "app/flags.h"

namespace qb {

// Plays until the window is closed or the process is told to end (SIGINT, SIGTERM, SIGHUP), and saves the profile.
// Throws, with a message fit for the player, when the game cannot start.
void RunGame(const Launch& launch);

}  // namespace qb

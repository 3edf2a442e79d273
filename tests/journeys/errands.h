// What players do again and again, on their way to what a journey is about.
#pragma once

#include <vector>

#include "support/game_driver.h"

namespace qb {

// Gives the profile a name and a past, so that the home screen asks nothing first.
void BecomeARegular();

// The widgets that listen to a finger, and that one could reach now.
std::vector<Ref<ui::Box>> ReachableControls();

bool IsAtHome();

// Closes, skips and backs out until the Play button can be reached. A running match is cut short. Throws when a player
// would be trapped.
void FindWayHome(GameDriver& game);

}  // namespace qb

// What the player is told of their saved progress, when the game could not keep all of it.
#pragma once

#include "engine/platform/preferences.h"

namespace qb::ProfileNotices {

// Tells of what this start found set aside, and from now on of keys that fail over (once) and of saves that the disk
// refuses (at most once a minute). Runs once at each start, once the services exist. Each notice waits until the
// confirmation pop-up is free, so that it never takes another one's place.
void Watch();

// Tells of a save that the disk refused, whenever it was told before: for a change that the player asked for, in
// place of what it would have shown.
void TellOfFailedSave(const PreferencesError& failure);

}  // namespace qb::ProfileNotices

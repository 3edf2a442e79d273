#pragma once

namespace qb {

inline constexpr char FIRST_SCENE[] = "OutGame";

// Turns the current world into the game's, with no scene open yet: makes every scene and template known, and creates
// the services that outlive scenes. The settings and the preference store must be in place; a store written under
// another profile key throws a PreferencesError. The program and the tests' game driver both start here.
void Boot();

// Throws a PreferencesError when any record of the store was written under another profile key. Boot does this first;
// the program does it before it opens its window, so that a refusal shows none.
void RefuseForeignProfile();

}  // namespace qb

#pragma once

#include <cstdint>
#include <string_view>

namespace qb {

struct Tally {
  int matches = 0;
  int failures = 0;
  int hunterWins = 0;
  int survivorWins = 0;
};

// Each stage twice in both roles.
inline constexpr int MATCHES_PER_SITTING = 20;

// One run of the game on a new profile: up to a sitting's worth of matches, each through its result and back to the
// home screen. The seed decides everything, and consecutive seeds go on through the hunters, gear, survivors and items.
// A failure is printed with the command that repeats it, that runs `program`, and ends the sitting.
void PlaySitting(std::string_view program, uint64_t seed, int matchCount, bool isVerbose, Tally& tally);

}  // namespace qb

// Plays whole matches with no screen, offline and through the room stand-in, and fails for a caught failure, a match
// that does not end, a unit that is stuck, pacing, frozen or off the stage, or memory that keeps growing.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "soak/sitting.h"

// NOLINTNEXTLINE(bugprone-exception-escape): a failure that escapes the soak ends it loudly, as it should
int main(int argumentCount, char** arguments) {
  int matchCount = qb::MATCHES_PER_SITTING;
  uint64_t seed = 1;
  bool isVerbose = false;
  CLI::App flags("Plays Quellbrook with a scripted player, and looks for what goes wrong.");
  flags.add_option("--matches", matchCount, "How many matches to play")->check(CLI::PositiveNumber);
  flags.add_option("--seed", seed, "The same seed plays the same matches");
  flags.add_flag("--verbose", isVerbose, "A line for each match");
  CLI11_PARSE(flags, argumentCount, arguments);

  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  qb::Tally tally;
  while (tally.matches < matchCount) {
    qb::PlaySitting(arguments[0], seed++, std::min(matchCount - tally.matches, qb::MATCHES_PER_SITTING), isVerbose,
                    tally);
  }
  fmt::print("matches {} failures {} hunter_wins {} survivor_wins {}\n", tally.matches, tally.failures,
             tally.hunterWins, tally.survivorWins);
  return tally.failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <variant>

#include "engine/platform/window.h"
#include "game/core/settings.h"

namespace qb {

// How this run of the game is set up.
struct Launch {
  Settings settings;
  Window::Options window{.title = "Quellbrook"};
  std::filesystem::path dataFolder;  // Empty for the user's own.
  std::optional<uint64_t> seed;
};

struct ExitCode {
  static constexpr int BAD_FLAG = 2;

  int value = 0;
};

// Lays the command line over `settings`. When it asks only for help or the version, or is wrong, the answer has been
// written to `out` or `errors` and the program is to end.
std::variant<Launch, ExitCode> ReadFlags(std::span<const char* const> arguments, Settings settings, std::ostream& out,
                                         std::ostream& errors);

}  // namespace qb

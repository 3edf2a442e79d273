/*
 * Turns the command line into a Launch, or into an exit code when the program is not to start.
 * ReadFlags begins with the given settings, and DeclareFlags ties its flags to callbacks that
 * check the text and write the value into that Launch while CLI11 parses. A reader that refuses
 * its text throws CLI::ValidationError, which is a ParseError, so bad values and unknown flags end
 * in the same handler.
 */
#include "app/flags.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <regex>

namespace qb {
namespace {

constexpr int LARGEST_WINDOW = 8192;
constexpr int LARGEST_PORT = 65535;

// Digits only: no sign, blank or other base.
uint64_t NumberIn(std::string_view text, uint64_t low, uint64_t high, const char* flag, const char* what) {
  uint64_t number = 0;
  // from_chars stops at the first character that is no digit, so "80x" yields 80 but leaves `end`
  // short and is refused. Empty and overflowing text come back as an error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error == std::errc() && end == text.data() + text.size() && number >= low && number <= high) return number;
  throw CLI::ValidationError(flag, fmt::format("{} must be a number from {} to {}, not \"{}\"", what, low, high, text));
}

int Port(std::string_view text, const char* flag) {
  return static_cast<int>(NumberIn(text, 1, LARGEST_PORT, flag, "the port"));
}

void ReadWindowSize(const std::string& text, Window::Options& window) {
  const size_t cross = text.find('x');
  if (cross == text.npos) throw CLI::ValidationError("--window", "expected a size such as 1280x720");
  window.width = NumberIn(text.substr(0, cross), Window::SMALLEST_WIDTH, LARGEST_WINDOW, "--window", "the width");
  // Everything after the first x is the height, so "1280x720x2" fails on "720x2".
  window.height = NumberIn(text.substr(cross + 1), Window::SMALLEST_HEIGHT, LARGEST_WINDOW, "--window", "the height");
}

// A name, an IPv4 address or an IPv6 address in brackets; or nothing, which unsets the host.
std::string Host(const std::string& text, const char* flag, bool mayHavePort) {
  // Group 1 is matched whenever a colon follows the host, even with nothing after it: "host:" goes
  // on to Port, where one is allowed, and fails there. The last, empty alternative lets empty text
  // through.
  static const std::regex FORM(R"((?:[\w.-]+|\[[0-9A-Fa-f:.]+\])(?::(.*))?|)");
  std::smatch match;
  if (!std::regex_match(text, match, FORM) || (match[1].matched && !mayHavePort)) {
    throw CLI::ValidationError(flag, fmt::format("\"{}\" is not a host{}", text, mayHavePort ? " or host:port" : ""));
  }
  // The port is only checked here; the text is returned whole, with the port still in it.
  if (match[1].matched) Port(match[1].str(), flag);
  return text;
}

// An empty name, as from a script's unset variable, must not lead to the player's own profile.
std::string Folder(const std::string& text) {
  if (text.empty()) throw CLI::ValidationError("--data-dir", "the folder's name is empty");
  return text;
}

void DeclareFlags(CLI::App& app, Launch& launch) {
  using Text = const std::string&;
  // The callbacks run during parsing, after DeclareFlags has returned, and write through
  // references, so `launch` must outlive the parse.
  const auto flag = [&](const char* name, const char* value, const char* help, std::function<void(Text)> read) {
    app.add_option_function<std::string>(name, read, help)->type_name(value);
  };
  Settings& settings = launch.settings;
  app.set_version_flag("--version", "Quellbrook " + settings.version, "Print the version and exit");
  flag("--data-dir", "FOLDER", "Keep the profile here, instead of in your XDG data folder",
       [&](Text text) { launch.dataFolder = Folder(text); });
  flag("--window", "WxH", "The window's size (default 1280x720)",
       [&](Text text) { ReadWindowSize(text, launch.window); });
  flag("--seed", "NUMBER", "Seed the random numbers",
       [&](Text text) { launch.seed = NumberIn(text, 0, UINT64_MAX, "--seed", "the seed"); });
  flag("--room-host", "HOST", "The room server; without one you play against computer players",
       [&](Text text) { settings.roomHost = Host(text, "--room-host", false); });
  flag("--room-port", "PORT", "The room server's port",
       [&](Text text) { settings.roomPort = Port(text, "--room-port"); });
  flag("--api-host", "HOST[:PORT]", "The web API, for leaderboards and private rooms",
       [&](Text text) { settings.apiHost = Host(text, "--api-host", true); });
}

}  // namespace

std::variant<Launch, ExitCode> ReadFlags(std::span<const char* const> arguments, Settings settings, std::ostream& out,
                                         std::ostream& errors) {
  Launch launch{std::move(settings)};
  CLI::App app("Quellbrook: one survivor, three Moxtars, 150 seconds.", "quellbrook");
  DeclareFlags(app, launch);
  try {
    app.parse(static_cast<int>(arguments.size()), arguments.data());
    return launch;
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as CLI::Success, itself a ParseError, so this handler has
    // to come before the next.
    return ExitCode{app.exit(request, out, errors)};
  } catch (const CLI::ParseError& failure) {
    errors << "quellbrook: " << failure.what() << " (see --help)\n";
    return ExitCode{ExitCode::BAD_FLAG};
  }
}

}  // namespace qb

/*
 * Sends each message to the sink if one is set, else to standard error, with a single lock around
 * both ways out and around changing the sink.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>

namespace qb::Log {
namespace {

struct Output {
  Output() { console.set_pattern("%T.%e %^%-7l%$ %v"); }

  // Recursive, so that a sink may itself log on the same thread. It is held while the sink runs,
  // so a slow sink holds up other threads that log.
  std::recursive_mutex mutex;
  // This sink type does no locking and relies on `mutex`.
  spdlog::logger console{"quellbrook", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  std::function<void(Level, std::string_view)> sink;
};

// Never destroyed: a socket thread may still write while the process ends.
Output& TheOutput() {
  static auto* output = new Output;
  return *output;
}

}  // namespace

void Write(Level level, std::string_view message) {
  // Indexed by Level, so the order must match that enum.
  constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  Output& output = TheOutput();
  const std::lock_guard lock(output.mutex);
  if (output.sink) return output.sink(level, message);
  output.console.log(LEVELS[static_cast<int>(level)], message);
}

void Redirect(std::function<void(Level, std::string_view)> sink) {
  Output& output = TheOutput();
  const std::lock_guard lock(output.mutex);
  output.sink = std::move(sink);
}

}  // namespace qb::Log

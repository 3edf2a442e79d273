#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

// The log goes to standard error and may be written from any thread.
namespace qb::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(Level::Info, fmt::format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(Level::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(Level::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

// Sends the log to `sink` instead, one call at a time; an empty sink brings standard error back.
void Redirect(std::function<void(Level, std::string_view)> sink);

}  // namespace qb::Log

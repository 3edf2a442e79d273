#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace qb {

// Takes the log for as long as it lives.
class LogWatch {
 public:
  LogWatch() {
    Log::Redirect([this](Log::Level, std::string_view message) {
      const std::lock_guard lock(mutex);
      lines.emplace_back(message);
    });
  }
  ~LogWatch() { Log::Redirect({}); }

  std::vector<std::string> Lines() const {
    const std::lock_guard lock(mutex);
    return lines;
  }

 private:
  mutable std::mutex mutex;
  std::vector<std::string> lines;
};

}  // namespace qb

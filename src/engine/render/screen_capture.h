#pragma once

#include <filesystem>
#include <utility>
#include <vector>

#include "engine/world/world.h"

namespace qb {

// Screenshots that the game asks for. Without a screen they are never taken.
class ScreenCapture : public System {
 public:
  // Has the next picture that is drawn written to `file` as PNG.
  static void Request(std::filesystem::path file) { World::Get<ScreenCapture>().files.push_back(std::move(file)); }
  static std::vector<std::filesystem::path> TakeRequests() {
    return std::exchange(World::Get<ScreenCapture>().files, {});
  }

 private:
  std::vector<std::filesystem::path> files;
};

}  // namespace qb

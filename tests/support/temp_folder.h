#pragma once

#include <filesystem>

#include "engine/platform/cipher.h"

namespace qb {

// An empty folder that goes, with all it holds, when this does.
class TempFolder {
 public:
  TempFolder() { std::filesystem::create_directories(path); }
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  const std::filesystem::path path = std::filesystem::temp_directory_path() / ("quellbrook-" + NewGuid());
};

}  // namespace qb

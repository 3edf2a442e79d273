/*
 * Dumps a target's seeds to disk, one binary file per name, and builds them only when a folder is
 * given; a repeated name overwrites the earlier file.
 */
#include "fuzz_support.h"

#include <filesystem>
#include <fstream>

namespace qb::fuzz {

void WriteSeedsIfAsked(const std::function<std::vector<std::pair<std::string, std::vector<uint8_t>>>()>& seeds) {
  const char* folder = std::getenv("QUELLBROOK_WRITE_SEEDS");
  if (!folder) return;
  std::filesystem::create_directories(folder);
  for (const auto& [name, bytes] : seeds()) {
    std::ofstream(std::filesystem::path(folder) / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // Ends the program before libFuzzer starts on any input.
  std::exit(0);
}

}  // namespace qb::fuzz

// Renders a score to a WAV file: synth INSTRUMENTS SCORE OUTPUT
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "synth/mixdown.h"
#include "synth/score.h"

namespace qb::synth {
namespace {

Score ReadFile(const std::string& path, Instruments& instruments) {
  std::ifstream text(path);
  if (!text) throw std::runtime_error("cannot read " + path);
  return ReadScore(text, path, instruments);
}

void Render(const std::string& instrumentsPath, const std::string& scorePath, const std::filesystem::path& output) {
  Instruments instruments;
  // Read first, for what it adds to `instruments`, which the score is then read with; the returned
  // score is dropped.
  ReadFile(instrumentsPath, instruments);
  const Channels channels = Mixdown(ReadFile(scorePath, instruments));

  // A bare file name has an empty parent, which cannot be created, so the path is made absolute
  // first.
  std::filesystem::create_directories(std::filesystem::absolute(output).parent_path());
  std::ofstream file(output, std::ios::binary);
  WriteWav(channels, file);
  // A stream that failed to open or to write stays failed, so this one test covers the earlier
  // steps too.
  if (!file.flush()) throw std::runtime_error("cannot write " + output.string());
}

}  // namespace
}  // namespace qb::synth

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: synth INSTRUMENTS SCORE OUTPUT\n";
    return 2;
  }
  try {
    qb::synth::Render(argv[1], argv[2], argv[3]);
  } catch (const std::exception& error) {
    std::cerr << "synth: " << error.what() << '\n';
    return 1;
  }
}

#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qb {

// A sound: a 16-bit WAV file under "audio". Loading reads only its header; a sound device fetches the samples.
struct AudioClip {
  // As for any resource; `Resources::Load<AudioClip>("Audio/Effects/STUN")` shares the result.
  static std::shared_ptr<AudioClip> Load(const std::string& path);
  static std::vector<std::shared_ptr<AudioClip>> LoadFolder(const std::string& folder);

  float Length() const { return static_cast<float>(frameCount) / static_cast<float>(sampleRate); }  // seconds
  std::vector<int16_t> ReadSamples() const;  // channels interleaved

  std::string name;  // the file's, without folder and extension
  int channels = 1;
  int sampleRate = 1;
  size_t frameCount = 0;
  std::filesystem::path file;
  std::streamoff samplesOffset = 0;
};

}  // namespace qb

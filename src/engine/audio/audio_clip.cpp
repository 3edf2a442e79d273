/*
 * Reads WAV files in two stages. `Load` checks the header and notes where the samples lie and how
 * many there are; `ReadSamples` opens the file again later and fetches them from that place. Files
 * that are damaged or in another format throw with the file's name, while a missing file gives
 * null.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/core.h>

#include <bit>
#include <fstream>
#include <stdexcept>

#include "engine/audio/mixer.h"
#include "engine/world/resources.h"

namespace qb {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV records are read as they lie in the file");

constexpr uint16_t PCM = 1;
constexpr uint16_t SAMPLE_BITS = 16;

struct Tag {
  bool Is(std::string_view name) const { return name == std::string_view(letters.data(), letters.size()); }
  std::array<char, 4> letters;
};

struct ChunkHeader {
  Tag tag;
  uint32_t size;
};

// The fields lie in the file's order and leave no padding, so the 16 bytes can be read straight
// into the record.
struct Format {
  uint16_t encoding, channels;
  uint32_t sampleRate, bytesPerSecond;
  uint16_t bytesPerFrame, sampleBits;
};

[[noreturn]] void Refuse(const AudioClip& clip, std::string_view reason) {
  throw std::runtime_error(fmt::format("{}: {}", clip.file.string(), reason));
}

template <class Record>
Record Read(std::istream& in, const AudioClip& clip) {
  Record record{};
  if (!in.read(reinterpret_cast<char*>(&record), sizeof record)) Refuse(clip, "is cut short");
  return record;
}

// Leaves the stream at the chunk's content, and gives the place where that ends.
std::streamoff FindChunk(std::istream& in, std::string_view tag, const AudioClip& clip) {
  // Ends without a match too: at the end of the file `Read` throws.
  while (true) {
    const auto header = Read<ChunkHeader>(in, clip);
    if (header.tag.Is(tag)) return in.tellg() + std::streamoff(header.size);
    // Chunks start at even places, so one of 5 bytes takes up 6.
    in.seekg(std::streamoff(header.size) + header.size % 2, std::ios::cur);
  }
}

void ReadHeader(AudioClip& clip) {
  std::ifstream in(clip.file, std::ios::binary);
  if (!Read<ChunkHeader>(in, clip).tag.Is("RIFF") || !Read<Tag>(in, clip).Is("WAVE")) Refuse(clip, "is no WAV file");

  const std::streamoff formatEnd = FindChunk(in, "fmt ", clip);
  const auto format = Read<Format>(in, clip);
  const bool isMonoOrStereo = format.channels == 1 || format.channels == 2;
  clip.channels = format.channels;
  clip.sampleRate = static_cast<int>(format.sampleRate);
  // A rate too large for an `int` turns negative and is refused here too; `Length` divides by it.
  if (format.encoding != PCM || format.sampleBits != SAMPLE_BITS || !isMonoOrStereo || clip.sampleRate <= 0) {
    Refuse(clip, "is not 16-bit mono or stereo");
  }

  // The format chunk may be longer than the record, so the search goes on from its stated end.
  const std::streamoff samplesEnd = FindChunk(in.seekg(formatEnd), "data", clip);
  clip.samplesOffset = in.tellg();
  // A frame holds one sample per channel: 88200 bytes of stereo are 88200 / 4 = 22050 frames.
  clip.frameCount = static_cast<size_t>(samplesEnd - clip.samplesOffset) / (sizeof(int16_t) * format.channels);
  // The size is only the header's claim, so it is held against the real end of the file.
  if (clip.frameCount == 0 || samplesEnd > in.seekg(0, std::ios::end).tellg()) Refuse(clip, "is cut short");
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  const auto file = Assets::Locate("audio/" + path + ".wav");
  if (!file) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->name = file->stem();
  clip->file = *file;
  ReadHeader(*clip);
  // Comes after the header is read, so the mixer gets a clip whose format and length are known.
  World::Get<Mixer>().Preload(clip);
  return clip;
}

std::vector<std::shared_ptr<AudioClip>> AudioClip::LoadFolder(const std::string& folder) {
  std::vector<std::shared_ptr<AudioClip>> clips;
  for (const std::string& name : Assets::List("audio/" + folder, ".wav")) {
    // Goes through `Resources` rather than `Load`, so that the clips are shared with those loaded
    // singly.
    clips.push_back(Resources::Load<AudioClip>(fmt::format("{}/{}", folder, name)));
  }
  return clips;
}

std::vector<int16_t> AudioClip::ReadSamples() const {
  std::vector<int16_t> samples(frameCount * static_cast<size_t>(channels));
  std::ifstream in(file, std::ios::binary);
  // A read that comes up short sets the stream's fail state, so the check below also catches a
  // file that has shrunk since loading.
  in.seekg(samplesOffset).read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * sizeof(int16_t));
  if (!in) Refuse(*this, "cannot be read");
  return samples;
}

}  // namespace qb

#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"

namespace qb {

// How one voice sounds at the moment.
struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  Vec3 direction{0};  // from the listener, in its own space, at most 1 long; zero is the middle
};

// The loudspeakers. Voices are named by numbers above 0; one that has ended is ignored.
class SoundDevice {
 public:
  // The system's default output; empty, with a line in the log, on a machine that has none.
  static std::unique_ptr<SoundDevice> Open();
  virtual ~SoundDevice() = default;

  virtual void Preload(const std::shared_ptr<AudioClip>& clip) = 0;
  virtual int Start(const std::shared_ptr<AudioClip>& clip, float from, const VoiceSettings& settings) = 0;
  virtual void Adjust(int voice, const VoiceSettings& settings) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetMuted(bool muted) = 0;
};

}  // namespace qb

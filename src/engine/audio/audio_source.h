#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/world/component.h"

namespace qb {

// Plays one clip at a time. It keeps time by the world's clock, so it behaves alike with and without a sound device.
// Hiding its node stops it.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(const std::string& clipPath, float range = 0);

  // Starts `clip` afresh, `from` seconds in. Does nothing without a clip or on a hidden node.
  void Play(float from = 0, float delay = 0);
  void Stop();
  bool IsPlaying() const { return playing != nullptr; }  // also during the delay
  float PlaybackTime() const { return time; }            // seconds into the clip

  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // 0 to 1
  float pitch = 1;   // 2 is an octave higher and twice as fast
  bool loop = false;
  // With a range the sound comes from the node, and fades to nothing at that distance from the listener; 60 suits a
  // unit. With 0 it is heard alike everywhere.
  float range = 0;

 protected:
  void OnDisable() override { Stop(); }

 private:
  friend class Mixer;

  void Advance(float seconds);

  std::shared_ptr<AudioClip> playing;
  float time = 0;
  float delayLeft = 0;
  int voice = 0;  // on the device; 0 while it has none
};

// The ears. Of the enabled listeners the one enabled last counts; while there is none, they stay where they were.
class AudioListener : public Component {
 protected:
  void OnEnable() override;
};

}  // namespace qb

#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"
#include "engine/world/world.h"

namespace qb {

// Moves the playing sources along and, once a frame, tells the sound device how they sound. The world is silent until
// it is given a device: `World::Get<Mixer>().SetDevice(SoundDevice::Open())`.
class Mixer : public System {
 public:
  void SetDevice(std::unique_ptr<SoundDevice> value) { device = std::move(value); }

  void BeginFrame() override;
  void Draw() override;
  void OnPause(bool paused) override;

 private:
  friend struct AudioClip;
  friend class AudioSource;
  friend class AudioListener;

  // Clips reach the device one in each frame: start-up waits for none, and they are there before they are wanted.
  void Preload(std::shared_ptr<AudioClip> clip) { preloads.push_back(std::move(clip)); }
  void Add(AudioSource& source);
  void Add(AudioListener& listener);
  void Silence(int voice);

  void FollowListener();
  VoiceSettings SettingsOf(const AudioSource& source) const;

  std::unique_ptr<SoundDevice> device;
  std::deque<std::shared_ptr<AudioClip>> preloads;
  std::vector<Ref<AudioSource>> sources;
  std::vector<Ref<AudioListener>> listeners;
  Vec3 earPosition{0};
  Quat earRotation{1, 0, 0, 0};
  double clock = Time::Uncapped();  // sound plays on through a long frame
};

}  // namespace qb

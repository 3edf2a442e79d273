/*
 * Keeps the playing time of a sound by its own count, apart from the device. `Play` registers the
 * source with the mixer, and `Advance` moves the time on until the clip ends or comes round.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/world/resources.h"

namespace qb {

AudioSource::AudioSource(const std::string& clipPath, float range)
    : clip(Resources::Load<AudioClip>(clipPath)), range(range) {}

void AudioSource::Play(float from, float delay) {
  // Comes before the checks, so a refused play still ends the old sound.
  Stop();
  if (!clip || !IsEnabled() || !GetNode().IsLive() || from >= clip->Length()) return;
  playing = clip;
  time = std::max(from, 0.0f);
  delayLeft = std::max(delay, 0.0f);
  World::Get<Mixer>().Add(*this);
}

void AudioSource::Stop() {
  if (voice != 0) World::Get<Mixer>().Silence(std::exchange(voice, 0));
  playing = nullptr;
  time = 0;
}

void AudioSource::Advance(float seconds) {
  // The delay is used up first: 0.5 seconds with 0.2 left to wait at pitch 2 move the time by 0.6.
  const float waited = std::min(seconds, delayLeft);
  delayLeft -= waited;
  time += (seconds - waited) * std::max(pitch, 0.0f);
  if (time < playing->Length()) return;
  if (loop) {
    time = std::fmod(time, playing->Length());
  } else {
    voice = 0;  // The device lags a little behind, so its voice is left to finish.
    Stop();
  }
}

void AudioListener::OnEnable() { World::Get<Mixer>().Add(*this); }

}  // namespace qb

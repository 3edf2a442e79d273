/*
 * Turns the playing sources into calls on the sound device. BeginFrame drops sources that have
 * ended and moves the rest along by the time elapsed, with or without a device; Draw then places
 * the ears, starts a voice for a source that has none and adjusts the others. Entries of both
 * lists can go empty between frames, so they are tested before use.
 */
#include "engine/audio/mixer.h"

namespace qb {
namespace {

// Within this share of its range a source has its full volume, and drifts to the middle as it comes closer.
constexpr float NEAR_SHARE = 0.3f;

// Taking the item out first keeps it listed once; the order matters for listeners, where the last
// one counts.
template <class T>
void MoveToBack(std::vector<Ref<T>>& list, T& item) {
  std::erase_if(list, [&](const Ref<T>& other) { return !other || other == &item; });
  list.emplace_back(item);
}

}  // namespace

void Mixer::Add(AudioSource& source) { MoveToBack(sources, source); }
void Mixer::Add(AudioListener& listener) { MoveToBack(listeners, listener); }

void Mixer::Silence(int voice) {
  if (device) device->Stop(voice);
}

void Mixer::BeginFrame() {
  const auto elapsed = static_cast<float>(Time::Uncapped() - std::exchange(clock, Time::Uncapped()));
  std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
  for (const auto& source : sources) source->Advance(elapsed);
}

void Mixer::Draw() {
  if (!device) return;
  FollowListener();
  for (const auto& source : sources) {
    // Checked again, since a source may have stopped since BeginFrame.
    if (!source || !source->IsPlaying() || source->delayLeft > 0) continue;
    if (source->voice != 0) {
      device->Adjust(source->voice, SettingsOf(*source));
    } else {
      source->voice = device->Start(source->playing, source->time, SettingsOf(*source));
    }
  }
  if (preloads.empty()) return;
  const auto clip = std::move(preloads.front());
  preloads.pop_front();
  device->Preload(clip);
}

void Mixer::OnPause(bool paused) {
  if (device) device->SetMuted(paused);
}

void Mixer::FollowListener() {
  std::erase_if(listeners, [](const Ref<AudioListener>& listener) { return !listener || !listener->IsLive(); });
  if (listeners.empty()) return;
  earPosition = listeners.back()->GetNode().Position();
  earRotation = listeners.back()->GetNode().Rotation();
}

VoiceSettings Mixer::SettingsOf(const AudioSource& source) const {
  VoiceSettings settings{Clamp(source.volume, 0.0f, 1.0f), std::max(source.pitch, 0.0f), source.loop};
  if (source.range <= 0) return settings;

  const Vec3 offset = glm::inverse(earRotation) * (source.GetNode().Position() - earPosition);
  const float near = source.range * NEAR_SHARE;
  const float distance = std::max(glm::length(offset), near);
  // With a range of 60, `near` is 18: at 39 away the gain is (60 - 39) / 42 = 0.5. At 9 away
  // `distance` is held at 18, so the gain is full and the direction only half as long.
  settings.gain *= std::max((source.range - distance) / (source.range - near), 0.0f);
  settings.direction = offset / distance;
  return settings;
}

}  // namespace qb

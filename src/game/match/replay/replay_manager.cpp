/*
 * Keeps the time base for recording and drives playback from a slider. StartRecode sets the clock
 * and wires the controls, so it must come before StartReplay, which fixes the length and shows
 * time 0. During playback each frame advances the slider and sends its value to the listeners of
 * OnReplayTimeChange. Moving the slider goes through SetCursor, which also chooses the button to
 * show at the end.
 */
#include "game/match/replay/replay_manager.h"

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/world/input.h"

namespace qb::Replay {
namespace {

std::string MinutesAndSeconds(float seconds) {
  return fmt::format("{:02}:{:02}", FloorToInt(seconds / 60), std::lround(std::fmod(seconds, 60.f)));
}

}  // namespace

void ReplayManager::OnCreate() {
  // The first instance stays; a later one destroys its own node.
  if (Singleton) return GetNode().Destroy();
  Singleton = this;
}

void ReplayManager::StartRecode() {
  isRecording = true;
  startTime = Time::Now();
  WireControls();
}

float ReplayManager::GetCurrentTime() const { return startTime ? Time::Now() - *startTime : 0; }

void ReplayManager::WireControls() {
  play->OnClick(*this, &ReplayManager::Play);
  pause->OnClick(*this, &ReplayManager::Pause);
  replay->OnClick(*this, &ReplayManager::ReplayReplay);
  slide->changed.Add(*this, &ReplayManager::SetCursor);

  pressSubscription = slide->Presses().down.Add(*this, [this](const ui::Touch&) {
    // Must be read before Pause, which clears isPlaying; the release handler resumes only what was
    // playing.
    wasPlaying = isPlaying;
    Pause();
  });
  releaseSubscription = slide->Presses().up.Add(*this, [this](const ui::Touch&) {
    if (wasPlaying) Play();
  });
  ui::HoverEvents& hovers = slide->ParentBox()->Hovers();
  hovers.enter.Add(*this, [this] { slide->Handle()->Scaled(1); });
  hovers.exit.Add(*this, [this] { slide->Handle()->Scaled(0); });
}

void ReplayManager::StartReplay() {
  // Taken first, since the slider's range and the timer text both use it.
  length = GetCurrentTime();
  replayCanvas->SetActive(true);
  isPlaying = false;
  slide->Range(0, length);
  OnReplayTimeChange(0);
  RefreshTimer();
  OnReplayStart();
}

void ReplayManager::OnFrame() {
  if (isPlaying) {
    slide->SetValue(slide->Value() + Time::Delta() * playSpeedRate);
    OnReplayTimeChange(slide->Value());
  }
  if (Input::WasPressed(Key::Space)) isPlaying ? Pause() : Play();
}

// Until StartReplay the length is 0, so the space key cannot set the map's icons moving in mid-match.
void ReplayManager::Play() {
  if (isPlaying || IsAtEnd()) return;
  isPlaying = true;
  Swap(*play, *pause);
}

void ReplayManager::Pause() {
  // The buttons are swapped only if playback was running, so a second Pause changes nothing.
  if (std::exchange(isPlaying, false)) Swap(*pause, *play);
}

void ReplayManager::ReplayReplay() {
  slide->SetValue(0);
  replayReplayAvailable = false;
  replay->SetActive(false);
  Play();
}

void ReplayManager::SetCursor(float value) {
  RefreshTimer();
  if (std::exchange(replayReplayAvailable, false)) Swap(*replay, *play);
  if (IsAtEnd()) {
    // Pause comes first because it may bring back the play button, which the swap below then
    // replaces with the replay button.
    Pause();
    replayReplayAvailable = true;
    Swap(*play, *replay);
  }
  OnReplayTimeChange(value);
}

void ReplayManager::Reset() {
  slide->Presses().down.Remove(pressSubscription);
  slide->Presses().up.Remove(releaseSubscription);
  slide->ParentBox()->Hovers() = {};
  OnReplayTimeChange.Clear();
  slide->SetValue(0);
}

float ReplayManager::GetSlideNormalizedValue() const { return slide->NormalizedValue(); }

void ReplayManager::RefreshTimer() {
  timestamp->SetText(MinutesAndSeconds(slide->Value()) + " / " + MinutesAndSeconds(length));
}

// Exact equality is meant: length is also the upper bound that StartReplay gave the slider.
bool ReplayManager::IsAtEnd() const { return slide->Value() == length; }

void ReplayManager::Swap(ui::Box& out, ui::Box& in) {
  in.SetActive(true);
  out.SetActive(false);
}

}  // namespace qb::Replay

/*
 * Plays one clip and hands its time to the controls whose stretches it reaches. Each stretch goes
 * from ahead to running to over, once per play, and `Stop` closes whatever is still running.
 */
#include "engine/anim/timeline.h"

#include "engine/base/guard.h"

namespace qb {

Timeline::Timeline(Clip clip) : playhead{std::make_shared<Clip>(std::move(clip))} {}

Timeline& Timeline::Control(TimeControl& control, float from, float to) {
  stretches.push_back({control, from, to});
  return *this;
}

void Timeline::Play() {
  if (std::exchange(isPlaying, true)) return;
  playhead.Seek(0);
  for (Stretch& stretch : stretches) stretch.phase = Phase::Ahead;
  MarkPoseStale();
  PoseUnlessCosmetic();
}

void Timeline::Stop() {
  // The flag falls before the controls are driven, which is how `Drive` knows to end open
  // stretches. It also makes a nested `Stop` return at once.
  if (!std::exchange(isPlaying, false) || IsBeingDestroyed()) return;
  playhead.Seek(1);
  MarkPoseStale();
  Pose();
  DriveControls();
  Contain([&] { onStopped(*this); }, "a timeline's stop");
}

void Timeline::OnDisable() { Stop(); }

void Timeline::Advance(float seconds) {
  if (!isPlaying) return;
  Run(playhead, seconds * speed);
  DriveControls();
  if (playhead.isAtEnd) Stop();
}

void Timeline::DriveControls() {
  for (Stretch& stretch : stretches) {
    if (stretch.control) Contain([&] { Drive(stretch); }, "a timeline's control");
  }
}

void Timeline::Drive(Stretch& stretch) const {
  // No early return after starting: a jump from 1.9 to 4 over the stretch 2 to 3 still gives
  // start, `SetTime(1)` and stop, all in one call.
  if (stretch.phase == Phase::Ahead && playhead.time >= stretch.from) {
    stretch.phase = Phase::Running;
    stretch.control->OnControlStart();
  }
  if (stretch.phase != Phase::Running) return;
  stretch.control->SetTime(std::min(playhead.time, stretch.to) - stretch.from);
  if (playhead.time >= stretch.to || !isPlaying) {
    stretch.phase = Phase::Over;
    stretch.control->OnControlStop();
  }
}

}  // namespace qb

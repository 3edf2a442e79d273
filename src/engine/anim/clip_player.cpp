/*
 * Moves one playhead through a clip and tells the base class whether there is anything to pose.
 * isPlaying governs time and isAtRest governs the pose, so a clip that has ended is neither
 * playing nor at rest, and holds its last pose until Stop.
 */
#include "engine/anim/clip_player.h"

namespace qb {

ClipPlayer::ClipPlayer(Clip clip, Start start) : ClipPlayer(std::make_shared<Clip>(std::move(clip)), start) {}
ClipPlayer::ClipPlayer(SharedClip clip, Start start) : playhead{std::move(clip)}, start(start) {}

void ClipPlayer::Play() {
  if (!isPlaying) Restart();
}

void ClipPlayer::Restart() {
  playhead.Seek(0);
  isPlaying = true;
  isAtRest = false;
  MarkPoseStale();
  if (IsLive()) PoseUnlessCosmetic();
}

void ClipPlayer::Play(Clip clip) {
  playhead.clip = std::make_shared<Clip>(std::move(clip));
  Restart();
}

void ClipPlayer::Stop() {
  isPlaying = false;
  if (std::exchange(isAtRest, true)) return;
  MarkPoseStale();
  Pose();
}

void ClipPlayer::OnEnable() {
  Animated::OnEnable();
  if (start == Start::WhenShown || isPlaying) Restart();
}

void ClipPlayer::OnDisable() {
  // A clip that has already ended is not stopped here, so hiding the node does not undo its last
  // pose.
  if (isPlaying && !IsBeingDestroyed()) Stop();
}

void ClipPlayer::Advance(float seconds) {
  if (!isPlaying) return;
  Run(playhead, seconds * speed);
  if (playhead.isAtEnd && !playhead.clip->Loops()) isPlaying = false;
}

std::span<const Playhead> ClipPlayer::Playheads() const { return {&playhead, isAtRest ? 0u : 1u}; }

}  // namespace qb

#include "engine/anim/playhead.h"

namespace qb {
namespace {

// Sixty steps of 1/60 s may add up to a hair under one second, and must still finish a clip of that length.
constexpr float END_TOLERANCE = 1e-4f;

}  // namespace

std::vector<const Clip::Cue*> Playhead::Advance(float seconds) {
  const float length = clip->Length();
  const bool loops = clip->Loops() && length > 0;
  if (isAtEnd && !loops) return {};

  const float from = time;
  const float to = from + std::max(seconds, 0.0f);
  isAtEnd = to >= length - (loops ? 0 : END_TOLERANCE);
  time = !isAtEnd ? to : loops ? std::fmod(to, length) : length;

  std::vector<const Clip::Cue*> passed;
  for (const Clip::Cue& cue : clip->Cues()) {
    if (cue.time >= from && (isAtEnd || cue.time < to)) passed.push_back(&cue);
  }
  for (const Clip::Cue& cue : clip->Cues()) {
    if (isAtEnd && loops && cue.time < time) passed.push_back(&cue);
  }
  return passed;
}

void Playhead::Seek(float share) {
  time = clip->Length() * (clip->Loops() ? Repeat(share, 1) : Clamp01(share));
  isAtEnd = false;
}

}  // namespace qb

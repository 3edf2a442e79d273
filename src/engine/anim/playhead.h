#pragma once

#include <vector>

#include "engine/anim/clip.h"

namespace qb {

// A place in a clip, and the clip's share in the pose.
struct Playhead {
  // Moves on, and gives the cues that it passed, in order.
  std::vector<const Clip::Cue*> Advance(float seconds);
  void Seek(float share);  // 0 is the start, 1 the end

  SharedClip clip;
  float time = 0;
  float weight = 1;
  bool isAtEnd = false;  // for a loop: it has just come round
};

}  // namespace qb

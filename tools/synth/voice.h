#pragma once

#include <vector>

#include "synth/score.h"

namespace qb::synth {

constexpr int SAMPLE_RATE = 44100;

using Samples = std::vector<float>;

// One tone of a note. Equal voices sound alike, so a tune needs to render each only once.
struct Voice {
  Tone tone;
  double pitch = 0;
  size_t heldSamples = 0;
  size_t take = 0;  // picks the noise

  auto operator<=>(const Voice&) const = default;
};

// From the voice's start to the end of its release. It begins and ends on zero, so it never clicks.
Samples RenderVoice(const Voice& voice);

}  // namespace qb::synth

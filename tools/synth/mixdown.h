#pragma once

#include <ostream>
#include <vector>

#include "synth/score.h"
#include "synth/voice.h"

namespace qb::synth {

using Channels = std::vector<Samples>;

// Plays a whole score, scaled to its peak. What rings on past the end of a loop is laid over the loop's beginning.
Channels Mixdown(const Score& score);

// Writes a 16-bit WAV file.
void WriteWav(const Channels& channels, std::ostream& file);

}  // namespace qb::synth

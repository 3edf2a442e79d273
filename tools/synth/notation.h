#pragma once

#include <span>
#include <string>
#include <vector>

#include "synth/score.h"

// The single words of a score. Each function throws std::runtime_error on a word that it cannot read.
namespace qb::synth {

using Words = std::span<const std::string>;

struct Chord {
  int root = 0;                // 0 is C, 11 is B
  std::vector<int> intervals;  // semitones above the root: first, third, fifth and perhaps seventh
};

double ParseNumber(const std::string& word);
int ParsePitch(const std::string& word);    // "C4", "F#5", "Bb2"
Chord ParseChord(const std::string& word);  // "C", "F#m", "G7", "Am7", "FM7", "Bdim"
bool IsWave(const std::string& word);
Wave ParseWave(const std::string& word);

// Applies one "name=value" word to a tone.
void ApplySetting(Tone& tone, const std::string& word);

// The pitches that one step of a bar sounds. Chord tones are placed in the octave from `lowest` upwards.
std::vector<int> StepPitches(const std::string& step, const Chord& chord, int lowest);

}  // namespace qb::synth

#pragma once

#include <istream>
#include <map>
#include <string>
#include <vector>

// The score language is described in assets/audio/README.md.
namespace qb::synth {

enum class Wave { Sine, Triangle, Saw, Square, Pulse, Noise };

// One oscillator with its envelope and filter. Times are in seconds, pitch changes in semitones.
struct Tone {
  Wave wave = Wave::Sine;
  double gain = 1;
  double ratio = 1;  // of the note's frequency
  double hz = 0;     // a fixed frequency in place of the note's
  double attack = 0.003;
  double decay = 0;    // time to fall by 1/e towards `sustain`; 0 holds the full level
  double sustain = 0;  // 0 to 1
  double release = 0.04;
  double bend = 0;  // starts this far off the note and settles within about `settle`
  double settle = 0.04;
  double slide = 0;  // travels this far during the note
  double vibrato = 0;
  double tremolo = 0;  // 0 to 1
  double rate = 5.5;   // of vibrato and tremolo, in Hz
  double fm = 0;       // depth of frequency modulation; it fades with the envelope
  double fmRatio = 1;
  double low = 0;  // low-, band- or high-pass corner in Hz; at most one is set
  double band = 0;
  double high = 0;
  double sweep = 0;  // octaves that the corner travels during the note
  double q = 0.8;

  auto operator<=>(const Tone&) const = default;
};

using Instrument = std::vector<Tone>;
using Instruments = std::map<std::string, Instrument>;

struct Note {
  Instrument tones;
  double start = 0;
  double length = 0;
  double pitch = 60;  // in semitones; 60 is middle C
  double gain = 1;
  double pan = 0;  // -1 left to 1 right
};

struct Score {
  std::vector<Note> notes;
  double loopLength = 0;  // 0 for a sound that plays once
  double peak = 0.7;      // the loudest sample of the result, 0 to 1
  double room = 0;        // amount of reverberation
  bool isStereo = false;
};

// Reads a score. It may use `instruments`, and adds those that it defines.
// Throws std::runtime_error, naming `fileName` and the line, on a mistake.
Score ReadScore(std::istream& text, const std::string& fileName, Instruments& instruments);

}  // namespace qb::synth

/*
 * Turns the single words of a score into numbers, pitches, chords, waves and tone settings. Fixed
 * tables hold the vocabulary, and lookups go through Find, which throws when a word is missing.
 * StepPitches sits on top: it sends chord degrees to ChordTone and note names to ParsePitch.
 * Nothing is remembered between calls.
 */
#include "synth/notation.h"

#include <charconv>
#include <stdexcept>

namespace qb::synth {
namespace {

constexpr int OCTAVE = 12;

const std::map<char, int> LETTERS = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};

// Each list needs at least three intervals, because ChordTone indexes the second and third without
// a check.
const std::map<std::string, std::vector<int>> CHORD_KINDS = {
    {"", {0, 4, 7}},       {"m", {0, 3, 7}},      {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}}, {"M7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}},
};

const std::map<std::string, Wave> WAVES = {
    {"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
    {"square", Wave::Square}, {"pulse", Wave::Pulse},       {"noise", Wave::Noise},
};

const std::map<std::string, double Tone::*> SETTINGS = {
    {"gain", &Tone::gain},       {"ratio", &Tone::ratio},     {"hz", &Tone::hz},           {"attack", &Tone::attack},
    {"decay", &Tone::decay},     {"sustain", &Tone::sustain}, {"release", &Tone::release}, {"bend", &Tone::bend},
    {"settle", &Tone::settle},   {"slide", &Tone::slide},     {"vibrato", &Tone::vibrato}, {"rate", &Tone::rate},
    {"tremolo", &Tone::tremolo}, {"fm", &Tone::fm},           {"fmratio", &Tone::fmRatio}, {"low", &Tone::low},
    {"band", &Tone::band},       {"high", &Tone::high},       {"sweep", &Tone::sweep},     {"q", &Tone::q},
};

// `key` may be only part of `word`; the message quotes the whole word. The result refers into
// `table`, so a caller with a local table must use the value before the table goes.
template <class Key, class Value>
const Value& Find(const std::map<Key, Value>& table, const Key& key, const std::string& word, const char* what) {
  const auto found = table.find(key);
  if (found == table.end()) throw std::runtime_error("\"" + word + "\" is not " + what);
  return found->second;
}

// Splits "F#m" into its semitone, 6, and the rest, "m".
std::pair<int, std::string> SplitLetter(const std::string& word) {
  const int letter = Find(LETTERS, word[0], word, "a note");
  // A one-letter word is fine here, since reading a string at its size yields a null character.
  // The semitone may leave 0 to 11: "Cb" gives -1 and "B#" gives 12.
  const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
  return {letter + accidental, word.substr(accidental == 0 ? 1 : 2)};
}

// The remainder of a negative number is negative in C++, hence the second addition. Semitone 0
// above 57: -57 % 12 is -9, plus 12 is 3, so the result is 60.
int FoldAbove(int semitone, int lowest) { return lowest + ((semitone - lowest) % OCTAVE + OCTAVE) % OCTAVE; }

// Only the root is folded into the octave; the interval is stacked on top and may leave it. For a
// G chord from 60, "10" gives 67 + 16 = 83.
int ChordTone(const std::string& degree, const Chord& chord, int lowest) {
  const std::map<std::string, int> intervals = {{"1", 0},
                                                {"3", chord.intervals[1]},
                                                {"5", chord.intervals[2]},
                                                {"8", OCTAVE},
                                                {"10", OCTAVE + chord.intervals[1]}};
  return FoldAbove(chord.root, lowest) + Find(intervals, degree, degree, "a chord tone");
}

}  // namespace

double ParseNumber(const std::string& word) {
  double value = 0;
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, value);
  // The whole word must be consumed, so "4x" fails although it starts with a number.
  if (result.ec != std::errc() || result.ptr != end) throw std::runtime_error("\"" + word + "\" is not a number");
  return value;
}

int ParsePitch(const std::string& word) {
  const auto [semitone, octave] = SplitLetter(word);
  // Octave 4 starts at 60: "C4" is 0 + 12 * 5, and "Bb2" is 10 + 12 * 3 = 46.
  return semitone + OCTAVE * (static_cast<int>(ParseNumber(octave)) + 1);
}

Chord ParseChord(const std::string& word) {
  const auto [root, kind] = SplitLetter(word);
  return {root, Find(CHORD_KINDS, kind, word, "a chord")};
}

bool IsWave(const std::string& word) { return WAVES.contains(word); }

Wave ParseWave(const std::string& word) { return Find(WAVES, word, word, "a wave"); }

void ApplySetting(Tone& tone, const std::string& word) {
  const size_t equals = word.find('=');
  const auto field = Find(SETTINGS, word.substr(0, equals), word, "a setting");
  // Without an equals sign, npos + 1 wraps to 0 and the whole word is parsed as the value, which
  // throws for every name in SETTINGS.
  const double value = ParseNumber(word.substr(equals + 1));
  // Gains multiply, so that turning an instrument down keeps the balance of its tones.
  tone.*field = field == &Tone::gain ? tone.gain * value : value;
}

std::vector<int> StepPitches(const std::string& step, const Chord& chord, int lowest) {
  if (step == "." || step == "-") return {};
  if (step == "x" || step == "o") return {lowest};
  if (step == "c") {
    std::vector<int> pitches;
    // Each chord tone is folded by itself, so the chord is inverted as needed to stay within one
    // octave of `lowest`.
    for (const int interval : chord.intervals) pitches.push_back(FoldAbove(chord.root + interval, lowest));
    return pitches;
  }
  if (step[0] >= '0' && step[0] <= '9') return {ChordTone(step, chord, lowest)};

  const size_t plus = step.find('+');
  if (plus == std::string::npos) return {ParsePitch(step)};
  // Whatever precedes the first plus must be a note name, so a degree or "c" can only come last.
  // With a C chord from 60, "C2+5" gives 67 and then 36.
  std::vector<int> pitches = StepPitches(step.substr(plus + 1), chord, lowest);
  pitches.push_back(ParsePitch(step.substr(0, plus)));
  return pitches;
}

}  // namespace qb::synth

/*
 * Reads a score line by line into a list of timed notes. ReadScore splits each line into words,
 * and ScoreReader acts on the first of them. Instruments, tracks and sections are stored by name
 * and must be defined before a line uses them. Only "at" and "play" lines produce notes, both
 * through AddStep. While a tune is played, `score.loopLength` doubles as the time at which the
 * next bar starts.
 */
#include "synth/score.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "synth/notation.h"

namespace qb::synth {
namespace {

constexpr int MIDDLE_C = 60;
constexpr int BEATS_PER_BAR = 4;
constexpr size_t FINEST_DIVISION = 48;  // a bar's step count divides this, which catches a dropped or doubled step
constexpr double SOFT_HIT_GAIN = 0.45;
constexpr double NOTE_GAP = 0.015;  // seconds of air between one note of a track and the next

using Bar = std::vector<std::string>;

struct Track {
  Instrument tones;
  double pan = 0;
  // Also the pitch of "x" and "o" steps, before `shift` is added.
  int lowest = MIDDLE_C;
  int shift = 0;
};

struct Section {
  std::vector<Chord> harmony;  // one chord for each bar
  std::map<std::string, std::vector<Bar>> bars;
};

std::vector<std::string> SplitWords(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  // A "#" starts a comment only at the beginning of a word, so "F#m" survives.
  for (std::string word; stream >> word && word[0] != '#';) words.push_back(word);
  return words;
}

const std::string& Word(Words words, size_t index) {
  if (index >= words.size()) throw std::runtime_error("the line ends too early");
  return words[index];
}

// The number of steps that the note at `index` lasts: its own and the holds that follow it.
int HeldSteps(const Bar& bar, size_t index) {
  // For the steps "C4 - - ." the count at index 0 is 3. Counting stops at the end of the bar, so a
  // hold at the start of the next bar does not lengthen the note.
  int steps = 1;
  while (index + steps < bar.size() && bar[index + steps] == "-") ++steps;
  return steps;
}

class ScoreReader {
 public:
  explicit ScoreReader(Instruments& known) : instruments(known) {}

  // `words` must not be empty. Commands are tested before track names, so a track that shares its
  // name with a command cannot be given bars.
  void ReadLine(Words words) {
    const std::string& command = words[0];
    const Words rest = words.subspan(1);
    if (command == "instrument")
      instrument = &(instruments[Word(rest, 0)] = {});
    else if (command == "tone")
      ReadTone(rest);
    else if (command == "peak")
      score.peak = ParseNumber(Word(rest, 0));
    else if (command == "room")
      score.room = ParseNumber(Word(rest, 0));
    else if (command == "loop")
      score.loopLength = ParseNumber(Word(rest, 0));
    else if (command == "at")
      ReadSound(rest);
    else if (command == "tempo")
      barLength = BEATS_PER_BAR * 60 / ParseNumber(Word(rest, 0));
    else if (command == "swing")
      swing = ParseNumber(Word(rest, 0));
    else if (command == "track")
      ReadTrack(rest);
    else if (command == "section")
      OpenSection(rest);
    else if (command == "harmony")
      ReadHarmony(rest);
    else if (command == "play")
      std::ranges::for_each(rest, [this](const auto& name) { Play(name); });
    else if (tracks.contains(command))
      ReadBars(command, rest);
    else
      throw std::runtime_error("\"" + command + "\" is neither a command nor a track");
  }

  Score score;

 private:
  // Returns a copy, so that settings on a track or sound leave the shared instrument alone. A wave
  // name comes first and stands for a single tone with default settings.
  Instrument FindInstrument(const std::string& name) const {
    if (IsWave(name)) return {Tone{.wave = ParseWave(name)}};
    if (!instruments.contains(name)) throw std::runtime_error("there is no instrument \"" + name + "\"");
    return instruments.at(name);
  }

  const Section& FindSection(const std::string& name) const {
    if (!sections.contains(name)) throw std::runtime_error("there is no section \"" + name + "\"");
    return sections.at(name);
  }

  Section& CurrentSection() const {
    if (!section) throw std::runtime_error("this line belongs in a section");
    return *section;
  }

  void ReadTone(Words words) {
    if (!instrument) throw std::runtime_error("a tone belongs in an instrument");
    // The tone joins the instrument opened last, even if other lines came between. Tracks that
    // already copied the instrument do not get it.
    Tone& tone = instrument->emplace_back(Tone{.wave = ParseWave(Word(words, 0))});
    for (const auto& setting : words.subspan(1)) ApplySetting(tone, setting);
  }

  // Settings and steps may be mixed. Notes are added after all words are read, so a setting also
  // affects the steps before it. "at 0.5 0.1 sine C5 - E5" plays C5 at 0.5 for 0.2 seconds and E5
  // at 0.7 for 0.1.
  void ReadSound(Words words) {
    const double start = ParseNumber(Word(words, 0));
    const double stepLength = ParseNumber(Word(words, 1));
    Instrument tones = FindInstrument(Word(words, 2));
    Bar steps;
    for (const auto& word : words.subspan(3)) {
      if (word.find('=') == std::string::npos)
        steps.push_back(word);
      else
        std::ranges::for_each(tones, [&](Tone& tone) { ApplySetting(tone, word); });
    }
    if (steps.empty()) steps = {"x"};
    for (size_t i = 0; i < steps.size(); ++i) {
      AddStep({.tones = tones}, steps[i], ParseChord("C"), start + stepLength * double(i),
              stepLength * HeldSteps(steps, i));
    }
  }

  void ReadTrack(Words words) {
    // Defining a track again resets it, but notes already played keep their own copy of the old
    // tones.
    Track& track = tracks[Word(words, 0)] = {.tones = FindInstrument(Word(words, 1))};
    for (const auto& word : words.subspan(2)) {
      const std::string value = word.substr(word.find('=') + 1);
      if (word.starts_with("pan="))
        track.pan = ParseNumber(value);
      else if (word.starts_with("from="))
        track.lowest = ParsePitch(value);
      else if (word.starts_with("shift="))
        track.shift = static_cast<int>(ParseNumber(value));
      else
        std::ranges::for_each(track.tones, [&](Tone& tone) { ApplySetting(tone, word); });
    }
    score.isStereo = true;
  }

  void OpenSection(Words words) {
    // The model is copied, so later changes to either section do not reach the other.
    const Section model = words.size() > 1 && words[1] == "like" ? FindSection(Word(words, 2)) : Section{};
    section = &(sections[Word(words, 0)] = model);
    // Without this, a track that ended the previous section would add to its inherited bars
    // instead of replacing them.
    lastTrack.clear();
  }

  void ReadHarmony(Words words) {
    std::vector<Chord>& harmony = CurrentSection().harmony = {};
    for (const auto& word : words) harmony.push_back(ParseChord(word));
  }

  // Lines of one track that follow each other are joined; the first replaces what the section inherited.
  void ReadBars(const std::string& track, Words words) {
    std::vector<Bar>& bars = CurrentSection().bars[track];
    // Only adjacent lines join: after lines for tracks a, b and a again, the first line of a is
    // lost.
    if (track != lastTrack) bars.clear();
    lastTrack = track;
    // Each line opens a new bar, so a line break separates bars just as "|" does.
    bars.emplace_back();
    for (const auto& word : words) {
      if (word == "|")
        bars.emplace_back();
      else
        bars.back().push_back(word);
      if (word != "|") StepPitches(word, ParseChord("C"), MIDDLE_C);  // reports a bad step on its own line
    }
    // The empty test must come first, because a remainder by zero is undefined. Sizes such as 3, 8
    // and 16 pass; 5 and 7 do not.
    const auto isUneven = [](const Bar& bar) { return bar.empty() || FINEST_DIVISION % bar.size() != 0; };
    if (std::ranges::any_of(bars, isUneven)) throw std::runtime_error("a bar has an uneven number of steps");
  }

  // Appends a section to the tune. A track with fewer bars than the harmony repeats.
  void Play(const std::string& name) {
    const Section& played = FindSection(name);
    // The harmony sets the section's length: without chords it plays nothing and takes no time.
    // The remainder below is defined because ReadBars leaves at least one bar in every track it
    // touches.
    for (size_t i = 0; i < played.harmony.size(); ++i) {
      for (const auto& [track, bars] : played.bars) PlayBar(tracks.at(track), bars[i % bars.size()], played.harmony[i]);
      score.loopLength += barLength;
    }
  }

  void PlayBar(const Track& track, const Bar& bar, const Chord& chord) {
    const auto timeOf = [&](size_t step) {
      const double beat = double(BEATS_PER_BAR * step) / double(bar.size());
      // Lateness is zero on the beat and greatest halfway between beats. With eight steps, a swing
      // of 0.2 and a two-second bar, step 1 moves from beat 0.5 to 0.6, from 0.25 to 0.3 seconds.
      const double lateness = swing * (0.5 - std::abs(beat - std::floor(beat) - 0.5));
      return score.loopLength + (beat + lateness) * barLength / BEATS_PER_BAR;
    };
    for (size_t i = 0; i < bar.size(); ++i) {
      // The length is the distance between two swung times, so a note still ends just before the
      // next step. The end may be step bar.size(), which is the start of the next bar.
      AddStep(track, bar[i], chord, timeOf(i), timeOf(i + HeldSteps(bar, i)) - timeOf(i) - NOTE_GAP);
    }
  }

  void AddStep(const Track& track, const std::string& step, const Chord& chord, double start, double length) {
    // Rests and holds yield no pitches and so add no note; a chord adds one note for each pitch.
    for (const int pitch : StepPitches(step, chord, track.lowest)) {
      score.notes.push_back(
          {track.tones, start, length, double(pitch + track.shift), step == "o" ? SOFT_HIT_GAIN : 1, track.pan});
    }
  }

  // The caller's map, which must outlive the reader. Definitions stay in it for later scores read
  // with the same map.
  Instruments& instruments;
  std::map<std::string, Track> tracks;
  std::map<std::string, Section> sections;
  // This pointer and the next stay valid while their maps grow, because std::map does not move its
  // elements.
  Instrument* instrument = nullptr;  // the one being defined
  Section* section = nullptr;        // the one being written
  std::string lastTrack;
  // Four beats at a tempo of 120, used until a "tempo" line.
  double barLength = 2;
  double swing = 0;
};

}  // namespace

Score ReadScore(std::istream& text, const std::string& fileName, Instruments& instruments) {
  ScoreReader reader(instruments);
  int lineNumber = 1;
  for (std::string line; std::getline(text, line); ++lineNumber) {
    try {
      // Blank and comment lines are skipped but still counted, which keeps the reported line
      // number right.
      if (const auto words = SplitWords(line); !words.empty()) reader.ReadLine(words);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fileName + ":" + std::to_string(lineNumber) + ": " + error.what());
    }
  }
  return reader.score;
}

}  // namespace qb::synth

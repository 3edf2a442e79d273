/*
 * Mixes a score into one or two channels of samples and writes them as 16-bit PCM. Mixdown plays
 * the notes, adds the room, then either folds what overhangs a loop back onto its start or trims
 * the tail, and scales the result to the score's peak. The room comes before the folding, so that
 * its echoes carry across the loop's seam.
 */
#include "synth/mixdown.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace qb::synth {
namespace {

// The room: parallel echoes of unrelated lengths (in samples), then smeared. Each channel's are a little longer.
constexpr std::array<size_t, 6> ECHO_DELAYS = {1117, 1277, 1361, 1493, 1607, 1789};
constexpr std::array<size_t, 3> SMEAR_DELAYS = {557, 347, 223};
constexpr size_t CHANNEL_SPREAD = 29;
constexpr float ECHO_FEEDBACK = 0.76f;
constexpr float ECHO_DULLING = 0.35f;
constexpr float SMEAR_FEEDBACK = 0.5f;
constexpr float ROOM_BASS_CUT = 0.03f;  // keeps what lies below about 200 Hz out of the room
// One second of extra samples for the echoes to ring out in.
constexpr size_t ROOM_TAIL = SAMPLE_RATE;

constexpr size_t NOISE_TAKES = 7;  // enough that repeated drum hits do not sound alike

constexpr float SILENCE = 0.002f;  // of the peak
constexpr size_t END_FADE = SAMPLE_RATE / 200;

size_t ToSamples(double seconds) { return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE)); }

void AddAt(Samples& target, size_t start, const Samples& source, float gain) {
  // The target only ever grows, so notes may come in any order and overlap.
  target.resize(std::max(target.size(), start + source.size()));
  for (size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

Channels PlayNotes(const Score& score) {
  Channels channels(score.isStereo ? 2 : 1);
  std::map<Voice, Samples> rendered;
  size_t noiseCount = 0;
  for (const Note& note : score.notes) {
    for (const Tone& tone : note.tones) {
      // Equal voices are rendered once and shared. Noise tones also take a number from 0 to 6 in
      // turn, so the eighth has the first one's number again.
      const Voice voice{tone, note.pitch, ToSamples(note.length),
                        tone.wave == Wave::Noise ? noiseCount++ % NOISE_TAKES : 0};
      Samples& samples = rendered[voice];
      if (samples.empty()) samples = RenderVoice(voice);
      // The squares of the two gains add up to 2 wherever the note lies, which keeps its loudness
      // even: a pan of 0.5 gives 0.71 on the left and 1.22 on the right.
      AddAt(channels[0], ToSamples(note.start), samples, float(note.gain * std::sqrt(1 - note.pan)));
      if (score.isStereo)
        AddAt(channels[1], ToSamples(note.start), samples, float(note.gain * std::sqrt(1 + note.pan)));
    }
  }
  return channels;
}

Samples Echo(const Samples& dry, size_t delay) {
  Samples wet(dry.size());
  float dulled = 0;
  float bass = 0;
  for (size_t i = delay; i < dry.size(); ++i) {
    // `bass` follows the slow part of the input, which is then taken out. `dulled` smooths what is
    // fed back, so each round of the echo loses treble as well as level.
    bass += (dry[i - delay] - bass) * ROOM_BASS_CUT;
    dulled = std::lerp(wet[i - delay], dulled, ECHO_DULLING);
    wet[i] = dry[i - delay] - bass + dulled * ECHO_FEEDBACK;
  }
  return wet;
}

Samples Smear(const Samples& dry, size_t delay) {
  Samples wet(dry.size());
  // A lone 1 comes out as -0.5 at once, 0.75 one delay later, then 0.375, halving from there.
  // Starting at `delay` loses nothing, as the echoes fed in are silent for longer than that.
  for (size_t i = delay; i < dry.size(); ++i) wet[i] = dry[i - delay] + (wet[i - delay] - dry[i]) * SMEAR_FEEDBACK;
  return wet;
}

void AddRoom(Samples& samples, float amount, size_t spread) {
  // Echo and Smear return as many samples as they get, so the tail has to be there first.
  samples.resize(samples.size() + ROOM_TAIL);
  Samples wet;
  for (const size_t delay : ECHO_DELAYS) AddAt(wet, 0, Echo(samples, delay + spread), 1.0f / ECHO_DELAYS.size());
  for (const size_t delay : SMEAR_DELAYS) wet = Smear(wet, delay + spread);
  AddAt(samples, 0, wet, amount);
}

void WrapAround(Samples& samples, size_t length) {
  // With a length of 100, sample 250 is added to sample 50. The target always lies in the part
  // that is kept.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

float PeakOf(const Channels& channels) {
  float peak = 0;
  for (const Samples& samples : channels) {
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

// A source stays busy until its clip ends, so an inaudible tail is worth cutting.
void TrimTail(Samples& samples, float floor) {
  while (!samples.empty() && std::abs(samples.back()) < floor) samples.pop_back();
  // The very last sample is multiplied by 0 and the gain rises backwards from there over 5 ms, so
  // the cut does not click.
  for (size_t i = 0; i < std::min(END_FADE, samples.size()); ++i)
    samples[samples.size() - 1 - i] *= float(i) / END_FADE;
}

void Put(std::ostream& file, size_t value, int byteCount) {
  // Lowest byte first, as WAV wants it: 1 in four bytes is 1, 0, 0, 0.
  for (int i = 0; i < byteCount; ++i) file.put(static_cast<char>(value >> (8 * i)));
}

}  // namespace

Channels Mixdown(const Score& score) {
  Channels channels = PlayNotes(score);
  for (size_t i = 0; i < channels.size(); ++i) {
    // The second channel's delays are 29 samples longer, 1146 instead of 1117, so the room differs
    // between the sides.
    if (score.room > 0) AddRoom(channels[i], float(score.room), i * CHANNEL_SPREAD);
    if (score.loopLength > 0)
      WrapAround(channels[i], ToSamples(score.loopLength));
    else
      TrimTail(channels[i], PeakOf(channels) * SILENCE);
  }

  const float peak = PeakOf(channels);
  // Silence has no peak to scale by, and the division below would be by zero.
  if (peak <= 0) throw std::runtime_error("the score is silent");
  // One factor for all channels keeps the balance between them.
  for (Samples& samples : channels) {
    for (float& sample : samples) sample *= float(score.peak) / peak;
  }
  return channels;
}

void WriteWav(const Channels& channels, std::ostream& file) {
  // The header bytes that follow the size field: 4 for "WAVE", 24 for the format chunk and 8 for
  // the head of the data chunk.
  constexpr size_t HEADER_REST = 36;
  constexpr size_t FORMAT_SIZE = 16;
  constexpr size_t PCM = 1;
  constexpr size_t SAMPLE_BYTES = 2;
  const size_t frameBytes = channels.size() * SAMPLE_BYTES;
  const size_t frames = channels[0].size();

  Put(file << "RIFF", HEADER_REST + frames * frameBytes, 4);
  Put(file << "WAVEfmt ", FORMAT_SIZE, 4);
  Put(file, PCM, 2);
  Put(file, channels.size(), 2);
  Put(file, SAMPLE_RATE, 4);
  Put(file, SAMPLE_RATE * frameBytes, 4);
  Put(file, frameBytes, 2);
  Put(file, SAMPLE_BYTES * 8, 2);
  Put(file << "data", frames * frameBytes, 4);
  std::string data;
  for (size_t i = 0; i < frames; ++i) {
    for (const Samples& samples : channels) {
      // Without the clamp, a sample beyond 1 would not fit into 16 bits.
      const auto value = static_cast<int16_t>(std::clamp(samples.at(i), -1.0f, 1.0f) * INT16_MAX);
      data += static_cast<char>(value);
      data += static_cast<char>(value >> 8);
    }
  }
  file << data;
}

}  // namespace qb::synth

/*
 * Renders one tone as samples: an oscillator feeds a filter, and an envelope shapes the result.
 * RenderVoice works out pitch, level and modulation anew for each sample; only the phase, the
 * filter's state and the noise generator carry over. All three are local to the call, so equal
 * voices give equal samples.
 */
#include "synth/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace qb::synth {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double CONCERT_A_PITCH = 69;
constexpr double CONCERT_A_HZ = 440;
// Stays below half the sample rate, where the filter's tangent would blow up. It also keeps an
// oscillator's step under 0.5, so the two rounded zones in Saw cannot overlap.
constexpr double HIGHEST_HZ = 0.45 * SAMPLE_RATE;
constexpr double PULSE_WIDTH = 0.25;

double Fraction(double value) { return value - std::floor(value); }

// A saw whose jump is rounded off over one sample on each side, which keeps high notes from aliasing.
double Saw(double phase, double step) {
  const double ramp = 2 * phase - 1;
  // Both corrections bring the wave to zero at the jump: -1 + 1 just after it and 1 - 1 just
  // before.
  if (phase < step) return ramp + std::pow(1 - phase / step, 2);
  if (phase > 1 - step) return ramp - std::pow(1 + (phase - 1) / step, 2);
  return ramp;
}

double Oscillate(Wave wave, double phase, double step, std::minstd_rand& noise) {
  switch (wave) {
    case Wave::Sine: return std::sin(TURN * phase);
    // The shift by 0.75 makes the triangle start at zero and rise, like the sine.
    case Wave::Triangle: return 4 * std::abs(Fraction(phase + 0.75) - 0.5) - 1;
    case Wave::Saw: return Saw(phase, step);
    case Wave::Square: return Saw(phase, step) - Saw(Fraction(phase + 0.5), step);
    // Subtracting a shifted saw cancels the ramps and leaves two levels: 1.5 for a quarter of the
    // turn and -0.5 for the rest, which averages zero.
    case Wave::Pulse: return Saw(phase, step) - Saw(Fraction(phase + PULSE_WIDTH), step);
    case Wave::Noise: return 2 * double(noise()) / std::minstd_rand::max() - 1;
  }
  return 0;
}

double Envelope(const Tone& tone, double time, double length) {
  const double rise = std::min(time / tone.attack, 1.0);
  const double fall = tone.decay > 0 ? std::lerp(tone.sustain, 1.0, std::exp(-time / tone.decay)) : 1;
  // Stays 1 until the note ends, then falls to 0 over the release. As a factor beside the others,
  // it causes no jump when a note ends during its attack or decay.
  const double left = std::clamp(1 - (time - length) / tone.release, 0.0, 1.0);
  return rise * fall * left * left;
}

// A state-variable filter; this form stays stable while its corner moves.
class Filter {
 public:
  // Call once for each sample, in order, since each call advances the state.
  double Apply(const Tone& tone, double input, double progress) {
    const double corner = std::max({tone.low, tone.band, tone.high});
    if (corner <= 0) return input;
    const double hz = std::min(corner * std::exp2(tone.sweep * progress), HIGHEST_HZ);
    const double gain = std::tan(std::numbers::pi * hz / SAMPLE_RATE);
    const double damping = 1 / tone.q;
    const double high = (input - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
    const double band = gain * high + bandState;
    const double low = gain * band + lowState;
    bandState = gain * high + band;
    lowState = gain * band + low;
    // A band-pass peaks at a gain of `q`; the damping brings that back to 1.
    return tone.low > 0 ? low : tone.band > 0 ? band * damping : high;
  }

 private:
  double bandState = 0;
  double lowState = 0;
};

}  // namespace

Samples RenderVoice(const Voice& voice) {
  const Tone& tone = voice.tone;
  const double length = double(voice.heldSamples) / SAMPLE_RATE;
  const double noteHz = CONCERT_A_HZ * std::exp2((voice.pitch - CONCERT_A_PITCH) / 12);
  const double baseHz = tone.hz > 0 ? tone.hz : noteHz * tone.ratio;
  // The generator turns a seed of 0 into 1, so without the addition takes 0 and 1 would sound the
  // same.
  std::minstd_rand noise(voice.take + 1);
  Filter filter;
  double phase = 0;

  Samples samples(static_cast<size_t>((length + tone.release) * SAMPLE_RATE));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double time = double(i) / SAMPLE_RATE;
    const double progress = std::min(time / length, 1.0);
    const double wobble = std::sin(TURN * tone.rate * time);
    const double offset = tone.bend * std::exp(-time / tone.settle) + tone.slide * progress + tone.vibrato * wobble;
    const double step = std::min(baseHz * std::exp2(offset / 12), HIGHEST_HZ) / SAMPLE_RATE;
    const double level = Envelope(tone, time, length);
    // Dividing by TURN converts a depth in radians into turns, the unit of `phase`.
    const double modulation = tone.fm * level * std::sin(TURN * phase * tone.fmRatio) / TURN;
    const double value = filter.Apply(tone, Oscillate(tone.wave, Fraction(phase + modulation), step, noise), progress);
    samples[i] = float(value * level * tone.gain * (1 - tone.tremolo * (wobble + 1) / 2));
    // Not wrapped to one turn, because with a fractional `fmRatio` the modulator would jump at
    // each wrap.
    phase += step;
  }
  return samples;
}

}  // namespace qb::synth

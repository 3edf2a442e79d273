/*
 * Scrambles a stepping 64-bit state into numbers and narrows them to ranges; the free functions
 * share one stream, so the order of calls decides who gets which number.
 */
#include "engine/base/random.h"

namespace qb {

uint64_t RandomStream::Next() {
  uint64_t z = state += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

int RandomStream::Range(int low, int high) {
  if (high <= low) return low;
  // Subtracted in 64 bits, as a range wider than INT_MAX would overflow an int.
  const auto span = static_cast<uint64_t>(int64_t{high} - low);
  return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

float RandomStream::Range(float from, float to) { return from + (to - from) * Value(); }

// 24 bits fit a float exactly, so the largest result stays just below 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

namespace Random {
namespace {

RandomStream stream;
std::function<int(int, int, int)> activeScript;

}  // namespace

void Seed(uint64_t seed) {
  stream = RandomStream(seed);
  activeScript = nullptr;
}

int Range(int low, int high) {
  // Drawn even when a script decides, so the stream advances the same either way.
  const int drawn = stream.Range(low, high);
  return activeScript ? activeScript(low, high, drawn) : drawn;
}

float Range(float from, float to) { return stream.Range(from, to); }

float Value() { return stream.Value(); }

void Script(std::function<int(int, int, int)> script) { activeScript = std::move(script); }

}  // namespace Random
}  // namespace qb

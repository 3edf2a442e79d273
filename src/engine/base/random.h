#pragma once

#include <cstdint>
#include <functional>

namespace qb {

// A small generator (SplitMix64) that gives the same numbers on every platform. Whatever is only for show keeps
// a stream of its own, so that a match runs the same with and without a screen.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : state(seed) {}

  int Range(int low, int high);       // low..high-1; `low` when that is empty
  float Range(float from, float to);  // bounds in either order
  float Value();                      // 0..1

 private:
  uint64_t Next();

  uint64_t state;
};

// The stream that play draws from: one seed gives one match.
namespace Random {

void Seed(uint64_t seed);
int Range(int low, int high);
float Range(float from, float to);
float Value();

// Lets a test decide whole-number draws. The script gets the bounds and the stream's own draw, and returns the draw
// to use. Seeding removes it.
void Script(std::function<int(int low, int high, int drawn)> script);

}  // namespace Random
}  // namespace qb

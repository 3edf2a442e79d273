#pragma once

#include <chrono>

namespace qb {

// Lays frames on an even beat. It only reckons: the caller reads the clock and does the sleeping.
class FramePacer {
 public:
  using Moment = std::chrono::steady_clock::time_point;

  struct Frame {
    Moment start;
    float seconds;  // Since the start of the one before.
  };

  explicit FramePacer(Moment now) : start(now) {}

  // To be called when a frame's work is done. While the beat is kept, every frame lasts exactly one period, so that it
  // holds the same number of physics steps; a frame that runs well over starts a new beat instead of a race to catch
  // up.
  Frame Next(Moment now, int framesPerSecond);

  // Whether there is time for what is only a nicety. It follows the last second or so, and is slow to come back.
  bool HasTimeToSpare() const { return hasTimeToSpare; }

 private:
  Moment start;
  float load = 0;  // The smoothed share of a period that the work takes.
  bool hasTimeToSpare = true;
};

}  // namespace qb

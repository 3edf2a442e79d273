#include "app/frame_pacer.h"

#include "engine/base/math.h"

namespace qb {
namespace {

using Span = std::chrono::duration<float>;

constexpr float TOLERATED_LATENESS = 0.5f;  // Of a period.
constexpr float HEAVIEST_LOAD = 2;          // So that one long frame, such as loading a scene, counts for little.
constexpr float LOAD_SMOOTHING = 0.03f;
constexpr float BUSY_LOAD = 0.95f;
constexpr float IDLE_LOAD = 0.35f;

}  // namespace

FramePacer::Frame FramePacer::Next(Moment now, int framesPerSecond) {
  const float period = 1.0f / static_cast<float>(framesPerSecond);
  const float worked = Span(now - start).count();
  load = Lerp(load, std::min(worked / period, HEAVIEST_LOAD), LOAD_SMOOTHING);
  hasTimeToSpare = load < (hasTimeToSpare ? BUSY_LOAD : IDLE_LOAD);

  const bool keepsBeat = worked <= period * (1 + TOLERATED_LATENESS);
  start = keepsBeat ? start + std::chrono::round<Moment::duration>(Span(period)) : now;
  return {start, keepsBeat ? period : worked};
}

}  // namespace qb

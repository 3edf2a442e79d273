/*
 * Makes the kit's motions as functions that turn elapsed seconds into a ui::Look of scale, offset,
 * turn and tint. The closures copy their settings and keep no state, so a look depends on the time
 * alone and one motion can be restarted by starting its clock again.
 */
#include "scenes/kit/motion.h"

#include "engine/anim/ease.h"

namespace qb {
namespace {

constexpr float ENTRANCE_SECONDS = 0.26f;
// Shorter than the movement, so a widget is fully opaque about a third of the way through its
// entrance.
constexpr float ENTRANCE_FADE_SECONDS = 0.09f;
constexpr float POP_START_SCALE = 0.72f;
constexpr float WIGGLE_PERIOD = 2.4f;
constexpr float WIGGLE_SECONDS = 0.6f;
constexpr float WIGGLE_SWING_SECONDS = 0.2f;
constexpr float WIGGLE_DEGREES = 12;

float Wave(float seconds, float period) { return std::sin(seconds / period * 2 * PI); }
float Arrival(float seconds) { return Eased(Ease::OutBack, seconds / ENTRANCE_SECONDS); }
// Until a delay has passed the time is negative, and Clamp01 then holds the widget fully clear.
Color Fading(float seconds, float length) { return colors::WHITE.WithAlpha(Clamp01(seconds / length)); }

}  // namespace

ui::Flourish PopIn(float delay) {
  return [delay](float seconds) {
    // OutBack runs past 1 before it settles and std::lerp extrapolates, so the widget grows
    // slightly beyond full size and comes back.
    return ui::Look{.scale = std::lerp(POP_START_SCALE, 1.f, Arrival(seconds - delay)),
                    .tint = Fading(seconds - delay, ENTRANCE_FADE_SECONDS)};
  };
}

ui::Flourish FadeIn(float length) {
  return [length](float seconds) { return ui::Look{.tint = Fading(seconds, length)}; };
}

ui::Flourish SlideIn(Vec2 from, float delay) {
  return [from, delay](float seconds) {
    return ui::Look{.offset = from * (1 - Eased(Ease::OutCubic, (seconds - delay) / ENTRANCE_SECONDS)),
                    .tint = Fading(seconds - delay, ENTRANCE_FADE_SECONDS)};
  };
}

ui::Flourish Pulse(float amount, float period) {
  return [amount, period](float seconds) { return ui::Look{.scale = 1 + amount * Wave(seconds, period)}; };
}

ui::Flourish Bob(float height, float period, float delay) {
  // The delay only shifts the phase: the widget is already moving before it has passed, so
  // neighbours with different delays bob out of step.
  return [=](float seconds) { return ui::Look{.offset = {0, height * Wave(seconds - delay, period)}}; };
}

ui::Flourish Spin(float degreesPerSecond) {
  return [degreesPerSecond](float seconds) { return ui::Look{.turn = degreesPerSecond * seconds}; };
}

ui::Flourish Wiggle() {
  return [](float seconds) {
    const float phase = Repeat(seconds, WIGGLE_PERIOD);
    // The swing starts at up to 12 degrees and dies away over 0.6 seconds, which is three swings
    // of 0.2; then the widget rests for the other 1.8 seconds of the period. At 0.05 seconds the
    // turn is 12 * (1 - 0.05 / 0.6) * 1 = 11 degrees.
    return ui::Look{.turn = WIGGLE_DEGREES * Clamp01(1 - phase / WIGGLE_SECONDS) * Wave(phase, WIGGLE_SWING_SECONDS)};
  };
}

ui::Flourish Blink() {
  // Shown for the first half of each second and clear for the second half; since a wave of 0
  // counts as shown, it starts visible.
  return [](float seconds) { return ui::Look{.tint = Wave(seconds, 1) >= 0 ? colors::WHITE : colors::CLEAR}; };
}

}  // namespace qb

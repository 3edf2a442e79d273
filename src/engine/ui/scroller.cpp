/*
 * Moves a position along a row of items, either with the finger or by a timed glide, never both.
 * `BeginDrag` drops the glide, `EndDrag` chooses an item from the position and the speed and
 * starts a new one, and `OnFrame` plays it out and raises `selected`. Every change of position
 * passes through `MoveTo`, which tells the listeners.
 */
#include "engine/ui/scroller.h"

#include "engine/anim/ease.h"
#include "engine/world/world.h"

namespace qb::ui {
namespace {

constexpr float AWAY_DISTANCE = 0.15f;
constexpr float OVERSTRETCH = 0.3f;     // The share of a drag that counts beyond an end.
constexpr float SPEED_TRACKING = 20;    // How quickly the speed follows the finger, for each second.
constexpr float FLICK_SECONDS = 0.22f;  // A flick carries as far as its speed would in this time.
constexpr float SNAP_SECONDS = 0.28f;
constexpr float SNAP_SECONDS_PER_ITEM = 0.08f;

}  // namespace

Scroller::Scroller() {
  DragEvents& events = Drags();
  events.begin.Add(*this, &Scroller::BeginDrag);
  events.move.Add(*this, &Scroller::Drag);
  events.end.Add(*this, &Scroller::EndDrag);
  events.wheel.Add([this](float notches) {
    // Counts from where a glide is heading, so quick notches add up: during a glide from 2 to 3,
    // the next one leads to 4.
    const int from = RoundToInt(glide ? glide->target : scrollPosition);
    if (!dragger && notches != 0) ScrollTo(from + (notches > 0 ? -1 : 1), SNAP_SECONDS);
  });
}

Scroller& Scroller::ItemWidth(float units) {
  itemWidth = units;
  return *this;
}

void Scroller::JumpTo(int index) {
  glide.reset();
  dragger.reset();
  // Departing from the target itself keeps `movedAway` silent for a jump.
  departure = static_cast<float>(Held(index));
  MoveTo(departure);
  if (totalCount > 0) selected(Held(index));
}

void Scroller::ScrollTo(int index, float seconds) {
  dragger.reset();
  departure = scrollPosition;
  GlideTo(index, seconds);
}

void Scroller::GlideTo(int index, float seconds) {
  glideStart = scrollPosition;
  glide = Glide{static_cast<float>(Held(index)), seconds};
}

void Scroller::MoveTo(float value) {
  // Stored before the events are raised, so handlers that ask for the position get the new one.
  const float previous = std::exchange(scrollPosition, value);
  if (std::abs(value - departure) > AWAY_DISTANCE) movedAway(previous);
  moved(value);
}

void Scroller::BeginDrag(const Touch& touch) {
  if (dragger) return;
  dragger = touch.id;
  glide.reset();
  speed = 0;
  departure = previousPosition = scrollPosition;
}

void Scroller::Drag(const Touch& touch) {
  if (dragger != touch.id) return;
  // With items 600 wide, a finger 150 to the left of its press moves the position from 2 to 2.25.
  const float wanted = departure - (ScreenToLocal(touch.position).x - ScreenToLocal(touch.pressPosition).x) / itemWidth;
  // `Held(totalCount)` is the last index, or 0 for an empty row. With 5 items, 4.5 wanted becomes
  // 4 + 0.3 * 0.5 = 4.15.
  MoveTo(Lerp(Clamp(wanted, 0, static_cast<float>(Held(totalCount))), wanted, OVERSTRETCH));
}

void Scroller::EndDrag(const Touch& touch) {
  if (dragger != touch.id) return;
  dragger.reset();
  // At 1.2 with a speed of 2 items a second, 1.2 + 0.44 rounds to item 2, reached in 0.28 + 0.08 *
  // 0.8 = 0.344 seconds.
  const int target = Held(RoundToInt(scrollPosition + speed * FLICK_SECONDS));
  GlideTo(target, SNAP_SECONDS + SNAP_SECONDS_PER_ITEM * std::abs(static_cast<float>(target) - scrollPosition));
}

void Scroller::OnFrame() {
  const float seconds = Time::Delta();
  if (dragger && seconds > 0) {
    const float travelled = scrollPosition - std::exchange(previousPosition, scrollPosition);
    speed = Lerp(travelled / seconds, speed, std::exp(-SPEED_TRACKING * seconds));
  }
  if (!glide) return;
  glide->elapsed += seconds;
  // A glide of 0 seconds fails this test at once, so it ends in its first frame without a division
  // by zero.
  if (glide->elapsed < glide->seconds) {
    return MoveTo(Lerp(glideStart, glide->target, Eased(Ease::OutCubic, glide->elapsed / glide->seconds)));
  }
  // The target is held to the row again, as the count may have changed during the glide. The glide
  // is cleared before the events, so one started by a handler survives.
  const int target = Held(RoundToInt(std::exchange(glide, std::nullopt)->target));
  MoveTo(static_cast<float>(target));
  if (totalCount > 0) selected(target);
}

// A drag that hiding cuts short settles when the scroller is next shown.
void Scroller::OnDisable() {
  if (std::exchange(dragger, std::nullopt)) GlideTo(RoundToInt(scrollPosition), 0);
}

}  // namespace qb::ui

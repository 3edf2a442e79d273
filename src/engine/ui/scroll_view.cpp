/*
 * Scrolls `content` along one axis, by finger, by wheel or by its own momentum. During a drag the
 * handlers place the content and `OnLateFrame` works out its speed from how far it went; after the
 * drag `Coast` carries that speed on, slows it and springs back from beyond an end. All of this is
 * reckoned in offsets that grow as the content scrolls on, and `Direction` turns them into
 * positions for either axis.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/interface.h"

namespace qb::ui {
namespace {

constexpr float SPEED_LEFT_AFTER_A_SECOND = 0.08f;
constexpr float RESTING_SPEED = 4;
constexpr float SPEED_TRACKING = 20;  // How quickly the speed follows the finger, for each second.
constexpr float SPRING_RATE = 14;     // Likewise, back from beyond an end.
constexpr float OVERRUN_BRAKE = 30;   // Likewise, slowing down beyond an end.
constexpr float OVERSTRETCH = 0.35f;  // The share of a drag that counts beyond an end.
constexpr float RESTING_DISTANCE = 0.5f;
constexpr float WHEEL_STEP = 140;
constexpr float SMALLEST_THUMB = 0.1f;

// The share that is left after `seconds`. Two half steps multiply to one whole step, so the motion
// hardly depends on the frame rate. At a rate of 14, about a quarter is left after 0.1 seconds.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

ScrollView::ScrollView() {
  Clipped();
  Presses().down.Add([this](const Touch&) { speed = 0; });
  DragEvents& events = Drags();
  events.begin.Add(*this, &ScrollView::BeginDrag);
  events.move.Add(*this, &ScrollView::Drag);
  events.end.Add(*this, &ScrollView::EndDrag);
  events.wheel.Add([this](float notches) {
    speed = 0;
    if (content) SetOffset(Clamp(Offset() - notches * WHEEL_STEP, 0, Range()));
  });
}

ScrollView& ScrollView::Horizontal() {
  axis = 0;
  return *this;
}

void ScrollView::ScrollToStart() {
  speed = 0;
  if (content) SetOffset(0);
}

Vec2 ScrollView::Velocity() const {
  Vec2 velocity(0);
  velocity[axis] = speed * Direction();
  return velocity;
}

void ScrollView::SetOffset(float offset) {
  Vec2 place = content->Position();
  place[axis] = offset * Direction();
  content->SetPosition(place);
}

void ScrollView::BeginDrag(const Touch& touch) {
  // The first finger keeps the view until its own drag ends; others are ignored.
  if (dragger || !content) return;
  dragger = touch.id;
  speed = 0;
  previousOffset = Offset();
  // Measured from where the press began, so the slip before the drag was recognised is made up by
  // the first move.
  grip = Offset() - ScreenToLocal(touch.pressPosition)[axis] * Direction();
}

void ScrollView::Drag(const Touch& touch) {
  if (dragger != touch.id) return;
  const float wanted = grip + ScreenToLocal(touch.position)[axis] * Direction();
  // Within the range both ends of the blend are equal. Beyond it, with a range of 100 and 200
  // wanted, the offset is 100 + 0.35 * 100 = 135.
  SetOffset(Lerp(Clamp(wanted, 0, Range()), wanted, OVERSTRETCH));
}

void ScrollView::EndDrag(const Touch& touch) {
  if (dragger == touch.id) dragger.reset();
}

void ScrollView::OnDisable() {
  dragger.reset();
  speed = 0;
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::Delta();
  if (!content || seconds <= 0) return;
  Settle();
  if (dragger) {
    // A finger that stops before lifting lets the speed fade, so the content is not flung.
    speed = Lerp((Offset() - previousOffset) / seconds, speed, Decay(SPEED_TRACKING, seconds));
  } else {
    Coast(seconds);
  }
  previousOffset = Offset();
  if (thumb) ShowThumb();
}

void ScrollView::Coast(float seconds) {
  const float offset = Offset() + speed * seconds;
  const float inside = Clamp(offset, 0, Range());
  // With no speed but beyond an end it must go on, for the spring to work.
  if (speed == 0 && offset == inside) return;
  speed *= offset == inside ? std::pow(SPEED_LEFT_AFTER_A_SECOND, seconds) : Decay(OVERRUN_BRAKE, seconds);
  if (std::abs(speed) < RESTING_SPEED) speed = 0;
  // Content that has just become shorter must not glide in from far away.
  const float overrun = Clamp(offset - inside, -Size()[axis] / 2, Size()[axis] / 2) * Decay(SPRING_RATE, seconds);
  // Decay alone would never quite arrive, so the last half unit is skipped.
  SetOffset(inside + (std::abs(overrun) < RESTING_DISTANCE ? 0 : overrun));
}

void ScrollView::ShowThumb() {
  thumb->SetActive(Range() > 0);
  if (Range() <= 0) return;
  // A view of 600 on content of 2400 gives a share of 0.25. Halfway along, the thumb spans 0.375
  // to 0.625. Anchors count upwards, so a vertical thumb uses the progress left to go.
  const float share = std::max(SMALLEST_THUMB, Size()[axis] / content->Size()[axis]);
  const float progress = Clamp01(Offset() / Range());
  Vec2 min(0), max(1);
  min[axis] = (1 - share) * (axis == 0 ? progress : 1 - progress);
  max[axis] = min[axis] + share;
  thumb->SetAnchors(min, max);
}

}  // namespace qb::ui

/*
 * Handles presses on a button and animates it: touches change `holders` and `releasedAt`, from
 * which `CurrentLook` derives scale and tint at each drawing. Listening in the constructor also
 * makes the button touchable.
 */
#include "engine/ui/button.h"

#include "engine/world/world.h"

namespace qb::ui {
namespace {

constexpr float SQUASH = 0.07f;
constexpr float MOST_SQUASH_UNITS = 36;  // Keeps a wide list row from shrinking as much as a small button does.
constexpr float REBOUND_SECONDS = 0.3f;
constexpr float REBOUND_SWINGS = 1.25f;
constexpr Color PRESSED_TINT{0.88f, 0.88f, 0.88f};
constexpr Color DISABLED_TINT{0.74f, 0.72f, 0.72f};

}  // namespace

Button::Button() {
  SetSprite(nullptr);
  PressEvents& events = Presses();
  events.down.Add([this](const Touch&) { holders += isInteractable ? 1 : 0; });
  events.up.Add([this](const Touch&) {
    // A press begun while disabled was not counted, so its end must not take the count below 0.
    // With several fingers, only the last one starts the rebound.
    if (holders > 0 && --holders == 0) releasedAt = Time::PreciseNow();
  });
  events.click.Add([this](const Touch&) {
    if (isInteractable) clicked();
  });
}

Button& Button::OnClick(Action handler) {
  clicked.Add(std::move(handler));
  return *this;
}

Button& Button::Still() {
  isStill = true;
  return *this;
}

void Button::Paint(Brush& brush) {
  PaintSprite(brush, !isInteractable && disabledSprite ? disabledSprite : GetSprite());
}

Look Button::CurrentLook() const {
  Look look = Box::CurrentLook();
  if (isStill) return look;
  // A width of 120 gives the full 0.07, one of 900 only 36 / 900 = 0.04.
  const float squash = std::min(SQUASH, MOST_SQUASH_UNITS / std::max(Size().x, 1.f));
  if (holders > 0) {
    look.scale *= 1 - squash;
  } else if (releasedAt) {
    const float progress = Clamp01(static_cast<float>(Time::PreciseNow() - *releasedAt) / REBOUND_SECONDS);
    // Starts at the pressed scale, so letting go makes no jump, and swings out to exactly 1.
    look.scale *= 1 - squash * (1 - progress) * std::cos(progress * REBOUND_SWINGS * 2 * PI);
  }
  if (!isInteractable || holders > 0) look.tint = look.tint * (isInteractable ? PRESSED_TINT : DISABLED_TINT);
  return look;
}

}  // namespace qb::ui

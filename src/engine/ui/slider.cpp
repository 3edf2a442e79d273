/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle. Presses
 * and drag moves both go through `Follow` to `SetValue`, which redraws and raises `changed` only
 * when the held value differs.
 */
#include "engine/ui/slider.h"

namespace qb::ui {

Slider::Slider() {
  Presses().down.Add(*this, &Slider::Follow);
  Drags().move.Add(*this, &Slider::Follow);
}

Slider& Slider::Range(float low, float high) {
  min = low;
  max = high;
  SetValue(value);
  // Needed even if the value stays: 1 fills a range of 0 to 1 but only half of 0 to 2.
  ShowValue();
  return *this;
}

Slider& Slider::Moving(Box& fill, Box& handle) {
  fillBox = fill;
  handleBox = handle;
  ShowValue();
  return *this;
}

void Slider::SetValue(float wanted) {
  const float held = Clamp(wanted, min, max);
  if (std::exchange(value, held) == held) return;
  ShowValue();
  changed(value);
}

void Slider::Follow(const Touch& touch) {
  const Box& rail = handleBox ? *handleBox->ParentBox() : *this;
  const Rect rect = rail.LocalRect();
  SetValue(std::lerp(min, max, InverseLerp(rect.min.x, rect.max.x, rail.ScreenToLocal(touch.position).x)));
}

void Slider::ShowValue() {
  const float share = NormalizedValue();
  if (fillBox) fillBox->SetAnchors({0, 0}, {share, 1});
  if (handleBox) handleBox->SetAnchors({share, 0.5f}, {share, 0.5f});
}

}  // namespace qb::ui

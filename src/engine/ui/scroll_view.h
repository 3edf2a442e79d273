#pragma once

#include <optional>

#include "engine/ui/box.h"

namespace qb::ui {

// A window on a larger `content`, moved by dragging, flicking and the wheel. The content is a child anchored at the
// top (or at the left, when the view is horizontal), so its position is how far it has scrolled: y above 0, or x below.
// Code may set that position; content that lies beyond an end springs back.
class ScrollView : public Widget<ScrollView> {
 public:
  ScrollView();

  ScrollView& Horizontal();

  void ScrollToStart();
  // Layout units a second; exactly zero at rest.
  Vec2 Velocity() const;
  bool IsDragging() const { return dragger.has_value(); }

  Ref<Box> content;
  Ref<Box> thumb;  // Optional: stretched over the share of its parent that is in view, and hidden when all is.

 protected:
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  void BeginDrag(const Touch& touch);
  void Drag(const Touch& touch);
  void EndDrag(const Touch& touch);
  void Coast(float seconds);
  void ShowThumb();

  // Distances along the axis, growing as the content scrolls on.
  float Direction() const { return axis == 0 ? -1 : 1; }
  float Offset() const { return content->Position()[axis] * Direction(); }
  void SetOffset(float offset);
  float Range() const { return std::max(0.f, content->Size()[axis] - Size()[axis]); }

  int axis = 1;
  std::optional<int> dragger;
  float grip = 0;  // The offset less the pointer's place, when the drag began.
  float previousOffset = 0;
  float speed = 0;
};

}  // namespace qb::ui

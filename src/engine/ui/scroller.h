#pragma once

#include <optional>

#include "engine/ui/box.h"

namespace qb::ui {

// Turns sideways drags on itself and its descendants into a position along a row of items, and always comes to rest
// on a whole item. Positions are measured in items, from 0. It shows nothing: a `CellView` does that.
class Scroller : public Widget<Scroller> {
 public:
  Scroller();

  Scroller& ItemWidth(float units);  // How far the finger travels for one item.

  int TotalCount() const { return totalCount; }
  void SetTotalCount(int count) { totalCount = count; }
  float ScrollPosition() const { return scrollPosition; }

  // Both hold `index` to the row. A jump reports the selection before it returns; a scroll eases out, cubically.
  void JumpTo(int index);
  void ScrollTo(int index, float seconds);

  Event<int> selected;  // On coming to rest, even on the same item as before.
  Event<float> moved;   // On every change of position.
  // Gets the previous position, before `moved`, while the position is more than 0.15 from where the last drag or
  // scroll began.
  Event<float> movedAway;

 private:
  struct Glide {
    float target = 0;
    float seconds = 0;
    float elapsed = 0;
  };

  void OnFrame() override;
  void OnDisable() override;

  void BeginDrag(const Touch& touch);
  void Drag(const Touch& touch);
  void EndDrag(const Touch& touch);
  void GlideTo(int index, float seconds);
  void MoveTo(float value);
  int Held(int index) const { return Clamp(index, 0, std::max(0, totalCount - 1)); }

  int totalCount = 0;
  float itemWidth = 600;
  float scrollPosition = 0;
  float departure = 0;  // Where the last drag or scroll began.
  float glideStart = 0;
  std::optional<Glide> glide;
  std::optional<int> dragger;
  float previousPosition = 0;
  float speed = 0;
};

}  // namespace qb::ui

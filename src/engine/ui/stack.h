#pragma once

#include <vector>

#include "engine/ui/box.h"

namespace qb::ui {

// Lays its children out in a row, a column or a grid, skipping hidden and loose ones. Unless it is given a size it
// hugs them. It is a row until told otherwise.
class Stack : public Widget<Stack> {
 public:
  Stack& Columns(int count);  // 1 makes a column, more a grid that fills row by row.
  Stack& Gap(Vec2 value);
  Stack& Gap(float value) { return Gap(Vec2(value)); }
  Stack& Padded(Insets value);
  Stack& Align(Anchor value);  // Where the children lie when there is room to spare.
  Stack& Even();               // The children of each row share the stack's whole width equally.

 private:
  struct Line {
    std::vector<Box*> boxes;
    Vec2 size{0, 0};
  };

  void OnChildrenChanged() override { Invalidate(); }
  void OnChildResized() override { Invalidate(); }
  void OnResized() override { Invalidate(); }
  void Arrange() override;

  std::vector<Line> MeasureLines() const;
  Stack& Changed();

  int columns = 0;  // 0: one endless row.
  Vec2 gap{0, 0};
  Insets padding;
  Anchor align = Anchor::Center;
  bool isEven = false;
};

}  // namespace qb::ui

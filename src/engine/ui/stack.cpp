/*
 * Places child boxes line by line, from the top down. The setters only invalidate; the work is
 * done in `Arrange`, which has `MeasureLines` group and size the children, reports the total as
 * the content size, and then aligns the block and each box within it.
 */
#include "engine/ui/stack.h"

#include "engine/base/lists.h"

namespace qb::ui {

Stack& Stack::Columns(int count) {
  columns = count;
  return Changed();
}

Stack& Stack::Gap(Vec2 value) {
  gap = value;
  return Changed();
}

Stack& Stack::Padded(Insets value) {
  padding = value;
  return Changed();
}

Stack& Stack::Align(Anchor value) {
  align = value;
  return Changed();
}

Stack& Stack::Even() {
  isEven = true;
  return Changed();
}

Stack& Stack::Changed() {
  Invalidate();
  return *this;
}

std::vector<Stack::Line> Stack::MeasureLines() const {
  std::vector<Line> lines;
  for (const Node* node : GetNode().Children()) {
    Box* box = node->IsActive() && !node->IsDoomed() ? node->Peek<Box>() : nullptr;
    if (!box || box->isLoose) continue;
    // A line is never empty here, so with 0 columns the count never matches and all boxes stay in
    // one row.
    if (lines.empty() || Count(lines.back().boxes) == columns) lines.emplace_back();
    lines.back().boxes.push_back(box);
  }
  for (Line& line : lines) {
    const auto shares = static_cast<float>(columns > 0 ? columns : Count(line.boxes));
    // Three columns in a width of 320 with a gap of 10 and no padding get (320 + 10) / 3 - 10 =
    // 100 each.
    const float share = (Size().x - padding.Total().x + gap.x) / shares - gap.x;
    // Starting one gap below zero cancels the gap that the first box adds.
    line.size.x = -gap.x;
    for (Box* box : line.boxes) {
      // A stack with an `AUTO` width hugs its children, so it has no width of its own to share
      // out.
      if (isEven && Room().x != AUTO && !box->Stretches(0)) box->SetWidth(share);
      line.size = {line.size.x + gap.x + box->Size().x, std::max(line.size.y, box->Size().y)};
    }
  }
  return lines;
}

void Stack::Arrange() {
  const std::vector<Line> lines = MeasureLines();
  Vec2 total(0, lines.empty() ? 0 : -gap.y);
  for (const Line& line : lines) total = {std::max(total.x, line.size.x), total.y + gap.y + line.size.y};
  SetContentSize(total + padding.Total());

  const Vec2 fraction = Fraction(align);
  const Rect block = Aligned(Inset(LocalRect(), padding), total, fraction);
  float top = block.max.y;
  for (const Line& line : lines) {
    // The short last row of a grid starts in the first column.
    float left = block.min.x + (columns > 1 ? 0 : (total.x - line.size.x) * fraction.x);
    for (Box* box : line.boxes) {
      const Vec2 corner(left, top - line.size.y + (line.size.y - box->Size().y) * fraction.y);
      // `corner` is the box's lower left; its own origin and its anchor are taken off to get a
      // position.
      box->SetPosition(corner - box->LocalRect().min - box->anchorPoint);
      left += box->Size().x + gap.x;
    }
    top -= line.size.y + gap.y;
  }
}

}  // namespace qb::ui

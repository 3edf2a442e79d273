#include "support/screen_check.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scroller.h"
#include "engine/world/scenes.h"
#include "engine/world/screen.h"

namespace qb {
namespace {

constexpr float SLACK = 1;  // pixels, or layout units for text, that rounding may take
// Where a finger aims at a button, as fractions of its rectangle: the inner half of it. A badge or emblem may overlap
// its rim on purpose.
const Vec2 TOUCH_POINTS[] = {{0.5f, 0.5f}, {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f}};

Rect TheScreen() { return {{0, 0}, Screen::Size()}; }

bool Holds(const Rect& outer, const Rect& inner) {
  return inner.min.x >= outer.min.x - SLACK && inner.min.y >= outer.min.y - SLACK &&
         inner.max.x <= outer.max.x + SLACK && inner.max.y <= outer.max.y + SLACK;
}

bool IsSeen(const ui::Box& box) { return ui::IsOnShow(box) && box.Size().x > 0 && box.Size().y > 0; }

// A list or a row of pages shows only part of what it holds, and the rest is meant to lie out of sight.
bool IsScrolledAway(const ui::Box& box) {
  const Ref<ui::ScrollView> list = box.GetNode().GetInParents<ui::ScrollView>();
  if (list && !Holds(list->ScreenRect(), box.ScreenRect())) return true;
  return box.GetNode().GetInParents<ui::Scroller>() && !Holds(TheScreen(), box.ScreenRect());
}

// A touch on a button is also one on its icon and its caption.
bool Touches(Vec2 point, const ui::Button& button) {
  const Ref<ui::Box> hit = ui::HitTest(point);
  return hit && (hit->GetNode().IsWithin(button.GetNode()) || button.GetNode().IsWithin(hit->GetNode()));
}

std::string Name(const ui::Box& box) { return box.GetNode().Path(); }

void CheckButton(const ui::Button& button, std::vector<std::string>& faults) {
  const Rect area = button.ScreenRect();
  if (!Touches(area.Center(), button) || IsScrolledAway(button)) return;  // under a pop-up
  if (!Holds(TheScreen(), area)) faults.push_back(Name(button) + " lies partly off the screen");
  for (const Vec2 fraction : TOUCH_POINTS) {
    const Vec2 point = area.min + area.Size() * fraction;
    if (TheScreen().Contains(point) && !Touches(point, button)) {
      const Ref<ui::Box> hit = ui::HitTest(point);
      faults.push_back(fmt::format("{} is partly covered by {}", Name(button), hit ? Name(*hit) : "nothing"));
      return;
    }
  }
}

void CheckLabel(ui::Label& label, std::vector<std::string>& faults) {
  if (label.Text().empty() || IsScrolledAway(label)) return;
  // A line's height takes in room above and below the letters, so only a line too many overflows downwards.
  const ui::TextBlock& text = label.Measure();
  const bool isTooTall = text.lineCount > 1 && text.size.y > label.Size().y + SLACK;
  if (text.size.x > label.Size().x + SLACK || isTooTall) {
    faults.push_back(fmt::format("\"{}\" does not fit {}: {:.0f} x {:.0f} in {:.0f} x {:.0f}", label.Text(),
                                 Name(label), text.size.x, text.size.y, label.Size().x, label.Size().y));
  }
  // A caption that crosses its button's edge. One that lies wholly outside is a badge beside it.
  const Ref<ui::Button> button = label.GetNode().GetInParents<ui::Button>();
  if (!button || !IsSeen(*button)) return;
  const Rect area = button->ScreenRect();
  if (!area.Intersection(label.ScreenRect()).IsEmpty() && !Holds(area, label.ScreenRect())) {
    faults.push_back(fmt::format("\"{}\" crosses the edge of {}", label.Text(), Name(*button)));
  }
}

}  // namespace

std::vector<std::string> ScreenFaults() {
  ui::Settle();
  std::vector<std::string> faults;
  for (const Node* root : Scenes::Roots()) {
    for (const Ref<ui::Button>& button : root->GetAllInChildren<ui::Button>()) {
      if (IsSeen(*button)) CheckButton(*button, faults);
    }
    for (const Ref<ui::Label>& label : root->GetAllInChildren<ui::Label>()) {
      if (IsSeen(*label)) CheckLabel(*label, faults);
    }
  }
  return faults;
}

}  // namespace qb

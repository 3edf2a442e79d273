#pragma once

#include "engine/ui/box.h"

namespace qb {

// Hands the drags that begin on a button to a list. The toolkit does that by itself for a button inside the list;
// this is for one that lies over it.
class ButtonOnScroll : public Component {
 public:
  Ref<ui::Box> eventTrigger;

 private:
  void OnCreate() override {
    ui::DragEvents& drags = GetNode().Get<ui::Box>()->Drags();
    for (const auto event : {&ui::DragEvents::begin, &ui::DragEvents::move, &ui::DragEvents::end}) {
      (drags.*event).Add(*this, [this, event](const ui::Touch& touch) { (eventTrigger->Drags().*event)(touch); });
    }
  }
};

}  // namespace qb

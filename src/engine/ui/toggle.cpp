/*
 * A press works out the next state, tells the listeners and then calls SetOn, which also turns off
 * grouped siblings, swaps the marks and reports the change.
 */
#include "engine/ui/toggle.h"

namespace qb::ui {

Toggle::Toggle() {
  clicked.Add([this] {
    // Worked out before pressed runs, so a listener that calls SetOn does not flip the outcome.
    const bool next = isGrouped || !isOn;
    pressed(*this);
    SetOn(next);
  });
}

Toggle& Toggle::Grouped() {
  isGrouped = true;
  return *this;
}

Toggle& Toggle::Showing(Ref<Node> whenOn, Ref<Node> whenOff) {
  onMark = std::move(whenOn);
  offMark = std::move(whenOff);
  ShowState();
  return *this;
}

void Toggle::SetOn(bool value) {
  if (std::exchange(isOn, value) == value) return;
  if (isOn && isGrouped) {
    // Goes over a copy, since a listener to changed may alter the parent's children.
    for (const Node* sibling : std::vector(GetNode().Parent()->Children())) {
      Toggle* other = sibling->Peek<Toggle>();
      if (other && other != this && other->isGrouped) other->SetOn(false);
    }
  }
  ShowState();
  changed(isOn);
}

void Toggle::ShowState() {
  if (onMark) onMark->SetActive(isOn);
  if (offMark) offMark->SetActive(!isOn);
}

}  // namespace qb::ui

#pragma once

#include "engine/ui/button.h"

namespace qb::ui {

// A button that is on or off.
class Toggle : public Widget<Toggle, Button> {
 public:
  Toggle();

  // The grouped toggles under one parent are a group: turning one on turns the others off, and a press never turns
  // one off.
  Toggle& Grouped();
  // Nodes that are active only while it is on, and only while it is off. Either may be empty.
  Toggle& Showing(Ref<Node> whenOn, Ref<Node> whenOff = nullptr);

  bool IsOn() const { return isOn; }
  void SetOn(bool value);

  Event<Toggle&> pressed;  // Only by the player, and before the state changes.
  Event<bool> changed;     // By the player or by code.

 private:
  void ShowState();

  Ref<Node> onMark;
  Ref<Node> offMark;
  bool isOn = false;
  bool isGrouped = false;
};

}  // namespace qb::ui

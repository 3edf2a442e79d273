#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace qb::ui {

// A finger or the mouse. Points are screen pixels from the bottom left; `Box::ScreenToLocal` converts them.
struct Touch {
  int id = 0;
  Vec2 position{0, 0};
  Vec2 pressPosition{0, 0};
  Vec2 delta{0, 0};  // Since this pointer's previous event.
};

// A press goes to the box under the pointer, or to its nearest ancestor that listens for presses, and stays with it.
struct PressEvents {
  Event<const Touch&> down;
  Event<const Touch&> up;     // Follows every down: on lifting, or as soon as another box takes the drag.
  Event<const Touch&> click;  // After up, when the pointer lifts over the same box.
};

// A drag finds its box in the same way, and begins once the pointer has left the spot that it pressed.
struct DragEvents {
  Event<const Touch&> begin;
  Event<const Touch&> move;  // The first comes right after begin.
  Event<const Touch&> end;
  Event<float> wheel;  // Notches; positive is away from the player.
};

// A box is hovered while a pointer is over it or one of its descendants. A finger that lifts has left.
struct HoverEvents {
  Event<> enter;
  Event<> exit;
};

}  // namespace qb::ui

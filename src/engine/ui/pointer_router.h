#pragma once

#include <map>
#include <vector>

#include "engine/ui/box.h"
#include "engine/world/input.h"

namespace qb::ui {

// Turns the raw events of each finger and of the mouse into the presses, drags and hovers of touch.h.
class PointerRouter {
 public:
  void Route(const PointerEvent& event);

 private:
  struct Pointer {
    Touch touch;
    Ref<Box> pressed;
    Ref<Box> dragged;
    std::vector<Ref<Box>> hovered;
    bool isDown = false;
    bool isDragging = false;
  };

  static Box* PressListener(Box* hit);
  static Box* DragListener(Box* hit);
  static void Press(Pointer& pointer, Box* hit);
  static void Drag(Pointer& pointer);
  static void Release(Pointer& pointer, Box* hit);
  static void Hover(Pointer& pointer, Box* hit);

  std::map<int, Pointer> pointers;
};

}  // namespace qb::ui

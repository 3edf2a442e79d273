#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/pointer_router.h"
#include "engine/world/world.h"

namespace qb::ui {

// Brings every size and place up to date now, instead of at the end of the frame.
void Settle();

// The frontmost touchable box at a screen point; empty when a tap there would fall through.
Ref<Box> HitTest(Vec2 screenPoint);

// Whether the box is live, on a canvas that is being drawn. It may still be covered, or off the screen.
bool IsOnShow(const Box& box);

// Looks through every scene for a path such as "UnlockPopUp/Confirm", where each name lies at any depth below the one
// before it. A box on show is preferred to a hidden one.
Ref<Box> Find(std::string_view path);

// The interface's share of the frame. In a frame without pointer events or changes it does next to nothing.
class Interface : public System {
 public:
  void Settle();
  Box* Hit(Vec2 screenPoint);

  void DispatchPointers() override;
  void EndFrame() override { Settle(); }

 private:
  friend class Box;
  friend class Canvas;

  std::vector<Ref<Canvas>> canvases;  // The live ones.
  std::vector<Ref<Box>> invalidBoxes;
  Vec2 fittedScreenSize{0, 0};
  PointerRouter router;
};

}  // namespace qb::ui

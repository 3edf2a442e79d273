#pragma once

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/ui/box.h"

namespace qb::ui {

// The root of a tree of boxes. On the screen its box is at least `REFERENCE_SIZE`, with the origin in the middle, and
// one layout unit is one world unit. A higher `sortingOrder` is drawn later and touched first. Canvases do not nest,
// and a disabled one is neither drawn nor touched.
class Canvas final : public Painter {
 public:
  // Each gives `node` a canvas and its root box.
  static Canvas& OnScreen(Node& node, int sortingOrder = 0);
  static Canvas& InWorld(Node& node, Vec2 size);  // Scale the node to bring the units down; takes no touches.

  Box& Root() const { return *root; }

  // Whether it is being drawn, as far as the canvas and its camera go.
  bool IsShown() const;
  bool IsAbove(const Canvas& other) const;
  Affine WorldToScreen() const;

  std::optional<Placement> ScreenPlacement() const override;
  void Paint(DrawList& list, const View& view) override;

  // Without a camera a screen canvas is an overlay, over all cameras. With one it shows only while that camera is
  // enabled, and is drawn right after it, or as an overlay if it `isOnTop`.
  Ref<Camera> camera;

 private:
  friend class Interface;
  struct Pass;

  void OnEnable() override;
  void OnDisable() override;

  void FitScreen();
  const Camera* DrawingCamera() const { return isOnTop ? nullptr : camera.Get(); }
  Box* Hit(Vec2 screenPoint) const;
  static Box* Hit(Box& box, Vec2 worldPoint);
  static void PaintBox(Box& box, Pass pass);
  static void PaintChildren(Box& box, const Pass& pass);

  Ref<Box> root;
  bool isInWorld = false;
};

}  // namespace qb::ui

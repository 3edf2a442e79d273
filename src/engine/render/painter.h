#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/render/view.h"
#include "engine/world/component.h"

namespace qb {

// A component that makes its triangles anew for each picture: a canvas, a particle system, a sprite in the world.
// The renderer finds every enabled painter on a live node by itself. Without a screen nothing is ever painted, so
// painting must not change anything that the game can see.
class Painter : public Component {
 public:
  // Lays a painter flat on the screen. Cameras then see nothing at or below its node: meshes and painters down there
  // show only where its list says `AddModels`.
  struct Placement {
    Vec2 min{0}, max{1};             // The rectangle of world x and y that fills the screen.
    const Camera* camera = nullptr;  // Drawn right after this camera and only with it; none: over all cameras.
  };

  // Without a placement the painter stands in the world: it is painted for each camera that sees its node's layer,
  // and meshes in front of it hide it.
  virtual std::optional<Placement> ScreenPlacement() const { return std::nullopt; }

  virtual void Paint(DrawList& list, const View& view) = 0;

  int sortingOrder = 0;  // Higher is drawn later. In the world, equals are drawn from far to near.
  bool isOnTop = false;  // In the world: shows through the meshes in front of it, as a name tag does.
};

}  // namespace qb

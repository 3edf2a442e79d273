#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/sky.h"

namespace qb {

// What there is to draw in the live part of some node trees, in hierarchy order. Good for the current frame only.
struct Survey {
  struct Model {
    const MeshRenderer* renderer;
    Extent extent;
  };

  struct Canvas {
    Painter* painter;
    Painter::Placement placement;
  };

  // Goes no deeper than a painter that lies flat on the screen.
  void Add(Node& root);

  std::vector<Model> models;
  std::vector<Painter*> painters;
  std::vector<Canvas> canvases;
  Sky sky;
};

}  // namespace qb

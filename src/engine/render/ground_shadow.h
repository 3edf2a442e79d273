#pragma once

#include <vector>

#include "engine/render/painter.h"
#include "engine/world/node.h"

namespace qb {

// A soft round shadow on the ground below its node, which shrinks and fades as the node rises.
class GroundShadow : public Painter {
 public:
  GroundShadow();

  void Paint(DrawList& list, const View& view) override;

  float radius = 0.8f;  // Scales with the node.
  float opacity = 0.45f;
  LayerMask groundMask = 0;          // Layers whose colliders catch it. With none it lies at the node's own height.
  std::vector<Ref<Camera>> cameras;  // The cameras that it is drawn for; all of them while the list is empty.
};

}  // namespace qb

#pragma once

#include <memory>

#include "engine/render/painter.h"
#include "engine/render/sprite.h"

namespace qb {

// Shows a sprite in the world, centred on its node in the node's x-y plane. It reads the right way round from -z.
class SpriteRenderer : public Painter {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<Sprite> sprite) : sprite(std::move(sprite)) {}

  void Paint(DrawList& list, const View& view) override;

  std::shared_ptr<Sprite> sprite;  // May be empty.
  Color color{1, 1, 1, 1};
  Blend blend = Blend::Alpha;
  float pixelsPerUnit = 100;  // Sprite units to one unit of the node.
  bool facesViewer = false;   // Ignores the node's rotation and turns to whichever camera looks.
};

}  // namespace qb

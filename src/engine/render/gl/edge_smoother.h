#pragma once

#include "engine/render/gl/device.h"

namespace qb::gl {

// Blurs the steps of slanted edges along those edges. It stands in for multisampling where the window has none.
class EdgeSmoother {
 public:
  EdgeSmoother();

  // Works on a part of the screen's picture, given in pixels.
  void Smooth(Device& device, const Rect& area);

 private:
  bool isNeeded = false;
  TextureObject copy;
  glm::ivec2 copySize{0};
  VertexArray noVertices;
};

}  // namespace qb::gl

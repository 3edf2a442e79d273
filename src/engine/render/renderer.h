#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace qb {

// Draws the world with OpenGL ES 3: each enabled camera in its order with the canvases placed on it, then the canvases
// that lie over all. It only observes. A `Window` must be open for as long as it lives.
class Renderer {
 public:
  struct Statistics {
    int draws = 0;
    int triangles = 0;
  };

  Renderer();
  ~Renderer();

  // Draws a picture of `Screen::Size` into the window, which has yet to present it.
  void Draw();

  // Without multisampling, smooth edges are about half the cost of a picture. They are on at first.
  void SetSmoothEdges(bool value);

  // The picture just drawn; to be read before it is presented.
  Bitmap ReadPicture() const;
  Statistics LastStatistics() const;

 private:
  class Passes;
  std::unique_ptr<Passes> passes;
};

}  // namespace qb

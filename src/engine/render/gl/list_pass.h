#pragma once

#include <functional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"

namespace qb::gl {

// Draws a draw list, joining neighbouring entries that lie on the same texture page.
class ListPass {
 public:
  explicit ListPass(Device& device);

  // Behind the meshes that have been drawn, unless `isOnTop`. `opacity` fades the whole list.
  void DrawInWorld(const DrawList& list, bool isOnTop, float opacity = 1);

  // Flat on a picture of `pictureSize` pixels, with clips and masks. `drawModels` draws an entry of that kind; it must
  // not use this pass, and must leave the scissor and the stencil as they are.
  void DrawOnScreen(const DrawList& list, const View& view, Vec2 pictureSize,
                    const std::function<void(const DrawList::Entry&)>& drawModels);

 private:
  // A run of triangles on one texture object (0 for none), or an entry of any other kind.
  struct Batch {
    const DrawList::Entry* entry;
    GLuint texture = 0;
    int indexCount = 0;
  };

  struct Clip {
    glm::ivec2 min, max;
  };

  // `toPixels` is empty in the world.
  void Prepare(const DrawList& list, float opacity, const std::function<Vec2(Vec3)>& toPixels);
  void Bind(bool testsDepth);
  void DrawBatch(const Batch& batch, unsigned features = 0);
  void ApplyClip() const;
  void StampMask(const Batch* begin, GLenum change);
  void ApplyMasks() const;

  Device& device;
  VertexArray array;
  Buffer vertexBuffer, indexBuffer;
  std::vector<DrawVertex> vertices;
  std::vector<Batch> batches;
  std::vector<Clip> clips;
  std::vector<const Batch*> masks;  // Where each open mask begins. The stencil counts the masks that cover a pixel.
};

}  // namespace qb::gl

#pragma once

#include <vector>

#include "engine/render/gl/device.h"
#include "engine/render/survey.h"

namespace qb::gl {

// Puts the meshes of one view in order, and draws them.
class MeshPass {
 public:
  MeshPass(Device& device, const View& view, bool hasSunShadow)
      : device(device), view(view), frustum(view.worldToClip), hasSunShadow(hasSunShadow) {}

  // Leaves out a mesh that is outside the view.
  void Add(const Survey::Model& model, float opacity = 1);

  bool IsEmpty() const { return solid.empty() && blended.empty(); }
  const Extent& SolidExtent() const { return solidExtent; }

  void DrawSolid();
  void DrawBlended();

  // Draws only the depth of a mesh's far side, at once.
  void DrawShadowCaster(const Survey::Model& model);

 private:
  struct Job {
    const MeshRenderer* renderer;
    const Material* material;
    Shader shader;
    int queue;
    float distance;
    float opacity;
  };

  void Draw(const Job& job);
  void DrawSurface(const Job& job, const MeshBuffers& buffers);
  void DrawOutline(const Job& job, const MeshBuffers& buffers);
  void DrawGhost(const Job& job, const MeshBuffers& buffers);
  const MeshBuffers& Bind(const MeshRenderer& renderer);
  const Program& UsePosed(Shader shader, unsigned features, const MeshRenderer& renderer);

  Device& device;
  View view;
  Frustum frustum;
  bool hasSunShadow;
  std::vector<Job> solid, blended;
  Extent solidExtent;
};

}  // namespace qb::gl

#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/world/node.h"

namespace qb {

// Shows a mesh to the cameras that see its node's layer.
class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material);

  // The material at `index`, copied first when anything else shares it, so that a change shows on this renderer alone.
  Material& OwnMaterial(size_t index = 0);
  // Replaces the first material.
  void SetMaterial(std::shared_ptr<Material> material);

  // From a bone's space to the world; none for a bone that is left out. Without bones, bone 0 is the node itself.
  std::optional<Mat4> BoneMatrix(size_t bone) const;
  Extent WorldExtent() const;
  // Whether it lies in the view of an enabled camera. Needs no screen.
  bool IsVisible() const;

  std::shared_ptr<const Mesh> mesh;
  // Each material draws the whole mesh once, in its own queue.
  std::vector<std::shared_ptr<Material>> materials;
  // With bones, each vertex moves rigidly with the node that it names, so that a jointed figure is a single draw.
  // The vertices of a hidden or destroyed bone are left out.
  std::vector<Ref<Node>> bones;
  // Throws a shadow in the sun. For things that stand still, since each change redraws part of the shadow map; what
  // walks about takes a `GroundShadow` instead.
  bool castsShadow = false;
  // A camera with perspective leaves it out when all of it is further away than this.
  float drawDistance = std::numeric_limits<float>::infinity();
};

// Replaces the boneless renderers at and below `root` by a few large ones: one for each material, layer and square of
// `chunkSize` units, so that cameras can still leave out what they do not see. For scenery that will never move or
// hide apart from `root`. The materials stay shared, and the nodes and their other components stay as they are.
void MergeStaticMeshes(Node& root, float chunkSize = 24);

}  // namespace qb

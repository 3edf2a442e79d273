/*
 * Works out where a renderer's mesh stands in the world and whether a camera sees it. BoneMatrix
 * places one bone, WorldExtent joins the boxes of the bones that have a matrix, and IsVisible
 * tests the result against the cameras' frustums.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace qb {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material)
    : mesh(std::move(mesh)), materials{std::move(material)} {}

Material& MeshRenderer::OwnMaterial(size_t index) {
  std::shared_ptr<Material>& material = materials.at(index);
  // A null material has a use count of 0, so it is replaced too, by a default one.
  if (material.use_count() != 1) material = std::make_shared<Material>(material ? *material : Material{});
  return *material;
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
  if (materials.empty()) materials.emplace_back();
  materials.front() = std::move(material);
}

std::optional<Mat4> MeshRenderer::BoneMatrix(size_t bone) const {
  if (bones.empty()) return GetNode().WorldMatrix();
  const Node* node = bone < bones.size() ? bones[bone].Get() : nullptr;
  // A hidden bone is dropped only while the renderer's own node is live, so a figure hidden as a
  // whole keeps its extent.
  if (!node || (!node->IsLive() && GetNode().IsLive())) return std::nullopt;
  return node->WorldMatrix();
}

Extent MeshRenderer::WorldExtent() const {
  Extent extent;
  for (size_t bone = 0; mesh && bone < mesh->BoneExtents().size(); ++bone) {
    if (const auto matrix = BoneMatrix(bone)) extent.Include(mesh->BoneExtents()[bone].Transformed(*matrix));
  }
  return extent;
}

bool MeshRenderer::IsVisible() const {
  if (!IsLive()) return false;
  const Extent extent = WorldExtent();
  return std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
    return camera->Sees(GetNode().Layer()) && Frustum(camera->GetView().worldToClip).Touches(extent);
  });
}

}  // namespace qb

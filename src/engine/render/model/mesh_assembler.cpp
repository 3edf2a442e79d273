/*
 * Builds a model's vertex and index lists from facets. Add orients each triangle, moves its
 * corners into their bone's space and gets their indices from IndexOf, which reuses a vertex whose
 * rounded values match. A bone must be added before the facets that name it, and TakeModel comes
 * last because it moves everything out.
 */
#include "engine/render/model/mesh_assembler.h"

#include <bit>

namespace qb {

MeshAssembler::MeshAssembler() { AddBone({.name = "root"}); }

int MeshAssembler::FindBone(const std::string& name) const {
  const auto bone = std::ranges::find(model.bones, name, &Model::Bone::name);
  return bone == model.bones.end() ? -1 : static_cast<int>(bone - model.bones.begin());
}

int MeshAssembler::AddBone(Model::Bone bone) {
  model.bones.push_back(std::move(bone));
  return static_cast<int>(model.bones.size()) - 1;
}

void MeshAssembler::Add(const Facet& facet, const Finish& finish) {
  auto corners = facet.corners;
  const Vec3 outward = facet.FaceNormal();
  const Vec3 front = Cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
  // A mirrored facet can arrive with its corners reversed, so their order is checked against the
  // facet's normal.
  if (Dot(front, outward) < 0) std::swap(corners[1], corners[2]);

  for (const auto& [position, normal] : corners) {
    MeshVertex vertex;
    vertex.position = position - model.bones.at(facet.bone).pivot;
    vertex.normal = finish.isFaceted && outward != Vec3{0} ? glm::normalize(outward) : normal;
    vertex.color = finish.color;
    vertex.bone = static_cast<uint8_t>(facet.bone);
    vertex.outline = finish.isOutlined ? UINT8_MAX : 0;
    vertex.glow = finish.glows ? UINT8_MAX : 0;
    indices.push_back(IndexOf(vertex));
    model.extent.Include(position);
  }
}

Model MeshAssembler::TakeModel() {
  model.mesh = std::make_shared<const Mesh>(std::move(vertices), std::move(indices));
  return std::move(model);
}

uint32_t MeshAssembler::IndexOf(const MeshVertex& vertex) {
  // Rounding lets corners that differ only by float error share a key; the exact values of the
  // first one are kept.
  const glm::ivec3 place{glm::round(vertex.position * 4096.0f)}, heading{glm::round(vertex.normal * 64.0f)};
  // Each part has its own bits: bone 2 with outline 255 and glow 0 gives 2 * 65536 + 255 * 256 =
  // 196352.
  const int flags = vertex.bone << 16 | vertex.outline << 8 | vertex.glow;
  const std::array key{place.x, place.y, place.z, heading.x, heading.y, heading.z, std::bit_cast<int>(vertex.color),
                       flags};
  const auto [entry, isNew] = known.emplace(key, static_cast<uint32_t>(vertices.size()));
  if (isNew) vertices.push_back(vertex);
  return entry->second;
}

}  // namespace qb

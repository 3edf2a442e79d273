#include "engine/render/gl/mesh_store.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>

namespace qb::gl {
namespace {

constexpr float WELDS_PER_UNIT = 2048;

struct Vertex {
  MeshVertex source;
  Vec3 smoothNormal{0};
};

// Gives the vertices that share a place the mean of their different normals, so that an outline has no gaps.
std::vector<Vertex> WithSmoothNormals(const std::vector<MeshVertex>& sources) {
  const auto placeOf = [](const MeshVertex& vertex) {
    const glm::ivec3 cell(glm::round(vertex.position * WELDS_PER_UNIT));
    return std::array{cell.x, cell.y, cell.z, int{vertex.bone}};
  };
  std::map<std::array<int, 4>, std::vector<Vec3>> normals;
  for (const MeshVertex& source : sources) {
    if (source.outline == 0) continue;
    std::vector<Vec3>& known = normals[placeOf(source)];
    const auto isSame = [&](Vec3 normal) { return glm::dot(normal, source.normal) > 0.999f; };
    if (std::ranges::none_of(known, isSame)) known.push_back(source.normal);
  }

  std::vector<Vertex> vertices;
  vertices.reserve(sources.size());
  for (const MeshVertex& source : sources) {
    Vertex& vertex = vertices.emplace_back(Vertex{source});
    if (source.outline == 0) continue;
    for (const Vec3 normal : normals[placeOf(source)]) vertex.smoothNormal += normal;
  }
  return vertices;
}

}  // namespace

MeshBuffers::MeshBuffers(const Mesh& mesh) : indexCount(static_cast<int>(mesh.Indices().size())) {
  std::vector<uint32_t> ordered, plain;
  for (auto triangle = mesh.Indices().begin(); triangle != mesh.Indices().end(); triangle += 3) {
    const bool isOutlined = std::any_of(triangle, triangle + 3, [&](uint32_t i) { return mesh.Vertices()[i].outline; });
    std::vector<uint32_t>& group = isOutlined ? ordered : plain;
    group.insert(group.end(), triangle, triangle + 3);
  }
  outlinedIndexCount = static_cast<int>(ordered.size());
  ordered.insert(ordered.end(), plain.begin(), plain.end());

  glBindVertexArray(array);
  Upload(GL_ARRAY_BUFFER, vertices, WithSmoothNormals(mesh.Vertices()), GL_STATIC_DRAW);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices, ordered, GL_STATIC_DRAW);
  Attribute<Vertex>(0, 3, GL_FLOAT, offsetof(Vertex, source.position));
  Attribute<Vertex>(1, 2, GL_FLOAT, offsetof(Vertex, source.uv));
  Attribute<Vertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, source.color), true);
  Attribute<Vertex>(3, 3, GL_FLOAT, offsetof(Vertex, source.normal));
  Attribute<Vertex>(4, 3, GL_FLOAT, offsetof(Vertex, smoothNormal));
  Attribute<Vertex>(5, 3, GL_UNSIGNED_BYTE, offsetof(Vertex, source.bone));
}

}  // namespace qb::gl

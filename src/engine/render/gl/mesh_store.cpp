/*
 * Uploads a mesh with its outlined triangles first and a second normal at each vertex, along which
 * an outline can be pushed out. The constructor parts the indices into two groups and joins them
 * again. WithSmoothNormals gathers the distinct normals at each place, and Mitre makes one shared
 * move of them.
 */
#include "engine/render/gl/mesh_store.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <numeric>

namespace qb::gl {
namespace {

constexpr float WELDS_PER_UNIT = 2048;
constexpr float LONGEST_MITRE = 1.6f;

struct Vertex {
  MeshVertex source;
  Vec3 smoothNormal{0};
};

// The way to move a corner so that the faces which meet there all move out by about one unit.
Vec3 Mitre(const std::vector<Vec3>& normals) {
  const Vec3 mean = std::reduce(normals.begin(), normals.end(), Vec3(0)) / static_cast<float>(normals.size());
  // Two faces at a right angle have a mean of length 0.71, so the corner moves 1.41 and each face
  // 1. A cube's corner would need 1.73 and is held to 1.6, which also keeps opposite normals from
  // dividing by zero.
  return Normalized(mean) / std::max(Length(mean), 1 / LONGEST_MITRE);
}

// Moves the vertices that share a place the same way, so that an outline has no gaps.
std::vector<Vertex> WithSmoothNormals(const std::vector<MeshVertex>& sources) {
  const auto placeOf = [](const MeshVertex& vertex) {
    // Places are cells of 1/2048 unit, so 0.5 and 0.5001 both fall into cell 1024 and weld.
    const glm::ivec3 cell(glm::round(vertex.position * WELDS_PER_UNIT));
    return std::array{cell.x, cell.y, cell.z, int{vertex.bone}};
  };
  std::map<std::array<int, 4>, std::vector<Vec3>> normals;
  for (const MeshVertex& source : sources) {
    if (source.outline == 0) continue;
    std::vector<Vec3>& known = normals[placeOf(source)];
    // Normals within about 2.6 degrees count once, or a face cut into many triangles would pull
    // the mean its way.
    const auto isSame = [&](Vec3 normal) { return glm::dot(normal, source.normal) > 0.999f; };
    if (std::ranges::none_of(known, isSame)) known.push_back(source.normal);
  }

  std::vector<Vertex> vertices;
  vertices.reserve(sources.size());
  for (const MeshVertex& source : sources) {
    vertices.push_back({source, source.outline == 0 ? Vec3(0) : Mitre(normals[placeOf(source)])});
  }
  return vertices;
}

}  // namespace

MeshBuffers::MeshBuffers(const Mesh& mesh) : indexCount(static_cast<int>(mesh.Indices().size())) {
  std::vector<uint32_t> ordered, plain;
  for (auto triangle = mesh.Indices().begin(); triangle != mesh.Indices().end(); triangle += 3) {
    // One outlined corner is enough to put the whole triangle in the first group.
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
  // Reads three bytes from the bone on, so the order of the fields after it matters.
  Attribute<Vertex>(5, 3, GL_UNSIGNED_BYTE, offsetof(Vertex, source.bone));
}

}  // namespace qb::gl

/*
 * Checks and keeps a mesh's triangles, gathers a box around each bone's vertices, and supplies the
 * matrix that turns normals along with a surface.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <stdexcept>

namespace qb {

Mesh::Mesh(std::vector<MeshVertex> points, std::vector<uint32_t> corners)
    : vertices(std::move(points)), indices(std::move(corners)), boneExtents(1) {
  if (indices.size() % 3 != 0 || std::ranges::any_of(indices, [&](uint32_t i) { return i >= vertices.size(); })) {
    throw std::invalid_argument("a mesh has a triangle with a missing corner");
  }
  for (const MeshVertex& vertex : vertices) {
    if (vertex.bone >= MAX_BONES) throw std::invalid_argument("a mesh has too many bones");
    if (vertex.bone >= boneExtents.size()) boneExtents.resize(vertex.bone + 1);
    boneExtents[vertex.bone].Include(vertex.position);
  }
}

glm::mat3 NormalMatrix(const Mat4& matrix) {
  const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
  // The cross products equal the inverse transpose times the determinant, so a flattening matrix
  // causes no division by zero. The sign undoes a mirror's negative determinant. A scale of (2, 1,
  // 1) gives the diagonal (1, 2, 2).
  return glm::mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * (IsMirroring(matrix) ? -1.0f : 1.0f);
}

bool IsMirroring(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

}  // namespace qb

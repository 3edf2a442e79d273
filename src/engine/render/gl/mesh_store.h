#pragma once

#include <memory>

#include "engine/render/gl/objects.h"
#include "engine/render/gl/resident.h"
#include "engine/render/mesh.h"

namespace qb::gl {

// A mesh as GL holds it. The triangles that have an outline come first, so an outline draws only those.
struct MeshBuffers {
  explicit MeshBuffers(const Mesh& mesh);

  VertexArray array;
  Buffer vertices, indices;
  int indexCount = 0;
  int outlinedIndexCount = 0;
};

using MeshStore = Resident<const Mesh, MeshBuffers>;

}  // namespace qb::gl

#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/extent.h"

namespace qb {

constexpr int MAX_BONES = 48;

struct MeshVertex {
  Vec3 position{0};  // In the space of the vertex's bone; without bones, in that of the renderer's node.
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  Pixel color;            // Multiplies the material's colour and texture.
  uint8_t bone = 0;       // Index into `MeshRenderer::bones`, below MAX_BONES.
  uint8_t outline = 255;  // Share of the material's outline width: 0 for pupils, floors and other flat detail.
  uint8_t glow = 0;       // 255 ignores the light: eyes, lamps, lava.
};

// Triangles that any number of renderers can share. They never change once the mesh is made.
// A triangle faces the side from which its corners run clockwise, which is where cross(b - a, c - a) points.
// Hard edges need no care: outlines are pushed out along normals averaged over the vertices that share a position.
class Mesh {
 public:
  // Throws when an index or a bone is out of range.
  Mesh(std::vector<MeshVertex> points, std::vector<uint32_t> corners);

  const std::vector<MeshVertex>& Vertices() const { return vertices; }
  const std::vector<uint32_t>& Indices() const { return indices; }
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

  // The box around each bone's vertices, in that bone's space. A mesh without bones has one.
  const std::vector<Extent>& BoneExtents() const { return boneExtents; }

 private:
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Extent> boneExtents;
};

// Turns normals as `matrix` turns surfaces, also when it stretches, mirrors or flattens them. Lengths are not kept.
glm::mat3 NormalMatrix(const Mat4& matrix);
bool IsMirroring(const Mat4& matrix);

}  // namespace qb

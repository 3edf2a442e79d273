#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"

namespace qb {

// Corner points and three indices for each triangle. Triangles collide on both faces.
struct TriangleMesh {
  std::vector<Vec3> points;
  std::vector<int> indices;
};

// The form of a collider in world units, its node's scale already applied.
struct Shape {
  enum class Kind { Box, Capsule, Hull, Mesh };

  Kind kind = Kind::Box;
  Vec3 halfSize{0.0f};      // box
  float radius = 0.0f;      // capsule
  float halfLength = 0.0f;  // capsule: from its middle to the centre of a cap, along y; 0 makes a sphere
  std::shared_ptr<const TriangleMesh> mesh{};  // hull and mesh
  Vec3 meshScale{1.0f};

  // Whether the two differ by no more than the rounding that a turning node's scale picks up.
  bool Resembles(const Shape& other) const;
};

// A shape and where it stands.
struct PlacedShape {
  Shape shape;
  Vec3 position;
  Quat rotation;
};

}  // namespace qb

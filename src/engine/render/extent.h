#pragma once

#include <array>
#include <limits>

#include "engine/base/math.h"

namespace qb {

// A box along the axes. It starts empty and grows around what it is given.
struct Extent {
  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }

  void Include(Vec3 point);
  void Include(const Extent& other);
  Extent Transformed(const Mat4& matrix) const;  // The box around this one after `matrix` has moved it.

  bool operator==(const Extent&) const = default;

  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};
};

// The space that a projection shows.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip);

  // May say yes for a box just outside a corner, and never says no for one that shows.
  bool Touches(const Extent& box) const;

 private:
  std::array<Vec4, 6> planes;
};

}  // namespace qb

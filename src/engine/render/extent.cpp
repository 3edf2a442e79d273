/*
 * Grows and moves boxes, and tests them against the six planes of a projection, which face inward.
 */
#include "engine/render/extent.h"

#include <algorithm>

namespace qb {

void Extent::Include(Vec3 point) { Include({point, point}); }

void Extent::Include(const Extent& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Extent Extent::Transformed(const Mat4& matrix) const {
  if (IsEmpty()) return {};
  const Vec3 center = matrix * Vec4(Center(), 1);
  Vec3 reach(0);
  // Absolute columns add up the worst case of each axis: half sizes of 1, turned by 45 degrees,
  // reach 0.71 + 0.71 = 1.41.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * ((max[axis] - min[axis]) / 2);
  return {center - reach, center + reach};
}

Frustum::Frustum(const Mat4& worldToClip) {
  const Mat4 rows = glm::transpose(worldToClip);
  for (size_t axis = 0; axis < 3; ++axis) {
    planes[2 * axis] = rows[3] + rows[axis];
    planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Extent& box) const {
  return !box.IsEmpty() && std::ranges::all_of(planes, [&](const Vec4& plane) {
    // Picks the corner deepest inside the plane; if even that is behind it, the whole box is.
    const auto farthest = [&](int axis) { return plane[axis] * (plane[axis] > 0 ? box.max : box.min)[axis]; };
    return farthest(0) + farthest(1) + farthest(2) + plane.w >= 0;
  });
}

}  // namespace qb

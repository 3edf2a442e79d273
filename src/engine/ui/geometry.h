#pragma once

#include <limits>

#include "engine/base/math.h"

namespace qb::ui {

// The interface is laid out for a screen of this size; a screen of another shape shows more on one axis.
inline const Vec2 REFERENCE_SIZE{2208, 1242};

// A width or height that follows the content: a label's text, an image's sprite, a stack's children.
inline constexpr float AUTO = std::numeric_limits<float>::lowest();

// The nine points of a rectangle, in reading order.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 Fraction(Anchor anchor) {
  const int index = static_cast<int>(anchor);
  return Vec2(index % 3, 2 - index / 3) / 2.f;
}

// Distances inwards from the edges of a rectangle.
struct Insets {
  constexpr Insets(float all = 0) : Insets(all, all) {}
  constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
  constexpr Insets(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  Vec2 Total() const { return {left + right, top + bottom}; }

  float left, top, right, bottom;
};

inline Vec2 PointAt(const Rect& rect, Vec2 fraction) { return rect.min + rect.Size() * fraction; }
inline Rect Inset(const Rect& rect, Insets by) {
  return {rect.min + Vec2(by.left, by.bottom), rect.max - Vec2(by.right, by.top)};
}
// The rectangle of `size` that shares its point at `fraction` with `room`.
inline Rect Aligned(const Rect& room, Vec2 size, Vec2 fraction) {
  const Vec2 corner = PointAt(room, fraction) - size * fraction;
  return {corner, corner + size};
}

// The flat part of a transform. Depth is left out, so a scale with z = 0 can still be undone.
struct Affine {
  Affine() = default;
  explicit Affine(const Mat4& matrix) : right(matrix[0]), up(matrix[1]), origin(matrix[3]) {}

  Vec2 Apply(Vec2 point) const { return origin + right * point.x + up * point.y; }
  float Determinant() const { return right.x * up.y - right.y * up.x; }
  // The origin, when the transform has squashed the plane to nothing.
  Vec2 Undo(Vec2 point) const {
    const float determinant = Determinant();
    if (determinant == 0) return {0, 0};
    const Vec2 from = point - origin;
    return Vec2(from.x * up.y - from.y * up.x, right.x * from.y - right.y * from.x) / determinant;
  }
  // The smallest upright rectangle around the transformed one.
  Rect Around(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    const Vec2 half = glm::abs(right * rect.Size().x / 2.f) + glm::abs(up * rect.Size().y / 2.f);
    return {center - half, center + half};
  }

  Vec2 right{1, 0};
  Vec2 up{0, 1};
  Vec2 origin{0, 0};
};

}  // namespace qb::ui

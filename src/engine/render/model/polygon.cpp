/*
 * Makes flat outlines, clips them to triangles and cuts them into triangles. Clipping and cutting
 * both rest on the sign of Turn: what lies left of an edge is inside, and a left turn is a convex
 * corner. Triangulate therefore first reverses a polygon whose area is negative.
 */
#include "engine/render/model/polygon.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

constexpr float NO_AREA = 1e-7f;
constexpr float HAIR_WIDTH = 2e-5f;

// Twice the triangle's area; positive when `c` lies to the left of the line from `a` to `b`.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }

Polygon KeepLeftOf(const Polygon& polygon, Vec2 from, Vec2 to) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 here = polygon[i], next = polygon[(i + 1) % polygon.size()];
    const float hereSide = Turn(from, to, here), nextSide = Turn(from, to, next);
    if (hereSide >= 0) kept.push_back(here);
    // The sides differ in sign here, so the divisor is not 0. Sides of 3 and -1 put the crossing
    // 3/4 of the way to `next`.
    if ((hereSide >= 0) != (nextSide >= 0)) kept.push_back(glm::mix(here, next, hereSide / (hereSide - nextSide)));
  }
  return kept;
}

std::array<Vec2, 3> CornerAt(const Polygon& polygon, size_t i) {
  return {polygon[(i + polygon.size() - 1) % polygon.size()], polygon[i], polygon[(i + 1) % polygon.size()]};
}

bool IsStraight(const std::array<Vec2, 3>& corner) { return std::abs(Turn(corner[0], corner[1], corner[2])) < NO_AREA; }

// Rounding leaves these along the edges that join the parts of a clipped polygon, and they would show as dashes.
bool IsHairline(const std::array<Vec2, 3>& triangle) {
  const auto& [a, b, c] = triangle;
  // Twice the area divided by the longest side is the height above that side, so this compares a
  // height with HAIR_WIDTH.
  return Turn(a, b, c) < HAIR_WIDTH * std::max({Distance(a, b), Distance(b, c), Distance(c, a)});
}

// Whether the corner can be cut off without cutting through the rest.
bool IsEar(const Polygon& polygon, const std::array<Vec2, 3>& corner) {
  const auto blocks = [&](Vec2 point) {
    // Corners are compared by position, because a clipped polygon can pass through the same point
    // twice. Other points on the triangle's edges block as well.
    return std::ranges::find(corner, point) == corner.end() && Turn(corner[0], corner[1], point) > -NO_AREA &&
           Turn(corner[1], corner[2], point) > -NO_AREA && Turn(corner[2], corner[0], point) > -NO_AREA;
  };
  return Turn(corner[0], corner[1], corner[2]) > 0 && std::ranges::none_of(polygon, blocks);
}

}  // namespace

float SignedArea(const Polygon& polygon) {
  float twice = 0;
  for (size_t i = 2; i < polygon.size(); ++i) twice += Turn(polygon[0], polygon[i - 1], polygon[i]);
  return twice / 2;
}

Polygon OvalPolygon(Vec2 radii, int sides, float from, float to) {
  const float span = to - from;
  // An arc takes its share of the sides: 90 degrees of 16 give 4.
  const int steps = std::max(3, static_cast<int>(std::ceil(static_cast<float>(sides) * std::abs(span) / 360)));
  const bool isWhole = std::abs(span) >= 360;
  const float start = isWhole ? 90 : from;
  Polygon polygon;
  // A whole oval starts at the top and leaves out the last point, which would repeat the first.
  for (int i = 0; i < (isWhole ? steps : steps + 1); ++i) {
    polygon.push_back(radii * Direction(start + span * static_cast<float>(i) / static_cast<float>(steps)));
  }
  return polygon;
}

Polygon RectPolygon(Vec2 size) {
  const Vec2 half = size / 2.0f;
  return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

Polygon StarPolygon(int points, float outerRadius, float innerRadius) {
  Polygon polygon = OvalPolygon(Vec2{1}, 2 * points);
  for (size_t i = 0; i < polygon.size(); ++i) polygon[i] *= i % 2 == 0 ? outerRadius : innerRadius;
  return polygon;
}

Polygon StrokePolygon(const std::vector<Vec2>& path, float width) {
  Polygon right, left;
  for (size_t i = 0; i < path.size(); ++i) {
    const bool isFirst = i == 0, isLast = i + 1 == path.size();
    // The path needs at least two points, as path[1] gives the first direction.
    const Vec2 arriving = Normalized(isFirst ? path[1] - path[0] : path[i] - path[i - 1]);
    const Vec2 along = isLast ? arriving : Normalized(arriving + Normalized(path[i + 1] - path[i]));
    // Dividing by the cosine of half the bend keeps the stroke's width around a corner: a right
    // angle gives 1.41 times the half width. The 0.5 limits sharp bends to twice the half width.
    const Vec2 side = Vec2{along.y, -along.x} * (width / 2 / std::max(Dot(along, arriving), 0.5f));
    if (isFirst) right.push_back(path[i] - along * (width / 3));
    right.push_back(path[i] + side);
    left.push_back(path[i] - side);
    if (isLast) right.push_back(path[i] + along * (width / 3));
  }
  right.insert(right.end(), left.rbegin(), left.rend());
  return right;
}

Polygon ClipToTriangle(Polygon polygon, const std::array<Vec2, 3>& triangle) {
  // A step of 2 walks a clockwise triangle backwards, so that its inside lies on the left of each
  // edge.
  const size_t step = Turn(triangle[0], triangle[1], triangle[2]) > 0 ? 1 : 2;
  for (size_t i = 0; i < 3; ++i) polygon = KeepLeftOf(polygon, triangle[i], triangle[(i + step) % 3]);
  return polygon;
}

std::vector<std::array<Vec2, 3>> Triangulate(Polygon polygon) {
  if (SignedArea(polygon) < 0) std::ranges::reverse(polygon);
  const auto findCorner = [&](auto&& matches) {
    size_t i = 0;
    while (i < polygon.size() && !matches(CornerAt(polygon, i))) ++i;
    return i;
  };

  std::vector<std::array<Vec2, 3>> triangles;
  while (polygon.size() >= 3) {
    // Straight corners go first and yield no triangle. This also removes doubled points and edges
    // that run back on themselves.
    size_t cut = findCorner(IsStraight);
    if (cut == polygon.size()) {
      cut = findCorner([&](const auto& corner) { return IsEar(polygon, corner); });
      // With no ear left to cut, the triangles found so far are the result.
      if (cut == polygon.size()) break;
      if (!IsHairline(CornerAt(polygon, cut))) triangles.push_back(CornerAt(polygon, cut));
    }
    polygon.erase(polygon.begin() + static_cast<ptrdiff_t>(cut));
  }
  return triangles;
}

}  // namespace qb

#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"

namespace qb {

// The corners of a flat shape in order; the last joins the first.
using Polygon = std::vector<Vec2>;

// Positive when the corners run from +x towards +y.
float SignedArea(const Polygon& polygon);

// The part of an ellipse between two angles, in degrees from +x towards +y, closed by a straight line.
Polygon OvalPolygon(Vec2 radii, int sides, float from = 0, float to = 360);
Polygon RectPolygon(Vec2 size);
Polygon StarPolygon(int points, float outerRadius, float innerRadius);
// A pen stroke with blunt points at both ends.
Polygon StrokePolygon(const std::vector<Vec2>& path, float width);

// What lies inside the triangle. Where a hollow polygon falls apart, the parts stay joined by edges without area.
Polygon ClipToTriangle(Polygon polygon, const std::array<Vec2, 3>& triangle);

// Covers a polygon that may be hollow but does not cross itself.
std::vector<std::array<Vec2, 3>> Triangulate(Polygon polygon);

// A curve through all the points, with `steps` pieces from each to the next.
template <class Point>
std::vector<Point> SmoothPath(const std::vector<Point>& points, int steps, bool isClosed = false) {
  const int count = static_cast<int>(points.size());
  if (count < 3 || steps < 2) return points;
  const auto at = [&](int i) { return points[isClosed ? (i + count) % count : Clamp(i, 0, count - 1)]; };

  std::vector<Point> curve;
  for (int i = 0; i < (isClosed ? count : count - 1); ++i) {
    const Point chord = at(i + 1) - at(i);
    const Point leaving = (at(i + 1) - at(i - 1)) * 0.5f;
    const Point arriving = (at(i + 2) - at(i)) * 0.5f;
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      curve.push_back(at(i) + chord * (t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t)));
    }
  }
  if (!isClosed) curve.push_back(points.back());
  return curve;
}

}  // namespace qb

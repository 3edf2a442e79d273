/*
 * Turns rectangles and fans in a widget's own space into tinted world-space vertices for the draw
 * list.
 */
#include "engine/ui/brush.h"

#include "engine/render/draw_list.h"

namespace qb::ui {
namespace {

// The point lies at z = 0, so the matrix's third column plays no part.
Vec3 Transform(const Mat4& matrix, Vec2 point) { return matrix[3] + matrix[0] * point.x + matrix[1] * point.y; }

}  // namespace

void Brush::Quad(const std::shared_ptr<Texture>& texture, const Rect& area, const Rect& uv, Color color) {
  if (area.IsEmpty()) return;
  const Pixel shade = color * tint;
  // The corners go round from bottom left by top left and top right to bottom right.
  list.AddQuad(texture, {{{Transform(toWorld, area.min), uv.min, shade},
                          {Transform(toWorld, {area.min.x, area.max.y}), {uv.min.x, uv.max.y}, shade},
                          {Transform(toWorld, area.max), uv.max, shade},
                          {Transform(toWorld, {area.max.x, area.min.y}), {uv.max.x, uv.min.y}, shade}}});
}

void Brush::Fan(const std::shared_ptr<Texture>& texture, const Rect& area, std::span<const Vec2> fractions,
                Color color) {
  std::vector<DrawVertex> points;
  std::vector<uint32_t> corners;
  for (const Vec2 fraction : fractions) {
    const auto index = static_cast<uint32_t>(points.size());
    points.push_back({Transform(toWorld, PointAt(area, fraction)), PointAt(WHOLE_TEXTURE, fraction), color * tint});
    // Each point from the third on closes a triangle with the first and the previous one: five
    // points give 0 1 2, 0 2 3 and 0 3 4. Fewer than three draw nothing.
    if (index >= 2) corners.insert(corners.end(), {0, index - 1, index});
  }
  list.AddTriangles(texture, points, corners);
}

}  // namespace qb::ui

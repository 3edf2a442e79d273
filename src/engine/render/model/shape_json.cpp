/*
 * Turns one line of a model's JSON into triangles or a flat outline. Two tables pair a key with a
 * reader, and `ReadKind` runs the reader of the first entry whose key the line holds. That reader
 * gets a `Shape`, which bundles the key's value, the whole line for optional settings such as
 * "smooth", and the scale, then hands the numbers to the builders of solids and polygons. A flat
 * shape becomes a solid only through "depth".
 */
#include "engine/render/model/shape_json.h"

#include <stdexcept>

#include "engine/base/json.h"

namespace qb {
namespace {

constexpr float TUBE_SIDE_SHARE = 0.72f;   // Tubes are thin, and get by with fewer sides than balls.
constexpr float DOMED_TUBE_RADIUS = 0.4f;  // Thinner tubes end bluntly.

// A shape's value, with the line that it stands on.
struct Shape {
  float operator[](size_t index) const { return value.at(index).get<float>(); }

  // The count grows with the square root of the scaled radius: 0.25 at scale 1 gives 3.5 + 4.25 =
  // 7.75, so 8 sides. A "sides" entry on the line replaces it and may leave the range of 5 to 16,
  // but not that of 3 to 64.
  int Sides(float radius, float share = 1) const {
    const int bySize = Clamp(RoundToInt(share * (3.5f + 8.5f * std::sqrt(std::abs(radius) * scale))), 5, 16);
    return Clamp(line.value("sides", bySize), 3, 64);
  }

  template <class Point>
  std::vector<Point> Path(int smoothing = 1, bool isClosed = false) const {
    const auto points = value.get<std::vector<Point>>();
    if (points.size() < 2) throw std::runtime_error("too few points");
    return SmoothPath(points, line.value("smooth", smoothing), isClosed);
  }

  // Both refer to the caller's JSON, so a `Shape` must not outlive the read.
  const Json& value;
  const Json& line;
  float scale;
};

template <class Result>
struct Kind {
  const char* key;
  Result (*read)(const Shape&);
};

Solid Ball(const Shape& shape) {
  const auto radii = shape.value.get<Vec3>();
  const Mat4 stretch = Compose(Vec3{0}, NO_ROTATION, radii);
  // Normals shrink where the shape stretches, or they would lean off the surface: radii (2, 1, 1)
  // turn the direction (1, 1, 0) into (0.5, 1, 0).
  const glm::mat3 squeeze{Compose(Vec3{0}, NO_ROTATION, 1.0f / radii)};
  Solid solid = CapsuleSolid(1, 2, shape.Sides((radii.x + radii.y + radii.z) / 3));
  for (Facet& facet : solid) facet = facet.Transformed(stretch, squeeze);
  return solid;
}

Solid Box(const Shape& shape) {
  return BoxSolid(shape.value.get<Vec3>(), shape.line.value("round", 0.0f), shape.line.value("taper", 1.0f));
}

Solid Capsule(const Shape& shape) { return CapsuleSolid(shape[0], shape[1], shape.Sides(shape[0])); }

Solid Torus(const Shape& shape) {
  return TorusSolid(shape[0], shape[1], shape.Sides(shape[0]), shape[1] * shape.scale < 0.2f ? 4 : 6);
}

Solid Cylinder(const Shape& shape) {
  // An optional third number is the radius at the top. The profile starts and ends on the axis,
  // which closes both ends.
  const float top = shape[shape.value.size() > 2 ? 2 : 0];
  return LatheSolid({{0, 0}, {shape[0], 0}, {top, shape[1]}, {0, shape[1]}}, shape.Sides(std::max(shape[0], top)));
}

Solid Cone(const Shape& shape) { return LatheSolid({{0, 0}, {shape[0], 0}, {0, shape[1]}}, shape.Sides(shape[0])); }

Solid Lathe(const Shape& shape) {
  const auto profile = shape.Path<Vec2>();
  return LatheSolid(profile, shape.Sides(std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x));
}

Solid Tube(const Shape& shape) {
  const auto path = shape.Path<Vec4>(2);
  const float widest = std::ranges::max(path, {}, [](Vec4 point) { return point.w; }).w;
  return TubeSolid(path, shape.Sides(widest, TUBE_SIDE_SHARE), widest * shape.scale >= DOMED_TUBE_RADIUS);
}

Polygon Oval(const Shape& shape) {
  const auto radii = shape.value.get<Vec2>();
  const Vec2 arc = shape.line.value("arc", Vec2{0, 360});
  return OvalPolygon(radii, shape.Sides(std::max(radii.x, radii.y)), arc.x, arc.y);
}

// The order decides when a line has several of these keys: "ball" beside "box" makes a ball.
constexpr Kind<Solid> SOLIDS[] = {{"ball", Ball},         {"box", Box},   {"capsule", Capsule}, {"torus", Torus},
                                  {"cylinder", Cylinder}, {"cone", Cone}, {"lathe", Lathe},     {"tube", Tube}};

constexpr Kind<Polygon> POLYGONS[] = {
    {"oval", Oval},
    {"rect", [](const Shape& shape) { return RectPolygon(shape.value.get<Vec2>()); }},
    {"star", [](const Shape& shape) { return StarPolygon(RoundToInt(shape[0]), shape[1], shape[2]); }},
    {"outline", [](const Shape& shape) { return shape.Path<Vec2>(1, true); }},
    {"line", [](const Shape& shape) { return StrokePolygon(shape.Path<Vec2>(), shape.line.value("width", 0.1f)); }},
};

template <class Result, size_t N>
std::optional<Result> ReadKind(const Kind<Result> (&kinds)[N], const Json& line, float scale) {
  for (const auto& kind : kinds) {
    if (line.contains(kind.key)) return kind.read({line[kind.key], line, scale});
  }
  return std::nullopt;
}

}  // namespace

std::optional<Solid> ReadSolid(const Json& line, float scale) {
  // Flat shapes go first: "depth" with "rect" makes a slab even if the line names a "box" too.
  // Without a flat shape, "depth" is ignored here and the solids are searched.
  if (line.contains("depth")) {
    if (const auto polygon = ReadPolygon(line, scale)) return SlabSolid(*polygon, line["depth"].get<float>());
  }
  return ReadKind(SOLIDS, line, scale);
}

std::optional<Polygon> ReadPolygon(const Json& line, float scale) { return ReadKind(POLYGONS, line, scale); }

}  // namespace qb

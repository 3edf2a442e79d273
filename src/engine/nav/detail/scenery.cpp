/*
 * Turns the colliders at and below a node into one flat list of points, three to a triangle. A
 * collider that passes the filters has its shape appended in the shape's own space, boxes and
 * capsules as upright prisms and meshes point by point, and those new points are then moved into
 * the world.
 */
#include "engine/nav/detail/scenery.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace qb::nav {
namespace {

constexpr int ROUND_SIDES = 8;
constexpr float SHELF_SPACING = 0.9f;  // of the agent's height

// An upright prism over `outline`, which lies in the plane y = 0. Recast sees only surfaces, so shelves inside it take
// away the headroom that would make its hollow walkable.
void AppendPrism(const std::vector<Vec3>& outline, float halfHeight, float headroom, std::vector<Vec3>& corners) {
  const Vec3 up = UP * halfHeight;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec3 a = outline[i];
    const Vec3 b = outline[(i + 1) % outline.size()];
    corners.insert(corners.end(), {a - up, b - up, b + up, a - up, b + up, a + up});
  }
  // At least one storey, so that even a flat shape gets a bottom and a top. A box 4 high with a
  // headroom of 2 gives 4 / 1.8, rounded up to 3 storeys: four shelves 1.33 apart.
  const int storeys = std::max(CeilToInt(2 * halfHeight / (headroom * SHELF_SPACING)), 1);
  for (int storey = 0; storey <= storeys; ++storey) {
    const Vec3 level = Lerp(-up, up, static_cast<float>(storey) / static_cast<float>(storeys));
    // A fan from the first point, which fills the outline only while it is convex.
    for (size_t i = 1; i + 1 < outline.size(); ++i) {
      corners.insert(corners.end(), {outline[0] + level, outline[i] + level, outline[i + 1] + level});
    }
  }
}

std::vector<Vec3> RoundOutline(float radius) {
  std::vector<Vec3> outline;
  for (int side = 0; side < ROUND_SIDES; ++side) {
    outline.push_back(AngleAxis(360.0f * static_cast<float>(side) / ROUND_SIDES, UP) * FORWARD * radius);
  }
  return outline;
}

void AppendShape(const PlacedShape& placed, float headroom, std::vector<Vec3>& corners) {
  const Shape& shape = placed.shape;
  const size_t first = corners.size();
  if (shape.kind == Shape::Kind::Box) {
    const Vec3 half = shape.halfSize;
    AppendPrism({{-half.x, 0, -half.z}, {-half.x, 0, half.z}, {half.x, 0, half.z}, {half.x, 0, -half.z}}, half.y,
                headroom, corners);
  } else if (shape.kind == Shape::Kind::Capsule) {
    AppendPrism(RoundOutline(shape.radius), shape.halfLength + shape.radius, headroom, corners);
  } else {
    for (int index : shape.mesh->indices) corners.push_back(shape.mesh->points[index] * shape.meshScale);
  }
  // Only the points from `first` on belong to this shape; those before it are already in world
  // space.
  for (size_t i = first; i < corners.size(); ++i) corners[i] = placed.position + placed.rotation * corners[i];
}

}  // namespace

std::vector<Vec3> SceneryTriangles(const Node& root, const NavSettings& settings) {
  std::vector<Vec3> corners;
  for (const Ref<Collider>& collider : root.GetAllInChildren<Collider>()) {
    const Node& node = collider->GetNode();
    const bool isPresent = node.IsLive() && collider->IsEnabled() && !collider->IsDoomed();
    if (!isPresent || collider->IsTrigger() || !(LayerBit(node.Layer()) & settings.layers)) continue;
    // Colliders attached to a body are left out, so moving such a body calls for no new triangles.
    if (!collider->AttachedBody()) AppendShape(collider->Placed(), settings.height, corners);
  }
  return corners;
}

}  // namespace qb::nav

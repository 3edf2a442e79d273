/*
 * Builds the colliders, trigger zones and navigation data of a stage from its layout. BuildTerrain
 * gathers the parts under one node, and Label gives them the layer and tag that tell them apart.
 * The navigation surfaces read STAGE and BOUNDARY, so the zones, which are triggers on ZONE, do
 * not count as ground or walls. The surfaces are added last, when the parts are in place.
 */
#include "scenes/stage/terrain.h"

#include "engine/base/lists.h"
#include "engine/nav/nav_surface.h"
#include "engine/nav/nav_volume.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/match/stage/nav_mesh_corner_controller.h"

namespace qb {
namespace {

constexpr LayerMask WALKED_LAYERS = MaskOf({layer::STAGE, layer::BOUNDARY});
// The radius decides which gaps stay open: one 2 wide admits a survivor, who needs 2 * 0.75 = 1.5,
// but not a hunter, who needs 2 * 1.7 = 3.4.
constexpr NavSettings HUNTER_MESH{
    .agentType = Define::NAVMESH_AGENT_TYPE_ID_MOXTAR, .radius = 1.7f, .height = 5, .layers = WALKED_LAYERS};
constexpr NavSettings SURVIVOR_MESH{
    .agentType = Define::NAVMESH_AGENT_TYPE_ID_HUMAN, .radius = 0.75f, .height = 3, .layers = WALKED_LAYERS};

constexpr float FLOOR_DEPTH = 6;
constexpr float LANDING_GROUND_SIZE = 800;
constexpr float BOUNDARY_HEIGHT = 14;
constexpr float BOUNDARY_THICKNESS = 4;
constexpr int ROUND_BOUNDARY_SIDES = 48;

constexpr float ZONE_HEIGHT = 5;
constexpr float SWAMP_SHARE = 0.88f;  // A unit is slowed once its feet are wet, and not when its arm is over the water.
constexpr float BUSH_SHARE = 0.7f;
constexpr float START_ZONE_MARGIN = 9;
constexpr Vec3 CORNER_SIZE{10, 8, 10};

Node& Label(Node& node, int onLayer, const char* withTag) {
  node.SetLayer(onLayer);
  node.SetTag(withTag);
  return node;
}

Collider& AddPrism(Node& node, const Polygon& base, float height) {
  // The first count points are the base and the next count the top, so count + i lies above i.
  // Each edge gives two side triangles, and the top is a fan from point count: for a square, (4,
  // 5, 6) and (4, 6, 7).
  TriangleMesh prism;
  const int count = Count(base);
  for (const float y : {0.0f, height}) {
    for (const Vec2 corner : base) prism.points.emplace_back(corner.x, y, corner.y);
  }
  for (int i = 0; i < count; ++i) {
    const int next = (i + 1) % count;
    prism.indices.insert(prism.indices.end(), {i, next, count + i, next, count + next, count + i});
    if (i > 0 && next > 0) prism.indices.insert(prism.indices.end(), {count, count + i, count + next});
  }
  return node.Add<MeshCollider>(std::move(prism), MeshCollider::Fit::Hull);
}

// The land beyond is only for a caught survivor to come down on, and is left out of the meshes.
void BuildFloor(Node& root, const StageLayout& layout) {
  const auto slab = [&](const char* name, int onLayer, float size, float top) {
    Node& node = Label(root.AddChild(name), onLayer, tag::STAGE);
    // The centre lies half the depth below top, so top is the surface. LandingGround's is 0.1
    // lower, which keeps the two from coinciding where they overlap.
    node.Add<BoxCollider>(Vec3(size, FLOOR_DEPTH, size)).SetCenter(UP * (top - FLOOR_DEPTH / 2));
  };
  slab("Floor", layer::STAGE, 2 * (layout.reach + BOUNDARY_THICKNESS), 0);
  slab("LandingGround", layer::DEFAULT, LANDING_GROUND_SIZE, -0.1f);
}

// The floor is square, so its corners stick out from a round boundary. An agent that is off its mesh, such as a hunter
// whose disguise wears off in an alley, is put on the nearest ground, and that must never be out there.
void BlockFloorBeyond(Node& wall, float length, float distance) {
  const float toCorner = std::sqrt(2.0f);
  // Reaches from the boundary's outer face to the floor's corner: at a distance of 100 the block
  // is 41.4 deep and ends at 141.4. The width grows by the same factor, so neighbouring blocks
  // leave no gap at their far end.
  const Vec3 size(length * toCorner, BOUNDARY_HEIGHT, distance * (toCorner - 1));
  wall.Add<NavObstacle>(size, Vec3(0, 0, distance + size.z / 2));
}

void BuildBoundary(Node& root, const StageLayout& layout) {
  const float sides = layout.isSquare ? 4 : ROUND_BOUNDARY_SIDES;
  // The side of a regular polygon whose outer faces lie reach + 4 from the centre, so that
  // neighbouring walls meet. With a reach of 50, a square's sides are 108 long and each of 48
  // sides is about 7.1.
  const float length = 2 * (layout.reach + BOUNDARY_THICKNESS) * std::tan(PI / sides);
  for (float side = 0; side < sides; ++side) {
    Node& wall = Label(Spot{.yaw = 360 * side / sides}.AddNode(root, "Boundary"), layer::BOUNDARY, tag::STAGE);
    wall.Add<BoxCollider>(Vec3(length, BOUNDARY_HEIGHT, BOUNDARY_THICKNESS))
        .SetCenter({0, BOUNDARY_HEIGHT / 2, layout.reach + BOUNDARY_THICKNESS / 2});
    if (!layout.isSquare) BlockFloorBeyond(wall, length, layout.reach + BOUNDARY_THICKNESS);
  }
}

void BuildPropColliders(Node& root, const StageLayout& layout) {
  for (const auto& [kind, spot] : layout.scenery) {
    if (layout.Overshoot(spot.Ground()) > 0) continue;
    // A prop that is both bush and solid gets two nodes, because the zone and the solid need
    // different layers and tags.
    if (kind->isBush) AddBushZone(spot.AddNode(root, kind->name), kind->model->extent.Size());
    if (kind->solid) AddSolid(Label(spot.AddNode(root, kind->name), layer::STAGE, tag::STAGE), *kind->solid);
  }
}

// Needs at least one point, since it divides by their number. For BuildStartZone this means that a
// layout must have a hunter spawn.
Vec2 Middle(const Polygon& points) {
  Vec2 sum(0);
  for (const Vec2 point : points) sum += point;
  return sum / static_cast<float>(points.size());
}

void BuildSwamp(Node& root, Polygon patch) {
  const Vec2 middle = Middle(patch);
  // patch is a copy, so the layout keeps its full outline. Corners become relative to the middle,
  // where the node stands: one 10 away ends up 8.8 away.
  for (Vec2& corner : patch) corner = (corner - middle) * SWAMP_SHARE;
  Node& node = Label(Spot{{middle.x, 0, middle.y}}.AddNode(root, "Swamp"), layer::ZONE, tag::SLOW_OBJECT);
  AddPrism(node, patch, ZONE_HEIGHT).SetTrigger(true);
}

void BuildStartZone(Node& root, const StageLayout& layout) {
  Polygon spawns;
  for (const Spot& spot : layout.hunters) spawns.push_back(spot.Ground());
  const Vec2 middle = Middle(spawns);
  float radius = 0;
  for (const Vec2 spawn : spawns) radius = std::max(radius, Distance(spawn, middle));
  Node& node = Label(Spot{{middle.x, 0, middle.y}}.AddNode(root, "StartZone"), layer::ZONE, tag::MEASURES);
  node.Add<SphereCollider>(radius + START_ZONE_MARGIN).SetTrigger(true);
}

// Each has an area type of its own, so that a hunter in one does not spoil the others.
void BuildCorner(Node& root, const Spot& spot, int index) {
  Node& node = Label(spot.AddNode(root, "Corner"), layer::ZONE, tag::UNTAGGED);
  node.Add<BoxCollider>(CORNER_SIZE).SetTrigger(true);
  // Area 0 is not handed out. If NAV_AREA_COUNT were 4, indexes 0 to 3 would get 1, 2, 3 and 1, so
  // areas are distinct for up to NAV_AREA_COUNT - 1 corners.
  auto& volume = node.Add<NavModifierVolume>(1 + index % (NAV_AREA_COUNT - 1), CORNER_SIZE);
  node.Add<NavMeshCornerController>().cornerModifierVolume = volume;
}

}  // namespace

Collider& AddSolid(Node& node, const PropSolid& solid) {
  if (solid.isRound) return AddPrism(node, solid.Footprint(), solid.size.y);
  return node.Add<BoxCollider>(solid.size).SetCenter({solid.center.x, solid.size.y / 2, solid.center.y});
}

void AddBushZone(Node& node, Vec3 size) {
  // The radius comes from size.x alone: a bush 6 wide gets 6 / 2 * 0.7 = 2.1. The layer and tag
  // the node had are replaced.
  Label(node, layer::ZONE, tag::BUSH).Add<SphereCollider>(size.x / 2 * BUSH_SHARE).SetCenter(UP).SetTrigger(true);
}

void BuildTerrain(Node& root, const StageLayout& layout) {
  Node& terrain = root.AddChild("Terrain");
  BuildFloor(terrain, layout);
  BuildBoundary(terrain, layout);
  BuildPropColliders(terrain, layout);
  for (const Coat& coat : layout.ground) {
    if (!coat.isSwamp) continue;
    for (const Polygon& patch : coat.patches) BuildSwamp(terrain, patch);
  }
  BuildStartZone(terrain, layout);
  for (int i = 0; i < Count(layout.corners); ++i) BuildCorner(terrain, layout.corners[i], i);
  root.Add<NavSurface>(HUNTER_MESH);
  root.Add<NavSurface>(SURVIVOR_MESH);
}

}  // namespace qb

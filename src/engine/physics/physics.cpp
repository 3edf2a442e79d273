/*
 * Answers line and sphere queries about the colliders. A query first lets Space catch up, then
 * takes candidates from the tree by their bounds and tests the actual shapes. The line queries
 * share one search that keeps the nearest hit, while the sphere query adds the quiet triggers,
 * which the tree does not hold.
 */
#include "engine/physics/physics.h"

#include "engine/physics/detail/space.h"

namespace qb::Physics {

using physics::FromBullet;
using physics::Proxy;
using physics::Space;
using physics::ToBullet;

namespace {

std::optional<RayHit> FirstHit(Vec3 from, Vec3 to, LayerMask layers, bool sceneryOnly) {
  if (!IsFinite(to - from) || Same(from, to)) return std::nullopt;
  Space& space = World::Get<Space>();
  space.CatchUp();
  std::optional<RayHit> nearest;
  for (const Proxy* proxy : space.Tree().Along(ToBullet(from), ToBullet(to), layers)) {
    if (sceneryOnly && (proxy->isTrigger || proxy->body)) continue;
    const auto impact = physics::CastLine(ToBullet(from), ToBullet(to), proxy->AsFigure());
    if (!impact) continue;
    const float distance = static_cast<float>(impact->fraction) * Distance(from, to);
    // Candidates come oldest first, so of two hits at the same distance the older collider wins.
    if (nearest && nearest->distance <= distance) continue;
    nearest = {proxy->collider, FromBullet(impact->point), FromBullet(impact->normal), distance};
  }
  return nearest;
}

}  // namespace

void SetLayerMatrix(const LayerMatrix& matrix) { World::Get<Space>().SetLayerMatrix(matrix); }

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers) { return FirstHit(from, to, layers, false); }

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
  return Linecast(origin, origin + Normalized(direction) * length, layers);
}

std::optional<RayHit> LinecastScenery(Vec3 from, Vec3 to, LayerMask layers) { return FirstHit(from, to, layers, true); }

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
  if (!IsFinite(center)) return {};
  Space& space = World::Get<Space>();
  space.CatchUp();
  // The radius serves as the reach around a default capsule at the centre: a collider with a gap
  // of 1.5 is found with radius 2 but not with radius 1.
  const physics::Geometry dot({.kind = Shape::Kind::Capsule});
  const physics::Figure middle{dot.Get(), ToBullet(center, NO_ROTATION)};
  std::vector<Proxy*> candidates = space.Tree().Within(middle.Bounds(radius), layers);
  std::ranges::copy(space.QuietTriggers(layers), std::back_inserter(candidates));

  // A multimap keeps colliders with equal gaps, in the order in which they were added.
  std::multimap<btScalar, Ref<Collider>> byDistance;
  for (const Proxy* proxy : candidates) {
    if (const auto gap = physics::FindGap(middle, proxy->AsFigure(), radius)) {
      byDistance.emplace(gap->distance, proxy->collider);
    }
  }
  std::vector<Ref<Collider>> found;
  for (const auto& [distance, collider] : byDistance) found.push_back(collider);
  return found;
}

}  // namespace qb::Physics

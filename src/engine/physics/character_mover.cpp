/*
 * Moves a capsule by gathering the solids near its path, letting a Stride work out where it ends,
 * and adding the difference to the node's position. Ground state and support height carry over
 * from one move to the next. Listeners are told last, when both are already up to date.
 */
#include "engine/physics/character_mover.h"

#include "engine/physics/detail/space.h"
#include "engine/physics/detail/stride.h"

namespace qb {

using physics::FromBullet;
using physics::Proxy;
using physics::Stride;
using physics::ToBullet;

namespace {

std::vector<Proxy*> SolidsAround(physics::Space& space, const Proxy& mover, float reach) {
  const btDbvtVolume region = mover.AsFigure().Bounds(reach);
  std::vector<Proxy*> solids = space.Tree().Within(region, mover.meets);
  std::erase_if(solids, [&](const Proxy* other) { return other->isTrigger || other->IsPartOf(mover); });
  return solids;
}

// The colliders are looked up first, because a listener may switch any of them off.
void Report(Node& node, const std::vector<Stride::Bump>& bumps, const std::vector<Proxy*>& solids) {
  std::vector<MoverHit> hits;
  for (const auto& [obstacle, impact, direction] : bumps) {
    Collider& collider = solids[obstacle]->collider;
    // A collider that was bumped several times in one move is reported once, with its first bump.
    if (std::ranges::any_of(hits, [&](const MoverHit& hit) { return &hit.collider == &collider; })) continue;
    hits.push_back({collider, FromBullet(impact.point), FromBullet(impact.normal), FromBullet(direction)});
  }
  for (const MoverHit& hit : hits) {
    physics::TellListeners(node, [&](ContactListener& listener) {
      if (physics::IsPresent(hit.collider)) listener.OnMoverHit(hit);
    });
  }
}

}  // namespace

void CharacterMover::Move(Vec3 displacement) {
  if (!proxy || !IsFinite(displacement)) return;
  auto& space = World::Get<physics::Space>();
  space.CatchUp();
  if (!proxy->geometry) return;

  const Shape& capsule = proxy->shape;
  // The search reaches equally far in all directions: a move of 3 with a step offset of 1 and a
  // radius of 0.5 looks 4.5 beyond the capsule's bounds.
  const auto solids = SolidsAround(space, *proxy, Length(displacement) + stepOffset + capsule.radius);
  std::vector<Stride::Obstacle> obstacles;
  obstacles.reserve(solids.size());
  // The obstacles keep the order of `solids`, because a bump names its obstacle by index and
  // Report looks up the collider with it.
  for (const Proxy* solid : solids) obstacles.push_back({solid->AsFigure(), solid->IsDynamic()});

  const btVector3 start = proxy->pose.getOrigin();
  Stride stride(proxy->geometry->Get(), capsule.halfLength + capsule.radius, stepOffset, obstacles);
  const Stride::Stance end = stride.Take({start, isGrounded, supportHeight}, ToBullet(displacement));
  isGrounded = end.isGrounded;
  supportHeight = static_cast<float>(end.supportHeight);
  if (const Vec3 moved = FromBullet(end.center - start); !IsZero(moved)) {
    GetNode().SetPosition(GetNode().Position() + moved);
  }
  Report(GetNode(), stride.Bumps(), solids);
}

}  // namespace qb

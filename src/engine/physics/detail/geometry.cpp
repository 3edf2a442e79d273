/*
 * Makes Bullet shapes from the engine's own and measures between them: gaps, sweeps and line
 * casts. Gaps and sweeps come down to pairs of convex pieces, for which a triangle mesh is taken
 * apart near the place in question, and the narrowest gap or the earliest impact wins. A sweep is
 * itself a series of gap measurements. Normals of gaps and sweeps point from the second figure,
 * the obstacle, towards the first.
 */
#include "engine/physics/detail/geometry.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include <algorithm>

namespace qb::physics {
namespace {

constexpr float SMALLEST_SIZE = 1e-3f;  // a node scaled to nothing still needs a shape that can be measured
// Bullet pads hulls and triangles by their margin, 0.04 unless set, which would hold things
// visibly apart.
constexpr btScalar THIN_MARGIN = 0.005;
constexpr btScalar SWEEP_TOLERANCE = 1e-4;
constexpr int SWEEP_ROUNDS = 16;

template <class Visit>
struct TriangleVisitor final : btTriangleCallback {
  TriangleVisitor(const btTransform& pose, Visit& visit) : pose(pose), visit(visit) {}

  void processTriangle(btVector3* corners, int, int) override {
    // The triangle lives only for this call, so a visitor must not keep the figure it is given.
    btTriangleShape triangle(corners[0], corners[1], corners[2]);
    triangle.setMargin(THIN_MARGIN);
    visit(Figure{triangle, pose});
  }

  const btTransform& pose;
  Visit& visit;
};

// Visits a convex figure whole, and of a mesh each triangle near `region`.
template <class Visit>
void ForEachConvexPiece(const Figure& figure, const btDbvtVolume& region, Visit visit) {
  if (figure.shape.isConvex()) return visit(figure);
  btVector3 low;
  btVector3 high;
  // The mesh finds its triangles in its own space, so the region is brought there. The box around
  // a turned box is larger, which may add triangles but loses none.
  btTransformAabb(region.Mins(), region.Maxs(), 0, figure.pose.inverse(), low, high);
  TriangleVisitor<Visit> visitor(figure.pose, visit);
  static_cast<const btConcaveShape&>(figure.shape).processAllTriangles(&visitor, low, high);
}

// Both shapes must be convex, as the casts below are unchecked. For figures that overlap, the
// depth solver supplies a negative distance.
std::optional<Gap> ConvexGap(const Figure& first, const Figure& second) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver depth;
  btGjkPairDetector detector(static_cast<const btConvexShape*>(&first.shape),
                             static_cast<const btConvexShape*>(&second.shape), &simplex, &depth);
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = first.pose;
  input.m_transformB = second.pose;
  btPointCollector closest;
  detector.getClosestPoints(input, closest, nullptr);
  if (!closest.m_hasResult) return std::nullopt;
  return Gap{closest.m_distance, closest.m_normalOnBInWorld, closest.m_pointInWorld};
}

// The gap between convex figures never shrinks faster than it does now, so it is safe to advance by the whole of it.
std::optional<Impact> SweepConvex(Figure moving, const btVector3& travel, const Figure& obstacle, btScalar skin) {
  const btVector3 start = moving.pose.getOrigin();
  btScalar fraction = 0;
  for (int round = 1;; ++round) {
    const auto gap = ConvexGap(moving, obstacle);
    if (!gap) return std::nullopt;
    // A figure that starts within the skin has no room. Moving closer is then an impact at
    // fraction 0, while moving away makes the approach negative and is let go.
    const btScalar room = std::max<btScalar>(gap->distance - skin, 0);
    const btScalar approach = -gap->normal.dot(travel);
    // Ends the sweep when the rest of the way cannot close the gap. It also ensures that the
    // division below has a positive divisor and that the fraction stays under 1.
    if (approach * (1 - fraction) <= room + SWEEP_TOLERANCE) return std::nullopt;
    // Travelling 10 towards a flat wall 4 away without skin, the first round advances to 0.4 and
    // the second finds no room and returns that. A sweep still closing in after the last round
    // counts as an impact where it has got to, short of the obstacle.
    if (room < SWEEP_TOLERANCE || round == SWEEP_ROUNDS) return Impact{fraction, gap->normal, gap->point};
    fraction += room / approach;
    moving.pose.setOrigin(start + travel * fraction);
  }
}

bool Contains(const Figure& figure, const btVector3& point) {
  // A triangle mesh is hollow, so no point is inside it.
  if (!figure.shape.isConvex() || !Intersect(figure.Bounds(), point)) return false;
  const btSphereShape dot(SWEEP_TOLERANCE);
  return FindGap({dot, btTransform(btMatrix3x3::getIdentity(), point)}, figure, 0).has_value();
}

}  // namespace

Geometry::Geometry(const Shape& form) {
  // Used for hulls and meshes only; the other kinds carry no mesh to read.
  const auto corner = [&](int index) { return ToBullet(form.mesh->points.at(index) * form.meshScale); };
  const float radius = std::max(form.radius, SMALLEST_SIZE);
  if (form.kind == Shape::Kind::Box) {
    shape = std::make_unique<btBoxShape>(ToBullet(glm::max(form.halfSize, Vec3(SMALLEST_SIZE))));
  } else if (form.kind == Shape::Kind::Capsule && form.halfLength <= 0.0f) {
    shape = std::make_unique<btSphereShape>(radius);
  } else if (form.kind == Shape::Kind::Capsule) {
    // Bullet's height leaves out the caps: a half length of 0.5 gives 1, and a radius of 0.5 makes
    // it 2 from end to end.
    shape = std::make_unique<btCapsuleShape>(radius, 2.0f * form.halfLength);
  } else if (form.kind == Shape::Kind::Hull) {
    auto hull = std::make_unique<btConvexHullShape>();
    // The `false` puts off working out the box, which is done once below, after the margin that it
    // includes is set.
    for (int i = 0; i < std::ssize(form.mesh->points); ++i) hull->addPoint(corner(i), false);
    hull->setMargin(THIN_MARGIN);
    hull->recalcLocalAabb();
    shape = std::move(hull);
  } else {
    triangles = std::make_unique<btTriangleMesh>();
    const auto& indices = form.mesh->indices;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
      triangles->addTriangle(corner(indices[i]), corner(indices[i + 1]), corner(indices[i + 2]));
    }
    // The shape reads the triangles through this pointer for as long as it lives, so they are kept
    // beside it.
    shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
  }
}

btDbvtVolume Figure::Bounds(btScalar margin) const {
  btVector3 low;
  btVector3 high;
  shape.getAabb(pose, low, high);
  const btVector3 border(margin, margin, margin);
  return btDbvtVolume::FromMM(low - border, high + border);
}

std::optional<Gap> FindGap(const Figure& first, const Figure& second, btScalar reach) {
  if (!first.shape.isConvex()) {
    if (!second.shape.isConvex()) return std::nullopt;
    const auto gap = FindGap(second, first, reach);
    if (!gap) return std::nullopt;
    // The swapped call gives a point on `first` and a normal away from it. With the point at x =
    // 0, the normal along +x and a distance of 2, the point on `second` is at x = 2 and the normal
    // is turned to -x.
    return Gap{gap->distance, -gap->normal, gap->point + gap->normal * gap->distance};
  }
  std::optional<Gap> narrowest;
  ForEachConvexPiece(second, first.Bounds(reach), [&](const Figure& piece) {
    const auto gap = ConvexGap(first, piece);
    // The comparison is strict, so with a reach of 0 only figures that overlap have a gap.
    if (gap && gap->distance < (narrowest ? narrowest->distance : reach)) narrowest = gap;
  });
  return narrowest;
}

std::optional<Impact> Sweep(const Figure& convex, const btVector3& travel, const Figure& obstacle, btScalar skin) {
  btDbvtVolume region = convex.Bounds(skin);
  // Grows the box only on the sides it travels towards: (5, 0, -2) moves the upper x by 5 and the
  // lower z by 2.
  region.SignedExpand(travel);
  std::optional<Impact> first;
  ForEachConvexPiece(obstacle, region, [&](const Figure& piece) {
    const auto impact = SweepConvex(convex, travel, piece, skin);
    if (impact && (!first || impact->fraction < first->fraction)) first = impact;
  });
  return first;
}

std::optional<Impact> CastLine(const btVector3& from, const btVector3& to, const Figure& figure) {
  // A line that starts inside a convex figure does not hit it on the way out.
  if (Contains(figure, from)) return std::nullopt;
  if (figure.shape.isConvex()) {
    // A tiny sphere stands in for the point, so a line can be swept like any convex figure.
    const btSphereShape dot(SWEEP_TOLERANCE);
    return SweepConvex({dot, btTransform(btMatrix3x3::getIdentity(), from)}, to - from, figure, 0);
  }
  // The ray test wants an object to name in its result; shape and pose are passed separately, so
  // an empty one will do.
  btCollisionObject object;
  btCollisionWorld::ClosestRayResultCallback nearest(from, to);
  const btMatrix3x3& upright = btMatrix3x3::getIdentity();
  btCollisionWorld::rayTestSingle(btTransform(upright, from), btTransform(upright, to), &object, &figure.shape,
                                  figure.pose, nearest);
  if (!nearest.hasHit()) return std::nullopt;
  return Impact{nearest.m_closestHitFraction, nearest.m_hitNormalWorld, nearest.m_hitPointWorld};
}

}  // namespace qb::physics

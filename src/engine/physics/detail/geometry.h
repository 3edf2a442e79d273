#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <optional>

#include "engine/physics/shape.h"

// Bullet runs in double precision here, since the character mover measures gaps of hundredths of a unit to floors that
// are hundreds of units wide.
namespace qb::physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(Vec3 position, Quat q) {
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w).normalized(), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline Quat FromBullet(const btQuaternion& q) { return Quat(glm::dquat(q.w(), q.x(), q.y(), q.z())); }

// Bullet's counterpart of a Shape, with the triangles that a mesh shape borrows.
class Geometry {
 public:
  explicit Geometry(const Shape& shape);
  btCollisionShape& Get() const { return *shape; }

 private:
  std::unique_ptr<btTriangleMesh> triangles;
  std::unique_ptr<btCollisionShape> shape;
};

// A shape at a place, for the length of one test.
struct Figure {
  const btCollisionShape& shape;
  btTransform pose;

  btDbvtVolume Bounds(btScalar margin = 0) const;
};

// How one figure lies to another.
struct Gap {
  btScalar distance;  // negative when they overlap
  btVector3 normal;   // from the second figure towards the first
  btVector3 point;    // on the second figure
};

// Where something that travels along a line first meets a figure.
struct Impact {
  btScalar fraction;  // of the way, 0 to 1
  btVector3 normal;
  btVector3 point;
};

// The narrowest gap, when it is below `reach`. Two triangle meshes never meet.
std::optional<Gap> FindGap(const Figure& first, const Figure& second, btScalar reach);

// Moves a convex figure by `travel` until it is `skin` away from the obstacle. One that starts nearer than that may
// still slide along the obstacle or leave it.
std::optional<Impact> Sweep(const Figure& convex, const btVector3& travel, const Figure& obstacle, btScalar skin);

// Gives nothing when the line starts inside the figure.
std::optional<Impact> CastLine(const btVector3& from, const btVector3& to, const Figure& figure);

}  // namespace qb::physics

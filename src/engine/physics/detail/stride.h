#pragma once

#include <span>
#include <vector>

#include "engine/physics/detail/geometry.h"

namespace qb::physics {

// One move of an upright capsule among solid obstacles: out of what it is stuck in, along the ground, then up or down.
class Stride {
 public:
  static constexpr btScalar SKIN = 0.05;  // kept between the capsule and everything else

  struct Obstacle {
    Figure figure;
    bool isLoose;  // it yields, so the capsule is not pushed out of it
  };

  struct Bump {
    size_t obstacle;
    Impact impact;
    btVector3 direction;
  };

  struct Stance {
    btVector3 center;
    bool isGrounded = false;
    // How far above the capsule's lowest point it is held up: nothing on a floor, more on a slope or a step's edge.
    btScalar supportHeight = 0;
  };

  Stride(const btCollisionShape& capsule, btScalar halfHeight, btScalar stepOffset, std::span<const Obstacle> obstacles)
      : capsule(capsule), halfHeight(halfHeight), stepOffset(stepOffset), obstacles(obstacles) {}

  Stance Take(Stance stance, const btVector3& displacement);
  const std::vector<Bump>& Bumps() const { return bumps; }

 private:
  Figure At(const btVector3& center) const;
  void PushOut(btVector3& center) const;
  std::optional<Bump> Advance(btVector3& center, const btVector3& travel) const;
  bool IsFooting(const Bump& bump) const;
  Stance StandOn(const btVector3& center, const Bump& ground) const;
  bool Slide(btVector3& center, btVector3 travel, std::vector<Bump>& met) const;
  void Walk(Stance& stance, const btVector3& travel);
  void Descend(Stance& stance, btScalar drop);

  const btCollisionShape& capsule;
  btScalar halfHeight;
  btScalar stepOffset;
  std::span<const Obstacle> obstacles;
  std::vector<Bump> bumps;
};

}  // namespace qb::physics

#pragma once

#include "engine/physics/collider.h"

namespace qb {

// An upright capsule that walks its node through the world: it glides along walls, follows slopes of up to 45 degrees,
// climbs steps, and at no speed passes through anything solid that its layer meets. It is a solid collider too, so
// triggers notice it. Writing the node's position teleports it.
class CharacterMover : public CapsuleCollider {
 public:
  explicit CharacterMover(float radius = 0.5f, float height = 2) : CapsuleCollider(radius, height) {}

  // The highest step that it climbs, and the deepest that it follows down without falling; in world units.
  void SetStepOffset(float value) { stepOffset = value; }

  // Moves as far as the world allows, then tells the node's contact listeners what it hit. There is no gravity but
  // what the caller puts into `displacement`. Does nothing while disabled.
  void Move(Vec3 displacement);

  // Whether the last move ended on the ground. A level move, with y = 0, keeps it there.
  bool IsGrounded() const { return isGrounded; }

 private:
  float stepOffset = 1;
  float supportHeight = 0;
  bool isGrounded = false;
};

}  // namespace qb

#pragma once

#include <vector>

#include "engine/world/node.h"

namespace qb {

class Collider;
namespace physics {
class Body;
}

// Makes one body of the colliders on its node and below it, down to the next rigid body. It starts kinematic: it goes
// where its node is put, nothing pushes it, and it costs nothing. A dynamic body falls, is stopped by solid colliders
// and moves its node; writing the node's pose teleports it.
class RigidBody : public Component {
 public:
  static constexpr float GRAVITY = 20;     // units per second squared; a person is 3 units tall
  static constexpr float MAX_SPEED = 120;  // units per second

  explicit RigidBody(float mass = 1) : mass(mass) {}

  bool IsKinematic() const { return isKinematic; }
  RigidBody& SetKinematic(bool value);  // turning kinematic stops it dead

  // These count from the next time it turns dynamic.
  // The share of its speed and of its spin that it loses in a second: 0 and 0.6 unless set.
  RigidBody& SetDamping(float linear, float angular);
  // It is never turned by what it hits, and glides without friction: the body of a character.
  RigidBody& KeepUpright();

  // Zero while it is kinematic or has come to rest. A kinematic body ignores all three ways to change it.
  Vec3 Velocity() const { return velocity; }
  void SetVelocity(Vec3 value);
  void AddImpulse(Vec3 impulse);
  // One step's force, away from a point `upwardShift` below `center`; it fades from full at the centre to nothing at
  // `radius`. At full strength it adds force / 60 / mass to the speed.
  void AddExplosionForce(float force, Vec3 center, float radius, float upwardShift);

  // For root motion. A dynamic body covers the level part of `displacement` in the next step unless something is in the
  // way, and from then on has no level speed of its own. A kinematic one just moves its node.
  void MoveBy(Vec3 displacement);

 private:
  friend class physics::Body;

  void OnEnable() override { NoteChange(); }
  void OnDisable() override { NoteChange(); }
  void NoteChange();
  std::vector<Collider*> SolidColliders() const;
  Vec3 CenterOfMass() const;

  float mass;
  float linearDamping = 0;
  float angularDamping = 0.6f;
  bool isKinematic = true;
  bool isUpright = false;
  bool isDriven = false;
  Vec3 velocity;
  Vec3 pendingMove;
};

}  // namespace qb

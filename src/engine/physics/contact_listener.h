#pragma once

#include "engine/base/math.h"

namespace qb {

class Collider;

// Something that a character mover ran into, or stands on.
struct MoverHit {
  Collider& collider;
  Vec3 point;
  Vec3 normal;
  Vec3 moveDirection;  // of length 1
};

// Derive a component from this as well, and it hears of the contacts of the colliders on its own node; give the node
// both before the next physics step. A contact is a trigger contact when either collider is a trigger, and a collision
// when both are solid. Colliders of one rigid body never touch each other.
//
// Enter comes on the first step of a contact, and again when one of the two is resized; stay on the steps between; exit
// when they part or their layers no longer meet. A collider that is disabled, hidden or destroyed drops its contacts
// at once and without an exit.
class ContactListener {
 public:
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

  virtual void OnCollisionEnter(Collider&) {}
  virtual void OnCollisionStay(Collider&) {}
  virtual void OnCollisionExit(Collider&) {}

  // Comes inside CharacterMover::Move, once for each collider in the way.
  virtual void OnMoverHit(const MoverHit&) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace qb

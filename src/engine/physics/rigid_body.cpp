/*
 * Holds a rigid body's motion state and tells the physical world when it becomes dynamic or ceases
 * to be. Impulses and explosions end in SetVelocity, which ignores kinematic bodies and values
 * that are not finite, and caps the speed. MoveBy shifts a kinematic body's node at once but only
 * adds up the moves of a dynamic one.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/collider.h"
#include "engine/physics/detail/space.h"

namespace qb {

RigidBody& RigidBody::SetKinematic(bool value) {
  if (std::exchange(isKinematic, value) == value) return *this;
  velocity = pendingMove = Vec3(0);
  isDriven = false;
  if (IsLive()) NoteChange();
  return *this;
}

RigidBody& RigidBody::SetDamping(float linear, float angular) {
  linearDamping = linear;
  angularDamping = angular;
  return *this;
}

RigidBody& RigidBody::KeepUpright() {
  isUpright = true;
  return *this;
}

void RigidBody::SetVelocity(Vec3 value) {
  if (!isKinematic && IsFinite(value)) velocity = ClampLength(value, MAX_SPEED);
}

void RigidBody::AddImpulse(Vec3 impulse) { SetVelocity(velocity + impulse / mass); }

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, float upwardShift) {
  // Strength falls off in a straight line: a force of 100 with radius 10 is 60 at distance 4. The
  // upward shift bends the direction only, and the step length turns force into impulse.
  const Vec3 away = CenterOfMass() - center;
  const float strength = force * InverseLerp(radius, 0, Length(away));
  AddImpulse(Normalized(away + UP * upwardShift) * strength * Time::STEP);
}

void RigidBody::MoveBy(Vec3 displacement) {
  if (!IsFinite(displacement)) return;
  if (isKinematic) return GetNode().SetPosition(GetNode().Position() + displacement);
  pendingMove += Flat(displacement);
  isDriven = true;
}

void RigidBody::NoteChange() {
  World::Get<physics::Space>().Dynamics().SetDynamic(*this, IsLive() && !isKinematic);
  if (!IsLive()) velocity = Vec3(0);
  // Whether a collider needs a fixture depends on its body being dynamic, so the colliders have to
  // be read again.
  for (const Ref<Collider>& collider : GetNode().GetAllInChildren<Collider>()) collider->NoteChange();
}

std::vector<Collider*> RigidBody::SolidColliders() const {
  std::vector<Collider*> solids;
  for (const Ref<Collider>& collider : GetNode().GetAllInChildren<Collider>()) {
    // Colliders further down may belong to another body, and those are left out.
    if (collider->IsLive() && !collider->IsTrigger() && collider->AttachedBody() == this) solids.push_back(&*collider);
  }
  return solids;
}

// Colliders count equally, whatever their size: two at x 0 and 4 give 2. A mesh counts from the
// mean of its points.
Vec3 RigidBody::CenterOfMass() const {
  const auto solids = SolidColliders();
  if (solids.empty()) return GetNode().Position();
  Vec3 sum;
  for (const Collider* collider : solids) {
    const auto [shape, position, rotation] = collider->Placed();
    sum += position;
    if (!shape.mesh) continue;
    const auto& points = shape.mesh->points;
    for (const Vec3& point : points) sum += rotation * (point * shape.meshScale) / static_cast<float>(points.size());
  }
  return sum / static_cast<float>(solids.size());
}

}  // namespace qb

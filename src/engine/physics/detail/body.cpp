/*
 * Carries a rigid body into a Bullet step and back. Prepare comes before the step: it takes over a
 * pose that the game wrote, rebuilds a stale shape, sets the velocity and brakes a body that would
 * fly through scenery. Publish comes after it and writes velocity and pose to the owner and its
 * node. RememberPose must follow Publish, or the next Prepare takes the simulated pose for one
 * that the game wrote and wakes the body.
 */
#include "engine/physics/detail/body.h"

#include "engine/physics/joint.h"

namespace qb::physics {
namespace {

constexpr btScalar FRICTION = 0.8;
constexpr btScalar ROLLING_FRICTION = 0.05;
constexpr btScalar JOINT_DAMPING = 0.1;
constexpr btScalar CORE_SHARE = 0.8;  // of a shape's smallest width
constexpr btScalar WAKE_REACH = 0.1;
constexpr float LEAST_MASS = 1e-3f;

btScalar CoreRadius(const btCollisionShape& shape) {
  // Extents are half sizes: a box of 2 by 1 by 4 has a smallest one of 0.5, which makes a core
  // radius of 0.4.
  const btVector3 halfSize = Figure{shape, btTransform::getIdentity()}.Bounds().Extents();
  return halfSize[halfSize.minAxis()] * CORE_SHARE;
}

struct FirstFixture final : btCollisionWorld::ClosestConvexResultCallback {
  using ClosestConvexResultCallback::ClosestConvexResultCallback;

  // Only static objects count, so moving bodies never brake each other. The obstacle's own mask is
  // not asked, which lets the callback keep its default group.
  bool needsCollision(btBroadphaseProxy* other) const override {
    return (other->m_collisionFilterGroup & m_collisionFilterMask) &&
           static_cast<const btCollisionObject*>(other->m_clientObject)->isStaticObject();
  }
};

}  // namespace

// The mass of 1 and the empty compound only last until the first Prepare: hasStaleShape starts out
// true, so RebuildShape fills them in and adds the body to the world.
Body::Body(RigidBody& owner, btDynamicsWorld& world) : owner(owner), world(world), body(1, nullptr, &compound) {
  const Node& node = owner.GetNode();
  for (Ref<Node> above = node.Parent(); above; above = above->Parent()) ++depth;
  // Undoing the node's rotation gives an offset that holds however the node turns later.
  centerOfMass = Inverse(node.Rotation()) * (owner.CenterOfMass() - node.Position());
  body.setCenterOfMassTransform(FrameFromNode());
  body.setDamping(owner.linearDamping, owner.angularDamping);
  // Contacts cannot turn an upright body, and without friction it slides along walls instead of
  // sticking to them.
  body.setAngularFactor(owner.isUpright ? 0 : 1);
  body.setFriction(owner.isUpright ? 0 : FRICTION);
  body.setRollingFriction(owner.isUpright ? 0 : ROLLING_FRICTION);
  body.setSpinningFriction(body.getRollingFriction());
  RememberPose();
}

Body::~Body() {
  // The world holds plain pointers to both, so they leave it before the members are destroyed.
  if (joint) world.removeConstraint(joint.get());
  if (body.isInWorld()) world.removeRigidBody(&body);
}

btTransform Body::FrameFromNode() const {
  const Node& node = owner.GetNode();
  // Bullet places a body by its centre of mass: a node at (0, 5, 0) without rotation and an offset
  // of (0, 1, 0) give a frame at (0, 6, 0). Publish does the reverse.
  return ToBullet(node.Position() + node.Rotation() * centerOfMass, node.Rotation());
}

void Body::RememberPose() {
  knownPosition = owner.GetNode().Position();
  knownRotation = owner.GetNode().Rotation();
}

// Bullet filters whole bodies, so a body with colliders on several layers is on all of them.
void Body::RebuildShape(const LayerMatrix& matrix) {
  // Bullet takes the filter masks when a body is added, so the body has to leave and come back for
  // new ones.
  if (body.isInWorld()) world.removeRigidBody(&body);
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(0);
  // The compound points into the parts, so its children had to go first.
  parts.clear();
  LayerMask layers = 0;
  LayerMask meets = 0;
  coreRadius = 0;
  for (const Collider* collider : owner.SolidColliders()) {
    const PlacedShape placed = collider->Placed();
    if (placed.shape.kind == Shape::Kind::Mesh) continue;
    // When the vector grows, the shape itself stays where it is on the heap, so the compound's
    // pointer to it remains valid.
    btCollisionShape& part = parts.emplace_back(placed.shape).Get();
    compound.addChildShape(FrameFromNode().inverseTimes(ToBullet(placed.position, placed.rotation)), &part);
    layers |= LayerBit(collider->GetNode().Layer());
    meets |= matrix.MetBy(collider->GetNode().Layer());
    coreRadius = std::max(coreRadius, CoreRadius(part));
  }
  compound.recalculateLocalAabb();

  // Bullet takes a mass of 0 for a static body.
  const btScalar mass = std::max(owner.mass, LEAST_MASS);
  // Stays in use when there are no parts, since an empty compound has no extent to work out an
  // inertia from.
  btVector3 inertia(mass, mass, mass);
  if (!parts.empty()) compound.calculateLocalInertia(mass, inertia);
  body.setMassProps(mass, inertia);
  body.updateInertiaTensor();
  world.addRigidBody(&body, static_cast<int>(layers), static_cast<int>(meets));
  body.activate();
}

void Body::WakeIfNear(const Proxy& solid) {
  if (body.isActive() || !(body.getBroadphaseHandle()->m_collisionFilterMask & solid.layerBit)) return;
  // Only boxes are compared, so a near miss wakes the body too; it then falls asleep again by
  // itself.
  if (Intersect(Figure{compound, body.getWorldTransform()}.Bounds(WAKE_REACH), solid.AsFigure().Bounds()))
    body.activate();
}

void Body::JoinTo(Body& other) {
  const Node& node = owner.GetNode();
  const Joint* wish = node.Peek<Joint>();
  if (joint || !wish || wish->ConnectedBody() != &other.owner) return;
  const Joint::Limits& limits = wish->GetLimits();
  // Bullet's joint twists about its own x axis.
  const btVector3 axis = ToBullet(Normalized(node.Rotation() * limits.axis));
  // One frame in the world is expressed in the space of each body, so the joint starts without
  // strain and its limits count from the present pose. `other` becomes body A, by which LetGoOf
  // recognises it.
  const btTransform frame(shortestArcQuat({1, 0, 0}, axis), ToBullet(node.Position()));
  joint = std::make_unique<btConeTwistConstraint>(other.body, body, other.body.getWorldTransform().inverseTimes(frame),
                                                  body.getWorldTransform().inverseTimes(frame));
  joint->setLimit(Radians(limits.swing), Radians(limits.swing), Radians(limits.twist));
  joint->setDamping(JOINT_DAMPING);
  // The `true` stops the two linked bodies from colliding with each other.
  world.addConstraint(joint.get(), true);
}

void Body::LetGoOf(const Body& other) {
  if (!joint || &joint->getRigidBodyA() != &other.body) return;
  world.removeConstraint(joint.get());
  joint.reset();
}

bool Body::Prepare(const LayerMatrix& matrix, float seconds) {
  const Node& node = owner.GetNode();
  // A position that is not finite never reaches Bullet; it is not remembered either, so the next
  // step looks again.
  if ((node.Position() != knownPosition || node.Rotation() != knownRotation) && IsFinite(node.Position())) {
    body.setCenterOfMassTransform(FrameFromNode());
    body.activate();
    RememberPose();
  }
  // Must come before the braking, which needs the core radius and the broadphase handle that this
  // creates.
  if (std::exchange(hasStaleShape, false)) RebuildShape(matrix);

  Vec3 velocity = owner.velocity;
  if (owner.isDriven) {
    // What is too far for one step waits for the next: if the top speed were 50, a step of 0.02
    // would take 1 of a pending 3 and leave 2. The vertical speed is kept, so falling goes on.
    const Vec3 move = ClampLength(owner.pendingMove, RigidBody::MAX_SPEED * seconds);
    owner.pendingMove -= move;
    velocity = move / seconds + UP * velocity.y;
  }
  // Waking the body without a difference would keep it from ever falling asleep.
  if (velocity != FromBullet(body.getLinearVelocity())) {
    body.setLinearVelocity(ToBullet(velocity));
    body.activate();
  }
  BrakeBeforeImpact(seconds);
  return body.isActive();
}

// Bullet sweeps no compound shapes, so a fast body could skip a thin wall. This slows it just enough to end the step
// touching the wall, where the next step's contact takes over.
void Body::BrakeBeforeImpact(float seconds) {
  const btVector3 velocity = body.getLinearVelocity();
  // Shorter steps are left to ordinary contacts: with a core radius of 0.4 and steps of 0.02, that
  // is any speed below 10.
  if (parts.empty() || velocity.length() * seconds < coreRadius / 2) return;
  const btTransform from(btMatrix3x3::getIdentity(), body.getCenterOfMassPosition());
  const btTransform to(btMatrix3x3::getIdentity(), from.getOrigin() + velocity * seconds);
  const btSphereShape core(coreRadius);
  FirstFixture first(from.getOrigin(), to.getOrigin());
  first.m_collisionFilterMask = body.getBroadphaseHandle()->m_collisionFilterMask;
  world.convexSweepTest(&core, from, to, first);
  if (!first.hasHit()) return;
  // Only the speed into the wall shrinks, and sliding along it goes on. At 50 straight into a wall
  // that is hit at fraction 0.2, this takes away 40, and the remaining 10 just reaches it.
  const btScalar approach = std::min<btScalar>(velocity.dot(first.m_hitNormalWorld), 0);
  body.setLinearVelocity(velocity - first.m_hitNormalWorld * approach * (1 - first.m_closestHitFraction));
}

void Body::Publish() {
  owner.velocity = body.isActive() ? ClampLength(FromBullet(body.getLinearVelocity()), RigidBody::MAX_SPEED) : Vec3(0);
  // Both velocities are now zero, so the next Prepare sees no difference and lets the body sleep.
  if (!body.isActive()) return body.setLinearVelocity({0, 0, 0});
  Node& node = owner.GetNode();
  const btTransform& frame = body.getWorldTransform();
  node.SetPosition(FromBullet(frame * -ToBullet(centerOfMass)));
  if (!owner.isUpright) node.SetRotation(FromBullet(frame.getRotation()));
}

}  // namespace qb::physics

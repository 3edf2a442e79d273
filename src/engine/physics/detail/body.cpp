#include "engine/physics/detail/body.h"

#include "engine/physics/joint.h"

namespace qb::physics {
namespace {

constexpr btScalar FRICTION = 0.8;
constexpr btScalar ROLLING_FRICTION = 0.05;
constexpr btScalar JOINT_DAMPING = 0.1;
constexpr float LEAST_MASS = 1e-3f;

// Half the smallest width: a sphere of half this radius stays well inside the shape.
btScalar Slimness(const btCollisionShape& shape) {
  const btVector3 halfSize = Figure{shape, btTransform::getIdentity()}.Bounds().Extents();
  return halfSize[halfSize.minAxis()];
}

}  // namespace

Body::Body(RigidBody& owner, btDynamicsWorld& world) : owner(owner), world(world), body(1, nullptr, &compound) {
  const Node& node = owner.GetNode();
  for (Ref<Node> above = node.Parent(); above; above = above->Parent()) ++depth;
  centerOfMass = Inverse(node.Rotation()) * (owner.CenterOfMass() - node.Position());
  body.setCenterOfMassTransform(FrameFromNode());
  body.setDamping(owner.linearDamping, owner.angularDamping);
  body.setAngularFactor(owner.isUpright ? 0 : 1);
  body.setFriction(owner.isUpright ? 0 : FRICTION);
  body.setRollingFriction(owner.isUpright ? 0 : ROLLING_FRICTION);
  body.setSpinningFriction(body.getRollingFriction());
  RememberPose();
}

Body::~Body() {
  if (joint) world.removeConstraint(joint.get());
  if (body.isInWorld()) world.removeRigidBody(&body);
}

btTransform Body::FrameFromNode() const {
  const Node& node = owner.GetNode();
  return ToBullet(node.Position() + node.Rotation() * centerOfMass, node.Rotation());
}

void Body::RememberPose() {
  knownPosition = owner.GetNode().Position();
  knownRotation = owner.GetNode().Rotation();
}

// Bullet filters whole bodies, so a body with colliders on several layers is on all of them.
void Body::RebuildShape(const LayerMatrix& matrix) {
  if (body.isInWorld()) world.removeRigidBody(&body);
  while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(0);
  parts.clear();
  LayerMask layers = 0;
  LayerMask meets = 0;
  btScalar slimness = 0;
  for (const Collider* collider : owner.SolidColliders()) {
    const PlacedShape placed = collider->Placed();
    if (placed.shape.kind == Shape::Kind::Mesh) continue;
    btCollisionShape& part = parts.emplace_back(placed.shape).Get();
    compound.addChildShape(FrameFromNode().inverseTimes(ToBullet(placed.position, placed.rotation)), &part);
    layers |= LayerBit(collider->GetNode().Layer());
    meets |= matrix.MetBy(collider->GetNode().Layer());
    slimness = std::max(slimness, Slimness(part));
  }
  compound.recalculateLocalAabb();

  const btScalar mass = std::max(owner.mass, LEAST_MASS);
  btVector3 inertia(mass, mass, mass);
  if (!parts.empty()) compound.calculateLocalInertia(mass, inertia);
  body.setMassProps(mass, inertia);
  body.updateInertiaTensor();
  // A body that moves far in one step is swept, so that it cannot skip a wall.
  body.setCcdMotionThreshold(slimness / 2);
  body.setCcdSweptSphereRadius(slimness / 2);
  world.addRigidBody(&body, static_cast<int>(layers), static_cast<int>(meets));
  body.activate();
}

void Body::WakeIfNear(const Proxy& solid) {
  if (body.isActive() || !(body.getBroadphaseHandle()->m_collisionFilterMask & solid.layerBit)) return;
  if (Intersect(Figure{compound, body.getWorldTransform()}.Bounds(0.1), solid.AsFigure().Bounds())) body.activate();
}

void Body::JoinTo(Body& other) {
  const Node& node = owner.GetNode();
  const Joint* wish = node.Peek<Joint>();
  if (joint || !wish || wish->ConnectedBody() != &other.owner) return;
  const Joint::Limits& limits = wish->GetLimits();
  // Bullet's joint twists about its own x axis.
  const btVector3 axis = ToBullet(Normalized(node.Rotation() * limits.axis));
  const btTransform frame(shortestArcQuat({1, 0, 0}, axis), ToBullet(node.Position()));
  joint = std::make_unique<btConeTwistConstraint>(other.body, body, other.body.getWorldTransform().inverseTimes(frame),
                                                  body.getWorldTransform().inverseTimes(frame));
  joint->setLimit(Radians(limits.swing), Radians(limits.swing), Radians(limits.twist));
  joint->setDamping(JOINT_DAMPING);
  world.addConstraint(joint.get(), true);
}

void Body::LetGoOf(const Body& other) {
  if (!joint || &joint->getRigidBodyA() != &other.body) return;
  world.removeConstraint(joint.get());
  joint.reset();
}

bool Body::Prepare(const LayerMatrix& matrix, float seconds) {
  const Node& node = owner.GetNode();
  if ((node.Position() != knownPosition || node.Rotation() != knownRotation) && IsFinite(node.Position())) {
    body.setCenterOfMassTransform(FrameFromNode());
    body.activate();
    RememberPose();
  }
  if (std::exchange(hasStaleShape, false)) RebuildShape(matrix);

  Vec3 velocity = owner.velocity;
  if (owner.isDriven) {
    const Vec3 move = ClampLength(owner.pendingMove, RigidBody::MAX_SPEED * seconds);
    owner.pendingMove -= move;
    velocity = move / seconds + UP * velocity.y;
  }
  if (velocity != FromBullet(body.getLinearVelocity())) {
    body.setLinearVelocity(ToBullet(velocity));
    body.activate();
  }
  return body.isActive();
}

void Body::Publish() {
  owner.velocity = body.isActive() ? ClampLength(FromBullet(body.getLinearVelocity()), RigidBody::MAX_SPEED) : Vec3(0);
  if (!body.isActive()) return body.setLinearVelocity({0, 0, 0});
  Node& node = owner.GetNode();
  const btTransform& frame = body.getWorldTransform();
  node.SetPosition(FromBullet(frame * -ToBullet(centerOfMass)));
  if (!owner.isUpright) node.SetRotation(FromBullet(frame.getRotation()));
}

}  // namespace qb::physics

#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/detail/proxy.h"
#include "engine/physics/layer_matrix.h"

namespace qb::physics {

// A rigid body's life in Bullet, from the step at which it turns dynamic until it turns kinematic or is hidden.
class Body {
 public:
  Body(RigidBody& owner, btDynamicsWorld& world);
  ~Body();

  RigidBody& Owner() const { return owner; }
  int Depth() const { return depth; }  // of its node in the tree

  void NoteColliderChange() { hasStaleShape = true; }
  void WakeIfNear(const Proxy& solid);
  // Makes the joint on its node, if that has one to `other`.
  void JoinTo(Body& other);
  void LetGoOf(const Body& other);

  // Takes over what the game did to the body since the last step, and tells whether it is awake.
  bool Prepare(const LayerMatrix& matrix, float seconds);
  // Hands the outcome of a step to the node. Ancestors must go first.
  void Publish();
  void RememberPose();

 private:
  btTransform FrameFromNode() const;
  void RebuildShape(const LayerMatrix& matrix);
  void BrakeBeforeImpact(float seconds);

  RigidBody& owner;
  btDynamicsWorld& world;
  int depth = 0;
  Vec3 centerOfMass;  // from the node's origin, along the node's axes, in world units
  std::vector<Geometry> parts;
  btScalar coreRadius = 0;  // of a sphere that fits inside it
  btCompoundShape compound{false};
  btRigidBody body;
  std::unique_ptr<btConeTwistConstraint> joint;
  bool hasStaleShape = true;
  Vec3 knownPosition;
  Quat knownRotation;
};

}  // namespace qb::physics

#pragma once

#include "engine/physics/rigid_body.h"

namespace qb {

// A ball joint with limits: it ties the rigid body on its node to another one, at its node's origin, while both are
// dynamic. The limits are measured from the pose that the two have when they turn dynamic, so an animated figure goes
// limp without a jerk. Bodies that a joint ties together do not collide with each other.
//
//   forearm.Add<Joint>(upperArmBody, Joint::Limits{.axis = RIGHT, .swing = 60, .twist = 20});
class Joint : public Component {
 public:
  struct Limits {
    Vec3 axis = UP;    // along the limb, in the node's own space
    float swing = 45;  // degrees to any side
    float twist = 20;  // degrees either way about the axis
  };

  Joint(RigidBody& connectedBody, Limits limits) : connectedBody(connectedBody), limits(limits) {}

  Ref<RigidBody> ConnectedBody() const { return connectedBody; }
  const Limits& GetLimits() const { return limits; }

 private:
  Ref<RigidBody> connectedBody;
  Limits limits;
};

}  // namespace qb

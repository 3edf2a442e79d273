#pragma once

#include <memory>
#include <vector>

#include "engine/physics/detail/body.h"

namespace qb::physics {

// The dynamic bodies and the solids that stop them. While no body is awake, a step does nothing.
class Simulation {
 public:
  Simulation();

  void SetDynamic(RigidBody& owner, bool isDynamic);
  void NoteColliderChange(const RigidBody* owner);

  // Gives the collider a fixture where it is now, if it needs one.
  void PlaceFixture(Proxy& proxy);
  void RemoveFixture(Proxy& proxy);

  void Step(const LayerMatrix& matrix, float seconds);

 private:
  // Leaves out the pairs in which nothing can be pushed.
  struct PairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
  };

  void AdmitNewcomers();

  PairFilter filter;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<RigidBody*> newcomers;
  std::vector<std::unique_ptr<Body>> bodies;  // ancestors before descendants
};

}  // namespace qb::physics

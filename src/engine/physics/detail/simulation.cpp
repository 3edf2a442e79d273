/*
 * Runs the dynamic bodies in a Bullet world, with static fixtures standing in for the other
 * solids. SetDynamic only queues an owner, and the next Step builds its Body. Space places and
 * removes the fixtures as colliders move or change. A Step prepares the bodies, advances the world
 * once and has the bodies publish the outcome.
 */
#include "engine/physics/detail/simulation.h"

#include "engine/physics/joint.h"

namespace qb::physics {
namespace {

constexpr btScalar FIXTURE_FRICTION = 1;

bool IsFixture(const btBroadphaseProxy& proxy) {
  return static_cast<const btCollisionObject*>(proxy.m_clientObject)->isStaticObject();
}

}  // namespace

bool Simulation::PairFilter::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
  return (first->m_collisionFilterGroup & second->m_collisionFilterMask) && !(IsFixture(*first) && IsFixture(*second));
}

Simulation::Simulation() {
  world.setGravity({0, -RigidBody::GRAVITY, 0});
  // Bullet then refreshes bounds only for active objects, so a sleeping fixture that moves needs
  // its own updateSingleAabb.
  world.setForceUpdateAllAabbs(false);
  world.getPairCache()->setOverlapFilterCallback(&filter);
}

void Simulation::SetDynamic(RigidBody& owner, bool isDynamic) {
  // An owner is queued at most once, however often it switches before a step. A body it already
  // has is dropped either way and built anew if it is still to be dynamic.
  std::erase(newcomers, &owner);
  if (isDynamic) newcomers.push_back(&owner);
  const auto old = std::ranges::find_if(bodies, [&](const auto& body) { return &body->Owner() == &owner; });
  if (old == bodies.end()) return;
  for (const auto& body : bodies) body->LetGoOf(**old);
  bodies.erase(old);
}

void Simulation::NoteColliderChange(const RigidBody* owner) {
  for (const auto& body : bodies) {
    if (&body->Owner() == owner) body->NoteColliderChange();
  }
}

void Simulation::PlaceFixture(Proxy& proxy) {
  if (proxy.isTrigger || proxy.IsDynamic()) return;
  for (const auto& body : bodies) body->WakeIfNear(proxy);
  if (proxy.fixture) {
    proxy.fixture->setWorldTransform(proxy.pose);
    return world.updateSingleAabb(proxy.fixture.get());
  }
  proxy.fixture = std::make_unique<btCollisionObject>();
  // The fixture borrows this shape, so it has to be removed before the proxy's geometry is
  // replaced.
  proxy.fixture->setCollisionShape(&proxy.geometry->Get());
  proxy.fixture->setWorldTransform(proxy.pose);
  proxy.fixture->setFriction(FIXTURE_FRICTION);
  proxy.fixture->forceActivationState(ISLAND_SLEEPING);
  world.addCollisionObject(proxy.fixture.get(), static_cast<int>(proxy.layerBit), static_cast<int>(proxy.meets));
}

void Simulation::RemoveFixture(Proxy& proxy) {
  if (!proxy.fixture) return;
  for (const auto& body : bodies) body->WakeIfNear(proxy);
  world.removeCollisionObject(proxy.fixture.get());
  proxy.fixture.reset();
}

// Bodies wait for the step, by when the rest of their figure has turned dynamic and solid too.
void Simulation::AdmitNewcomers() {
  if (newcomers.empty()) return;
  for (RigidBody* owner : std::exchange(newcomers, {})) bodies.push_back(std::make_unique<Body>(*owner, world));
  std::ranges::stable_sort(bodies, {}, &Body::Depth);
  // Older bodies are gone through as well, since the newcomer may be at either end of a joint.
  for (const auto& body : bodies) {
    if (!body->Owner().GetNode().Peek<Joint>()) continue;
    for (const auto& other : bodies) body->JoinTo(*other);
  }
}

void Simulation::Step(const LayerMatrix& matrix, float seconds) {
  AdmitNewcomers();
  bool isAnyAwake = false;
  // Not a short-circuiting ||, because Prepare has to run for every body even after one is found
  // awake.
  for (const auto& body : bodies) isAnyAwake |= body->Prepare(matrix, seconds);
  if (!isAnyAwake) return;
  // With no substeps allowed, Bullet advances once by exactly `seconds` and does not interpolate.
  world.stepSimulation(seconds, 0);
  for (const auto& body : bodies) body->Publish();
  for (const auto& body : bodies) body->RememberPose();
}

}  // namespace qb::physics

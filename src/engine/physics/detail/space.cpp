/*
 * Keeps the physical world in step with the colliders. Reported moves and changes put a proxy in a
 * queue, and CatchUp works through it: it rereads settings if they changed, measures shape and
 * pose, then updates the tree, the contacts and the fixtures. Quiet triggers stay out of all three
 * and are measured when someone asks for them.
 */
#include "engine/physics/detail/space.h"

namespace qb::physics {

std::unique_ptr<Proxy> Space::Add(Collider& collider) {
  auto proxy = std::make_unique<Proxy>(collider, ++lastSerial);
  proxies[proxy->serial] = proxy.get();
  NoteChange(*proxy);
  return proxy;
}

void Space::Remove(Proxy& proxy) {
  if (proxy.isQueued) std::erase(queue, &proxy);
  proxies.erase(proxy.serial);
  quietTriggers.erase(proxy.serial);
  tree.Remove(proxy);
  contacts.Forget(proxy);
  simulation.RemoveFixture(proxy);
  simulation.NoteColliderChange(proxy.body.Get());
}

void Space::NoteMove(Proxy& proxy) {
  // The flag keeps a proxy in the queue once, even if it moves ten times between two catch-ups.
  if (!std::exchange(proxy.isQueued, true)) queue.push_back(&proxy);
}

void Space::NoteChange(Proxy& proxy) {
  proxy.hasChanged = true;
  NoteMove(proxy);
}

void Space::SetLayerMatrix(const LayerMatrix& value) {
  matrix = value;
  for (const auto& [serial, proxy] : proxies) NoteChange(*proxy);
}

void Space::CatchUp() {
  for (Proxy* proxy : queue) {
    proxy->isQueued = false;
    if (std::exchange(proxy->hasChanged, false)) Refresh(*proxy);
    if (quietTriggers.contains(proxy->serial)) continue;
    Measure(*proxy);
    if (!proxy->geometry) continue;
    tree.Place(*proxy);
    contacts.NoteMove(*proxy);
    simulation.PlaceFixture(*proxy);
  }
  queue.clear();
  tree.Balance();
}

// Reads everything but the collider's shape and pose.
void Space::Refresh(Proxy& proxy) {
  const Collider& collider = proxy.collider;
  // Bullet takes a fixture's layers when it is added, and PlaceFixture merely moves one that
  // exists, so new layers need a new fixture.
  simulation.RemoveFixture(proxy);
  proxy.layerBit = LayerBit(collider.GetNode().Layer());
  proxy.meets = matrix.MetBy(collider.GetNode().Layer());
  proxy.isTrigger = collider.IsTrigger();
  proxy.body = collider.AttachedBody();
  proxy.listens.reset();
  simulation.NoteColliderChange(proxy.body.Get());

  if (collider.IsTrigger() && collider.IsQuiet()) {
    quietTriggers[proxy.serial] = &proxy;
    tree.Remove(proxy);
    contacts.Forget(proxy);
  } else {
    quietTriggers.erase(proxy.serial);
  }
}

// A pose that is no number, which a peer can send, leaves the collider where it was.
void Space::Measure(Proxy& proxy) {
  const auto [shape, position, rotation] = proxy.collider.Placed();
  // Returns before anything is touched, so the last good shape and pose stay. A proxy that never
  // had a finite pose stays without geometry, and CatchUp passes over it.
  if (!IsFinite(position) || !IsFinite(rotation * UP)) return;
  if (!proxy.geometry || !shape.Resembles(proxy.shape)) {
    // The fixture points into the old geometry and has to go before that is destroyed below.
    simulation.RemoveFixture(proxy);
    simulation.NoteColliderChange(proxy.body.Get());
    proxy.shape = shape;
    proxy.geometry = std::make_unique<Geometry>(shape);
    proxy.wasResized = true;
  }
  proxy.pose = ToBullet(position, rotation);
}

std::vector<Proxy*> Space::QuietTriggers(LayerMask layers) {
  std::vector<Proxy*> found;
  for (const auto& [serial, proxy] : quietTriggers) {
    if (!(proxy->layerBit & layers) || proxy->collider.IsDoomed()) continue;
    Measure(*proxy);
    if (proxy->geometry) found.push_back(proxy);
  }
  return found;
}

void Space::Simulate(float seconds) {
  CatchUp();
  simulation.Step(matrix, seconds);
  // The step may have moved nodes, so their colliders are caught up again before contacts are
  // searched.
  CatchUp();
  contacts.Update(tree);
}

}  // namespace qb::physics

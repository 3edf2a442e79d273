#pragma once

#include <map>
#include <vector>

#include "engine/physics/detail/contacts.h"
#include "engine/physics/detail/simulation.h"
#include "engine/world/world.h"

namespace qb::physics {

// The physical world. Colliders report their moves and changes, and it catches up with just those before a query or a
// step: its cost follows what moves, not what exists.
class Space final : public System {
 public:
  std::unique_ptr<Proxy> Add(Collider& collider);
  void Remove(Proxy& proxy);
  void NoteMove(Proxy& proxy);
  void NoteChange(Proxy& proxy);
  void SetLayerMatrix(const LayerMatrix& value);

  void CatchUp();
  const ProxyTree& Tree() const { return tree; }
  // These are not in the tree; asking for them brings them up to date.
  std::vector<Proxy*> QuietTriggers(LayerMask layers);
  Simulation& Dynamics() { return simulation; }

  void Simulate(float seconds) override;

 private:
  void Refresh(Proxy& proxy);
  void Measure(Proxy& proxy);

  LayerMatrix matrix = LayerMatrix::Everything();
  uint64_t lastSerial = 0;
  std::map<uint64_t, Proxy*> proxies;  // by serial
  std::map<uint64_t, Proxy*> quietTriggers;
  std::vector<Proxy*> queue;
  ProxyTree tree;
  Contacts contacts;
  Simulation simulation;
};

}  // namespace qb::physics

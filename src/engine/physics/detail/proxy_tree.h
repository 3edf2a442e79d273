#pragma once

#include <vector>

#include "engine/physics/detail/proxy.h"

namespace qb::physics {

// Finds colliders by their bounds. Results hold nothing doomed and come oldest first.
class ProxyTree {
 public:
  void Place(Proxy& proxy);
  void Remove(Proxy& proxy);
  // Rebuilds the tree after a flood of newcomers, such as a stage, which leaves it lopsided.
  void Balance();

  std::vector<Proxy*> Within(const btDbvtVolume& region, LayerMask layers) const;
  std::vector<Proxy*> Along(const btVector3& from, const btVector3& to, LayerMask layers) const;

 private:
  btDbvt tree;
  int newcomers = 0;
};

}  // namespace qb::physics

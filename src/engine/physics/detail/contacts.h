#pragma once

#include <map>
#include <vector>

#include "engine/physics/detail/proxy_tree.h"

namespace qb::physics {

// Keeps track of which colliders touch, and tells their listeners. Only pairs that someone listens to are kept, and
// only those in which something moved are tested again.
class Contacts {
 public:
  void NoteMove(Proxy& proxy);
  void Forget(Proxy& proxy);

  // Once a step.
  void Update(const ProxyTree& tree);

 private:
  enum class Phase { Enter, Stay, Exit };

  struct Pair {
    Proxy* first;
    Proxy* second;
    bool isTrigger = false;
    bool wasAnnounced = false;
    bool wasFound = false;  // by this step's search
  };

  struct Notice {
    Ref<Collider> first;
    Ref<Collider> second;
    bool isTrigger;
    Phase phase;
  };

  void Search(Proxy& proxy, const ProxyTree& tree);
  bool Review(Pair& pair, std::vector<Notice>& notices) const;
  static void Deliver(const Notice& notice, Collider& receiver, Collider& other);

  std::vector<Proxy*> unsearched;
  std::map<std::pair<uint64_t, uint64_t>, Pair> pairs;  // by serials
};

}  // namespace qb::physics

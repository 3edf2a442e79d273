/*
 * Files colliders in a Bullet bounding volume tree and finds them again by region or line. Place
 * and Remove keep a proxy's leaf pointer in step with the tree, and both queries gather leaves
 * through the same collector. They match bounds alone, so callers still have to test the real
 * shapes.
 */
#include "engine/physics/detail/proxy_tree.h"

namespace qb::physics {
namespace {

constexpr btScalar WANDER_ROOM = 0.5;  // a moving collider is filed anew only once it has gone this far
constexpr int FLOOD = 128;
constexpr int SMALL_BRANCH = 8;

struct Collector final : btDbvt::ICollide {
  explicit Collector(LayerMask layers) : layers(layers) {}

  using btDbvt::ICollide::Process;
  void Process(const btDbvtNode* leaf) override {
    auto* proxy = static_cast<Proxy*>(leaf->data);
    if ((proxy->layerBit & layers) && !proxy->collider.IsDoomed()) found.push_back(proxy);
  }

  std::vector<Proxy*> Take() {
    std::ranges::sort(found, {}, &Proxy::serial);
    return std::move(found);
  }

  LayerMask layers;
  std::vector<Proxy*> found;
};

}  // namespace

void ProxyTree::Place(Proxy& proxy) {
  btDbvtVolume bounds = proxy.AsFigure().Bounds();
  if (proxy.leaf) {
    // Bullet leaves the leaf alone while its filed volume still contains the new bounds, and
    // otherwise files them grown by the margin.
    tree.update(proxy.leaf, bounds, WANDER_ROOM);
  } else {
    proxy.leaf = tree.insert(bounds, &proxy);
    ++newcomers;
  }
}

void ProxyTree::Remove(Proxy& proxy) {
  if (proxy.leaf) tree.remove(std::exchange(proxy.leaf, nullptr));
}

void ProxyTree::Balance() {
  // The count restarts at each call, so 127 newcomers in one catch-up and 127 in the next cause no
  // rebuild.
  if (std::exchange(newcomers, 0) >= FLOOD) tree.optimizeTopDown(SMALL_BRANCH);
}

std::vector<Proxy*> ProxyTree::Within(const btDbvtVolume& region, LayerMask layers) const {
  Collector collector(layers);
  tree.collideTV(tree.m_root, region, collector);
  return collector.Take();
}

std::vector<Proxy*> ProxyTree::Along(const btVector3& from, const btVector3& to, LayerMask layers) const {
  Collector collector(layers);
  btDbvt::rayTest(tree.m_root, from, to, collector);
  return collector.Take();
}

}  // namespace qb::physics

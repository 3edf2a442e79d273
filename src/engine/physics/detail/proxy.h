#pragma once

#include "engine/base/guard.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/detail/geometry.h"
#include "engine/physics/rigid_body.h"

namespace qb::physics {

// What the physical world knows of one live collider, as of the last time it caught up.
struct Proxy {
  Proxy(Collider& collider, uint64_t serial) : collider(collider), serial(serial) {}

  Figure AsFigure() const { return {geometry->Get(), pose}; }
  bool IsDynamic() const { return body && !body->IsKinematic(); }
  bool IsPartOf(const Proxy& other) const { return this == &other || (body && body == other.body); }

  Collider& collider;
  const uint64_t serial;  // the order of everything that could otherwise depend on addresses

  Shape shape;
  std::unique_ptr<Geometry> geometry;  // none until the collider has had a finite pose
  btTransform pose;
  LayerMask layerBit = 0;
  LayerMask meets = 0;
  bool isTrigger = false;
  Ref<RigidBody> body;

  // Kept by Space.
  bool isQueued = false;
  bool hasChanged = true;  // in more than its pose
  // Kept by ProxyTree.
  btDbvtNode* leaf = nullptr;
  // Kept by Contacts.
  bool isUnsearched = false;
  bool wasResized = false;
  std::optional<bool> listens;
  // Kept by Simulation: its stand-in among the dynamic bodies, while it is solid and not dynamic itself.
  std::unique_ptr<btCollisionObject> fixture;
};

inline bool IsPresent(const Collider& collider) { return collider.IsLive() && !collider.IsDoomed(); }

template <class Tell>
void TellListeners(Node& node, Tell tell) {
  // By index: a listener may add components.
  for (size_t i = 0; i < node.Components().size(); ++i) {
    auto* listener = dynamic_cast<ContactListener*>(node.Components()[i].get());
    if (listener) Contain([&] { tell(*listener); }, "a contact listener");
  }
}

}  // namespace qb::physics

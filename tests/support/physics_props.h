// Small things to build a physical scene from.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/contact_listener.h"

namespace qb {

// A solid box on a node of its own.
BoxCollider& AddBlock(Vec3 center, Vec3 size, Node* parent = nullptr);
// A square whose top is at y = 0.
BoxCollider& AddFloor(float side = 200, Node* parent = nullptr);

// Writes down what its node's colliders touch, as "trigger enter <the other node's name>".
class ContactLog : public Component, public ContactListener {
 public:
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  void OnTriggerEnter(Collider& other) override { Write("trigger enter", other); }
  void OnTriggerStay(Collider& other) override { Write("trigger stay", other); }
  void OnTriggerExit(Collider& other) override { Write("trigger exit", other); }
  void OnCollisionEnter(Collider& other) override { Write("collision enter", other); }
  void OnCollisionStay(Collider& other) override { Write("collision stay", other); }
  void OnCollisionExit(Collider& other) override { Write("collision exit", other); }
  void OnMoverHit(const MoverHit& hit) override { Write("hit", hit.collider); }

 private:
  void Write(const std::string& what, const Collider& other) { lines.push_back(what + " " + other.GetNode().Name()); }

  std::vector<std::string> lines;
};

}  // namespace qb

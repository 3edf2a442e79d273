/*
 * Builds box colliders on new nodes; the floor is a block one unit thick, centred at y = -0.5.
 */
#include "support/physics_props.h"

namespace qb {

BoxCollider& AddBlock(Vec3 center, Vec3 size, Node* parent) {
  Node& node = parent ? parent->AddChild("Block") : Node::Create("Block");
  node.SetPosition(center);
  return node.Add<BoxCollider>(size);
}

BoxCollider& AddFloor(float side, Node* parent) {
  BoxCollider& floor = AddBlock({0, -0.5f, 0}, {side, 1, side}, parent);
  floor.GetNode().SetName("Floor");
  return floor;
}

}  // namespace qb

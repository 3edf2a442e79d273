// Where a node is. World poses are worked out when they are read, and kept until something above moves.
#include "engine/world/node.h"

namespace qb {

void Node::SetLocalPosition(Vec3 value) {
  if (std::exchange(localPosition, value) != value) MarkMoved();
}

void Node::SetLocalRotation(Quat value) {
  if (std::exchange(localRotation, value) != value) MarkMoved();
}

void Node::SetLocalScale(Vec3 value) {
  if (std::exchange(localScale, value) != value) MarkMoved();
}

void Node::SetPosition(Vec3 value) { SetLocalPosition(parent ? parent->PointToLocal(value) : value); }

void Node::SetRotation(Quat value) {
  SetLocalRotation(glm::normalize(parent ? Inverse(parent->Rotation()) * value : value));
}

void Node::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Node::LookAt(Vec3 point, Vec3 up) {
  if (!Same(point, Position())) SetRotation(LookRotation(point - Position(), up));
}

Vec3 Node::PointToLocal(Vec3 worldPoint) const {
  if (!parent) return worldPoint;
  const Vec3 scaled = Inverse(localRotation) * (parent->PointToLocal(worldPoint) - localPosition);
  return glm::mix(scaled / localScale, Vec3(0), glm::equal(localScale, Vec3(0)));
}

const Node::Pose& Node::WorldPose() const {
  if (std::exchange(poseIsStale, false) && parent) {
    const Pose& outer = parent->WorldPose();
    worldPose = {outer.matrix * Compose(localPosition, localRotation, localScale), outer.rotation * localRotation,
                 outer.scale * localScale};
  }
  return worldPose;
}

// Everything below a stale node is stale already, so a unit that moves twice pays once.
void Node::MarkMoved() {
  if (std::exchange(poseIsStale, true)) return;
  for (Node* child : children) child->MarkMoved();
  for (const auto& component : components) component->OnMoved();
}

}  // namespace qb

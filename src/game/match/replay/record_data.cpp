#include "game/match/replay/record_data.h"

#include "engine/world/node.h"

namespace qb::Replay {

void TimelinedQuaternion::Add(float time, Quat value) {
  // A rotation has two quaternions. The way to the farther one would lead through zero.
  if (glm::dot(Get(w.EndTime()), value) < 0) value = -value;
  xyz.AddKey(time, {value.x, value.y, value.z});
  w.AddKey(time, value.w);
}

void RecordData::Add(float time, const Node& node) {
  position.Add(time, node.Position());
  rotation.Add(time, node.Rotation());
  scale.Add(time, node.LocalScale());
}

void RecordData::Set(float time, Node& node) const {
  if (position.IsEmpty()) return;
  node.SetPose(position.Get(time), rotation.Get(time));
  node.SetLocalScale(scale.Get(time));
}

}  // namespace qb::Replay

/*
 * Poses a tree of nodes in two passes. First each playhead adds its weighted difference from rest
 * to the bones it moves, then each known bone is written and its sums are cleared for the next
 * call. Properties can't be summed, so they follow afterwards.
 */
#include "engine/anim/poser.h"

namespace qb {

void Poser::Apply(Node& root, std::span<const Playhead> playheads) {
  for (const Playhead& playhead : playheads) {
    for (const Clip::PoseTrack& track : playhead.clip->PoseTracks()) {
      Bone& bone = Bind(root, track.target);
      if (bone.node) bone.Blend(track, playhead.time, playhead.weight);
    }
  }
  // Goes through the bones of earlier calls too: with nothing added, they are written at rest.
  for (auto& [target, bone] : bones) {
    if (bone.node) bone.Write();
  }
  if (playheads.empty()) return;

  const Playhead last = playheads.back();  // a copy: showing a node runs hooks, which may start another clip
  for (const Clip::PropertyTrack& track : last.clip->PropertyTracks()) {
    if (Node* node = Bind(root, track.target).node.Get()) track.apply(*node, last.time);
  }
}

Poser::Bone& Poser::Bind(Node& root, const std::string& target) {
  // The search happens once per target, and a failed one is remembered as well.
  const auto [entry, isNew] = bones.try_emplace(target);
  if (isNew) {
    const bool isPath = target.find('/') != std::string::npos;
    entry->second.node = target.empty() ? Ref<Node>(root) : isPath ? root.Find(target) : root.FindDescendant(target);
  }
  return entry->second;
}

void Poser::Bone::Blend(const Clip::PoseTrack& track, float time, float weight) {
  if (!track.move.IsEmpty()) {
    if (!restPosition) restPosition = node->LocalPosition();
    offset += track.move.Evaluate(time) * weight;
  }
  if (!track.turn.IsEmpty()) {
    if (!restRotation) restRotation = node->LocalRotation();
    const Quat keyed = Euler(track.turn.Evaluate(time));
    // A quaternion and its negative are the same turn, but would cancel out in a sum, so all are
    // brought to the same sign first.
    turn += ((keyed.w < 0 ? -keyed : keyed) - NO_ROTATION) * weight;
  }
  if (!track.scale.IsEmpty()) {
    if (!restScale) restScale = node->LocalScale();
    // Scales of 2 and 1 at half weight each add 0.5 and 0, which `Write` turns into 1.5 times the
    // rest scale.
    growth += (track.scale.Evaluate(time) - 1.0f) * weight;
  }
}

void Poser::Bone::Write() {
  if (restPosition) node->SetLocalPosition(*restPosition + offset);
  if (restRotation) node->SetLocalRotation(*restRotation * glm::normalize(turn));
  if (restScale) node->SetLocalScale(*restScale * (growth + 1.0f));
  offset = growth = Vec3(0);
  turn = NO_ROTATION;
}

}  // namespace qb

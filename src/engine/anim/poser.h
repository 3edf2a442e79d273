#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "engine/anim/playhead.h"

namespace qb {

// Writes a blend of clips onto a tree of nodes, and remembers the pose that each node had before.
class Poser {
 public:
  // The weights add up to 1. What an earlier clip moved and these do not goes back to rest. Properties come from the
  // last playhead alone.
  void Apply(Node& root, std::span<const Playhead> playheads);

 private:
  struct Bone {
    void Blend(const Clip::PoseTrack& track, float time, float weight);
    void Write();

    Ref<Node> node;
    // Each is taken when a clip first touches it; until then that part of the pose is left to others.
    std::optional<Vec3> restPosition, restScale;
    std::optional<Quat> restRotation;
    // What the playheads so far add to the rest pose.
    Vec3 offset{0}, growth{0};
    Quat turn{1, 0, 0, 0};
  };

  Bone& Bind(Node& root, const std::string& target);

  std::map<std::string, Bone> bones;
};

}  // namespace qb

#pragma once

#include "engine/anim/curve.h"

namespace qb {
class Node;
}

// Values over replay time: the seconds since the recording started. Each flows smoothly through its samples and holds
// the first and the last outside them. A second sample at one time is dropped.
namespace qb::Replay {

class TimelinedVector3 {
 public:
  void Add(float time, Vec3 value) { curve.AddKey(time, value); }
  Vec3 Get(float time) const { return curve.Evaluate(time); }
  bool IsEmpty() const { return curve.IsEmpty(); }

 private:
  VectorCurve curve;
};

class TimelinedQuaternion {
 public:
  void Add(float time, Quat value);
  Quat Get(float time) const { return {w.Evaluate(time), xyz.Evaluate(time)}; }

 private:
  VectorCurve xyz;
  Curve w;
};

class TimelinedBool {
 public:
  void Add(float time, bool value) { isActiveCurve.AddKey(time, value ? 1.f : 0.f); }
  bool Get(float time) const { return isActiveCurve.Evaluate(time) == 1; }

 private:
  Curve isActiveCurve;
};

// The track of one node: its pose in the world, and its local scale.
struct RecordData {
  void Add(float time, const Node& node);
  void Set(float time, Node& node) const;  // an empty track leaves the node where it is

  TimelinedVector3 position;
  TimelinedQuaternion rotation;
  TimelinedVector3 scale;
};

}  // namespace qb::Replay

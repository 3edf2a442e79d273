#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/base/event.h"
#include "engine/world/node.h"

namespace qb {

// Keyed motion for a tree of nodes. A clip is plain data; a ClipPlayer, an Animator or a Timeline plays it.
//
//   Clip().Scale("", {{0, 3}, {0.3f, 1, Ease::OutBack}}).Drive("Flash", &Lamp::brightness, {{0, 1}, {0.5f, 0}})
//
// A target is "" for the node it is played on, a name at any depth below that, or a path such as "Arm/Hand". Targets
// that are missing are skipped, and poses are relative to the one a node had when it was first animated. So one clip
// serves bodies of any build.
class Clip {
 public:
  // An empty curve leaves its part of the pose at rest.
  struct PoseTrack {
    std::string target;
    VectorCurve move{}, turn{}, scale{};
  };
  struct PropertyTrack {
    std::string target;
    std::function<void(Node&, float time)> apply;
  };
  // Something that happens when play passes a moment.
  struct Cue {
    float time = 0;
    std::string name{};
    int argument = 0;
    Action action{};
  };

  // A clip lasts to its last key or cue, or this long if that is more.
  explicit Clip(float seconds = 0) : length(seconds) {}
  Clip& Loop();

  Clip& Move(const std::string& target, VectorCurve offset);
  Clip& Turn(const std::string& target, VectorCurve degrees);
  Clip& Roll(const std::string& target, const Curve& degrees);  // about z alone, as the interface turns
  Clip& Stretch(const std::string& target, VectorCurve factors);
  Clip& Scale(const std::string& target, const Curve& factor);
  // The target is active from `from` until `to`, and hidden at other times.
  Clip& Show(std::string target, float from, float to = std::numeric_limits<float>::infinity());

  // Any other property, through a function, or a field or setter of one of the target's components. These values are
  // absolute, and do not cross-fade.
  Clip& Drive(std::string target, std::function<void(Node&, float value)> set, Curve values);
  template <class Owner, class Member>
  Clip& Drive(std::string target, Member Owner::*member, Curve values) {
    const auto set = [member](Node& node, float value) {
      Owner* owner = node.Peek<Owner>();
      if (!owner) return;
      if constexpr (std::is_function_v<Member>) {
        (owner->*member)(value);
      } else {
        owner->*member = value;
      }
    };
    return Drive(std::move(target), set, std::move(values));
  }

  // Root motion: where the body is, in its own axes, against where it began. See `Animator::rootBody`.
  Clip& Travel(VectorCurve offset);

  Clip& Raise(float time, std::string name, int argument = 0);  // heard through `Animated::OnCue`
  Clip& Call(float time, Action action);

  float Length() const { return length; }
  bool Loops() const { return loops; }
  const std::vector<PoseTrack>& PoseTracks() const { return poseTracks; }
  const std::vector<PropertyTrack>& PropertyTracks() const { return propertyTracks; }
  const VectorCurve& TravelCurve() const { return travel; }
  const std::vector<Cue>& Cues() const { return cues; }  // by time

 private:
  Clip& SetPoseCurve(const std::string& target, VectorCurve PoseTrack::*part, VectorCurve curve);
  Clip& AddCue(Cue cue);
  Clip& LastUntil(float time);

  float length;
  bool loops = false;
  std::vector<PoseTrack> poseTracks;
  std::vector<PropertyTrack> propertyTracks;
  VectorCurve travel;
  std::vector<Cue> cues;
};

using SharedClip = std::shared_ptr<const Clip>;

// The clips of a file under assets/models, by name: `Resources::Load<ClipSet>("Clips/hunter")`.
//
//   {"Stomp": {"length": 0.6, "loop": true, "events": [[0.3, "Shake", 1]],
//              "tracks": {"legR": {"turn": [[0, 0, 0, 0], [0.3, -40, 0, 0, "out"]], "move": [...], "scale": [...]}}}}
class ClipSet {
 public:
  static std::shared_ptr<ClipSet> Load(const std::string& path);

  const SharedClip& Get(const std::string& name) const;  // throws for a name that the file lacks

 private:
  std::string path;
  std::map<std::string, SharedClip> clips;
};

}  // namespace qb

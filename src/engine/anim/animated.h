#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/anim/poser.h"
#include "engine/base/event.h"
#include "engine/world/world.h"

namespace qb {

// What ClipPlayer, Animator and Timeline share: while live they move on once a frame, after the routines.
class Animated : public Component {
 public:
  // Calls `handler` with the argument of every cue of this name, for as long as `owner` exists.
  void OnCue(const Object& owner, std::string name, std::function<void(int argument)> handler);

  float speed = 1;
  Ref<Node> root;  // where the clips' targets are looked for, if not at this component's node
  // For motion that nothing but the eye depends on. Time, states and cues run as ever, but the nodes are posed only
  // when a picture is about to be drawn.
  bool isCosmetic = false;

 protected:
  virtual void Advance(float seconds) = 0;
  virtual std::span<const Playhead> Playheads() const = 0;

  void OnEnable() override;
  void Run(Playhead& playhead, float seconds);  // advances it and fires its cues
  void MarkPoseStale() { isPoseStale = true; }
  void PoseUnlessCosmetic();
  void Pose();
  bool IsBeingDestroyed() const;

 private:
  friend class Animations;

  Poser poser;
  Event<const Clip::Cue&> cues;
  bool isPoseStale = false;
  bool isEnlisted = false;
};

// Runs every live Animated.
class Animations : public System {
 public:
  // Brings the cosmetic poses up to date. The renderer calls it before each picture.
  static void PoseForDrawing();

  void Animate(float seconds) override;

 private:
  friend class Animated;

  std::vector<Ref<Animated>> running;
};

}  // namespace qb

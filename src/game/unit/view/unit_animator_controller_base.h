// How a unit hears from its animators: states carry a messenger, and the animator's node carries a sink.
#pragma once

#include "engine/anim/state_machine.h"
#include "engine/world/component.h"

namespace qb {

// The sink. Each kind numbers its animator's clips in its own way.
class UnitAnimatorControllerBase : public Component {
 public:
  virtual void OnAnimationEventEnter(int animationClipId) = 0;
  virtual void OnAnimationEventExit(int animationClipId) = 0;

 protected:
  // Most clips matter at one end only, so this is no failure.
  static void LogUnhandledClip(int animationClipId);
};

// Tells the sink, if there is one, when its state is entered and left.
class AnimationClipMessenger final : public StateBehaviour {
 public:
  explicit AnimationClipMessenger(int animationClipId) : animationClipId(animationClipId) {}

  void OnStateEnter(Animator& animator) const override;
  void OnStateExit(Animator& animator) const override;

 private:
  int animationClipId;
};

}  // namespace qb

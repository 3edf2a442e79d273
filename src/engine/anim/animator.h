#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/animated.h"
#include "engine/anim/state_machine.h"

namespace qb {

class RigidBody;

// Runs a state machine on a tree of nodes.
//
// Disabling it freezes it where it is, pose included. Hiding its node leaves the current state and resets the
// parameters, so that it starts afresh when shown; what is written while it is hidden is kept.
class Animator : public Animated {
 public:
  explicit Animator(SharedMachine machine);

  void SetMachine(SharedMachine value);  // starts afresh

  // Any name will do. One that was never written reads as 0.
  void SetFloat(NameId name, float value) { parameters[name] = value; }
  void SetInt(NameId name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(NameId name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetTrigger(NameId name) { SetBool(name, true); }  // stays set until a transition uses it
  float GetFloat(NameId name) const;
  int GetInt(NameId name) const { return TruncateToInt(GetFloat(name)); }
  bool GetBool(NameId name) const { return GetFloat(name) != 0; }

  // Cuts to a state, `share` of the way through its clip. With speed 0 the pose stays there. Unknown names are ignored.
  void Play(NameId name, float share = 0);
  const std::string& StateName() const { return state->name; }

  // The clips' root motion moves this body while it is dynamic, so walls stop it. The animator then runs in the
  // physics steps, and covers the same ground at any frame rate.
  Ref<RigidBody> rootBody;

 protected:
  void OnEnable() override;
  void OnStep() override;
  void OnDisable() override;
  void Advance(float seconds) override;
  std::span<const Playhead> Playheads() const override { return playheads; }

 private:
  using State = StateMachine::State;
  using Transition = StateMachine::Transition;

  void Reset();
  void Tick(float seconds);
  void TakeTransitions();
  const Transition* DueTransition() const;
  bool Holds(const Transition& transition) const;
  void SwitchTo(const State& next, float seconds);
  void AnnounceEnter();
  void AnnounceExit();
  void Announce(const State& subject, void (StateBehaviour::*hook)(Animator&) const);
  void Fade(float seconds);
  void MoveRootBody(Vec3 localOffset);
  float Factor(const std::optional<NameId>& parameter) const { return parameter ? GetFloat(*parameter) : 1; }

  SharedMachine machine;
  std::map<NameId, float> parameters;
  const State* state = nullptr;
  const State* announced = nullptr;  // entered, and owed an exit
  std::vector<Playhead> playheads;   // the last is the state's; the others are fading out
  float fadeSeconds = 0;
};

}  // namespace qb

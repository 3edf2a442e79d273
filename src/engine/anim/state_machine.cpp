/*
 * Builds up the plan of states and transitions; nothing is played here. The methods append in the
 * order of the calls, which later decides between transitions, and return a reference so that
 * calls can be chained.
 */
#include "engine/anim/state_machine.h"

#include "engine/base/lists.h"

namespace qb {

using State = StateMachine::State;

State& State::To(std::string next, std::vector<Condition> conditions, float fadeSeconds) {
  transitions.push_back({std::move(next), std::move(conditions), fadeSeconds, false});
  return *this;
}

State& State::AtEnd(std::string next, std::vector<Condition> conditions, float fadeSeconds) {
  // The last value is the only difference from `To`: it sets `waitsForEnd`.
  transitions.push_back({std::move(next), std::move(conditions), fadeSeconds, true});
  return *this;
}

State& State::SpeedFrom(NameId parameter) {
  speedParameter = parameter;
  return *this;
}

State& State::TravelFrom(NameId parameter) {
  travelParameter = parameter;
  return *this;
}

State& State::Uninterruptible() {
  isInterruptible = false;
  return *this;
}

State& StateMachine::Add(std::string name, SharedClip clip) {
  // A deque doesn't move its elements when it grows at the end, so a returned state stays valid
  // while more are added.
  return states.emplace_back(State{std::move(name), std::move(clip)});
}

State& StateMachine::Add(std::string name, Clip clip) {
  return Add(std::move(name), std::make_shared<Clip>(std::move(clip)));
}

StateMachine& StateMachine::FromAny(std::string next, std::vector<Condition> conditions, float fadeSeconds) {
  fromAny.push_back({std::move(next), std::move(conditions), fadeSeconds, false});
  return *this;
}

StateMachine& StateMachine::Parameter(NameId name, float initialValue) {
  // A second call for the same name replaces the value.
  initialValues[name] = initialValue;
  return *this;
}

const State* StateMachine::Find(NameId name) const {
  return FindIf(states, [name](const State& state) { return NameId(state.name) == name; });
}

}  // namespace qb

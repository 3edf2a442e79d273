// The plan that an Animator follows: states that play clips, and the transitions between them.
//
//   auto machine = std::make_shared<StateMachine>();
//   machine->Parameter("runSpeed", 1);
//   machine->Add("Idle", idle).To("Run", {If("isRun")}, 0.1f);
//   machine->Add("Run", run).SpeedFrom("runSpeed").To("Idle", {Unless("isRun")}, 0.1f);
//   machine->Add("Jump", jump).Uninterruptible().With<Messenger>(JUMP).AtEnd("Idle");
//   machine->FromAny("Jump", {If("isJump")});
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"

namespace qb {

class Animator;

// The name of a parameter or a state, hashed so that it is cheap to compare.
struct NameId {
  constexpr NameId(std::string_view name) {
    for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;  // FNV-1a
  }
  constexpr NameId(const char* name) : NameId(std::string_view(name)) {}
  NameId(const std::string& name) : NameId(std::string_view(name)) {}

  // NOLINTNEXTLINE(modernize-use-nullptr): the defaulted comparison compares with a literal 0 of its own
  constexpr auto operator<=>(const NameId&) const = default;

  uint32_t hash = 2166136261u;
};

// Holds when the parameter has the value. A flag is 0 or 1.
struct Condition {
  NameId parameter;
  float value;
  bool isTrigger = false;  // taking the transition clears the parameter
};

constexpr Condition If(NameId flag) { return {flag, 1}; }
constexpr Condition Unless(NameId flag) { return {flag, 0}; }
constexpr Condition Equals(NameId number, int value) { return {number, static_cast<float>(value)}; }
constexpr Condition Fired(NameId trigger) { return {trigger, 1, true}; }

// Hears when an animator enters and leaves a state. Every enter has its exit, also when the state is cut short or the
// node is hidden. It may change the animator's parameters, or disable it. Animators share it, so it keeps no state.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator&) const {}
  virtual void OnStateExit(Animator&) const {}
};

class StateMachine {
 public:
  struct Transition {
    std::string to;
    std::vector<Condition> conditions;  // all must hold
    float fadeSeconds;
    bool waitsForEnd;
  };

  struct State {
    // The first transition that applies is taken. The state is left at once; only the pose fades.
    State& To(std::string next, std::vector<Condition> conditions, float fadeSeconds = 0);
    State& AtEnd(std::string next, std::vector<Condition> conditions = {}, float fadeSeconds = 0);
    State& SpeedFrom(NameId parameter);   // multiplies the clip's speed
    State& TravelFrom(NameId parameter);  // multiplies the clip's root motion
    State& Uninterruptible();             // `FromAny` does not apply here
    template <std::derived_from<StateBehaviour> T, class... Args>
    State& With(Args&&... args) {
      behaviours.push_back(std::make_unique<T>(std::forward<Args>(args)...));
      return *this;
    }

    std::string name;
    SharedClip clip;
    std::vector<Transition> transitions{};
    std::vector<std::unique_ptr<StateBehaviour>> behaviours{};
    std::optional<NameId> speedParameter{}, travelParameter{};
    bool isInterruptible = true;
  };

  // The first state added is where an animator begins.
  State& Add(std::string name, SharedClip clip);
  State& Add(std::string name, Clip clip = Clip());
  // These go before a state's own transitions. Only the first that holds counts, even if it leads to where the
  // animator already is, so their order is their rank.
  StateMachine& FromAny(std::string next, std::vector<Condition> conditions, float fadeSeconds = 0);
  // Parameters need no declaring, unless they begin at something other than 0.
  StateMachine& Parameter(NameId name, float initialValue);

  const State* Find(NameId name) const;

 private:
  friend class Animator;

  std::deque<State> states;
  std::vector<Transition> fromAny;
  std::map<NameId, float> initialValues;
};

using SharedMachine = std::shared_ptr<const StateMachine>;

}  // namespace qb

/*
 * Runs a state machine whose states play clips. Each tick announces the state if that is due,
 * takes the transitions whose conditions hold, fades the older clips, moves the root body and
 * advances the newest clip. `state` is the current state and the last playhead is its clip, with
 * fading ones before it; `announced` is the state whose behaviours have been told of entry and not
 * yet of exit. SwitchTo and Reset keep these in step.
 */
#include "engine/anim/animator.h"

#include <stdexcept>

#include "engine/base/guard.h"
#include "engine/base/lists.h"
#include "engine/physics/rigid_body.h"

namespace qb {
namespace {

// A state may hand on at once, as one that only chooses among others does. This bounds a machine that goes in circles.
constexpr int MAX_TRANSITIONS_PER_TICK = 4;

}  // namespace

Animator::Animator(SharedMachine machine) { SetMachine(std::move(machine)); }

void Animator::SetMachine(SharedMachine value) {
  if (!value || value->states.empty()) throw std::invalid_argument("an animator needs a machine with a state");
  AnnounceExit();
  machine = std::move(value);
  Reset();
}

float Animator::GetFloat(NameId name) const {
  const auto found = parameters.find(name);
  return found == parameters.end() ? 0 : found->second;
}

void Animator::Play(NameId name, float share) {
  // Holding the machine keeps `next` valid even if a behaviour replaces the machine during
  // SwitchTo.
  const SharedMachine current = machine;
  const State* next = current->Find(name);
  if (!next) return;
  if (next != state) SwitchTo(*next, 0);
  playheads.back().Seek(share);
  MarkPoseStale();
  PoseUnlessCosmetic();
}

void Animator::OnEnable() {
  Animated::OnEnable();
  PoseUnlessCosmetic();
}

void Animator::OnStep() {
  // With a root body the ticks come from physics steps, otherwise from Advance, so time is not
  // counted twice.
  if (rootBody) Tick(Time::STEP);
}

void Animator::OnDisable() {
  if (IsBeingDestroyed()) return;
  // Whatever takes over, such as a ragdoll, starts from the same pose whether or not anybody was looking.
  if (GetNode().IsLive()) return Pose();
  AnnounceExit();
  Reset();
}

void Animator::Advance(float seconds) {
  if (!rootBody) Tick(seconds);
}

void Animator::Reset() {
  parameters = machine->initialValues;
  state = &machine->states.front();
  announced = nullptr;
  playheads = {{state->clip}};
  MarkPoseStale();
}

// Transitions come first, so that the last of a clip's root motion has been simulated by the time its state is left.
void Animator::Tick(float seconds) {
  AnnounceEnter();
  TakeTransitions();
  if (!IsLive()) return;

  Fade(seconds * speed);
  const SharedClip clip = state->clip;
  const float from = playheads.back().time;
  const float step = seconds * speed * Factor(state->speedParameter);
  if (rootBody) {
    const VectorCurve& travel = clip->TravelCurve();
    // The body gets the difference between two points of the travel curve, before Run moves the
    // playhead: from 0.20 s to 0.22 s it is travel(0.22) - travel(0.20), times the factor.
    MoveRootBody((travel.Evaluate(from + step) - travel.Evaluate(from)) * Factor(state->travelParameter));
  }
  Run(playheads.back(), step);
}

void Animator::TakeTransitions() {
  for (int taken = 0; taken < MAX_TRANSITIONS_PER_TICK && IsLive(); ++taken) {
    const Transition* transition = DueTransition();
    if (!transition) return;
    const State* next = machine->Find(transition->to);
    if (!next) throw std::out_of_range("no animator state is named \"" + transition->to + "\"");
    for (const Condition& condition : transition->conditions) {
      if (condition.isTrigger) SetBool(condition.parameter, false);
    }
    SwitchTo(*next, transition->fadeSeconds);
  }
}

const Animator::Transition* Animator::DueTransition() const {
  const auto holds = [this](const Transition& transition) { return Holds(transition); };
  const Transition* interruption = state->isInterruptible ? FindIf(machine->fromAny, holds) : nullptr;
  // A transition from any state back to the current one is ignored, or a condition that stays true
  // would restart the state over and over.
  return interruption && interruption->to != state->name ? interruption : FindIf(state->transitions, holds);
}

bool Animator::Holds(const Transition& transition) const {
  if (transition.waitsForEnd && !playheads.back().isAtEnd) return false;
  return std::ranges::all_of(transition.conditions,
                             [this](const Condition& test) { return GetFloat(test.parameter) == test.value; });
}

void Animator::SwitchTo(const State& next, float seconds) {
  state = &next;
  fadeSeconds = seconds;
  if (seconds <= 0) playheads.clear();
  playheads.push_back({.clip = next.clip, .weight = playheads.empty() ? 1.0f : 0.0f});
  MarkPoseStale();
  // AnnounceExit goes by `announced`, so the old state still hears of its exit although `state` is
  // already the new one. If a behaviour switches again here, the inner call announces its own
  // state and the outer AnnounceEnter does nothing.
  AnnounceExit();
  AnnounceEnter();
}

void Animator::AnnounceEnter() {
  if (announced || !GetNode().IsLive()) return;
  announced = state;
  Announce(*state, &StateBehaviour::OnStateEnter);
}

void Animator::AnnounceExit() {
  if (const State* left = std::exchange(announced, nullptr)) Announce(*left, &StateBehaviour::OnStateExit);
}

void Animator::Announce(const State& subject, void (StateBehaviour::*hook)(Animator&) const) {
  const SharedMachine owner = machine;  // a behaviour may replace it
  for (const auto& behaviour : subject.behaviours) {
    Contain([&] { (*behaviour.*hook)(*this); }, "a state behaviour");
  }
}

// The newest clip gains weight steadily, and the others share what is left as they did before.
void Animator::Fade(float seconds) {
  // A lone clip has nothing to fade, and fadeSeconds may be 0 then, which must not reach the
  // division.
  if (playheads.size() == 1) return;
  const float before = playheads.back().weight;
  const float after = std::min(before + seconds / fadeSeconds, 1.0f);
  for (Playhead& fading : std::span(playheads).first(playheads.size() - 1)) {
    // Keeps the sum at 1: with old weights 0.6 and 0.2 and the newest going from 0.2 to 0.4, the
    // factor is 0.75 and they become 0.45 and 0.15.
    fading.weight *= (1 - after) / (1 - before);
    // The cues that Advance returns are dropped, so a fading clip fires none.
    fading.Advance(seconds);
  }
  playheads.back().weight = after;
  constexpr float UNSEEN = 0.001f;
  const auto isUnseen = [](const Playhead& fading) { return fading.weight < UNSEEN; };
  // The newest is left out of the search, as its own weight starts at 0.
  playheads.erase(std::remove_if(playheads.begin(), playheads.end() - 1, isUnseen), playheads.end() - 1);
  if (playheads.size() == 1) playheads.back().weight = 1;
  MarkPoseStale();
}

void Animator::MoveRootBody(Vec3 localOffset) {
  if (!rootBody->IsKinematic()) rootBody->MoveBy(rootBody->GetNode().Rotation() * localOffset);
}

}  // namespace qb

/*
 * Runs the frame loop and holds the lists it works from. Systems sit in numbered slots, one number
 * per type, and components are queued for their hooks. RunFrame advances the clocks, runs the
 * physics steps that are due, then takes hooks, routines and systems through the frame in a fixed
 * order. Destruction is put off until just before EndFrame and Draw. A World must exist before Get
 * or Time is used.
 */
#include "engine/world/world.h"

#include <map>
#include <stdexcept>

#include "engine/base/date.h"
#include "engine/base/guard.h"
#include "engine/world/hook_queue.h"
#include "engine/world/input.h"
#include "engine/world/routine_run.h"
#include "engine/world/scenes.h"

namespace qb {
namespace {

World* current = nullptr;

}  // namespace

struct World::State {
  std::vector<std::unique_ptr<System>> ownedSystems;  // oldest first, replaced ones included
  std::vector<System*> systems;                       // those in use, oldest first
  // Indexed by slot number; null where this world has no system of that type.
  std::vector<System*> slots;

  HookQueue starts{Component::START, &Component::OnStart};
  HookQueue steps{Component::STEP, &Component::OnStep};
  HookQueue frames{Component::FRAME, &Component::OnFrame};
  HookQueue lateFrames{Component::LATE_FRAME, &Component::OnLateFrame};
  RoutineScheduler routines;

  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
  std::map<std::string, std::vector<Ref<Node>>, std::less<>> nodesByTag;

  double now = 0;
  double uncapped = 0;
  double unsimulated = 0;
  float frameSeconds = Time::STEP;
  int64_t frameCount = 0;
  bool isInStep = false;

  int targetFrameRate = 60;
  bool isPaused = false;
  bool isQuitRequested = false;
};

World::World() : state(std::make_unique<State>()) {
  if (current) throw std::logic_error("there is a world already");
  // Get goes through Current, so this must be set before the first systems are made.
  current = this;
  Get<Input>();
  Get<Scenes>();
}

World::~World() {
  RunQuitHooks();
  Get<Scenes>().CloseAll();
  RunSystems(&System::OnQuit);
  while (!state->ownedSystems.empty()) {
    const std::unique_ptr<System> youngest = std::move(state->ownedSystems.back());
    state->ownedSystems.pop_back();
    // The slot is emptied before its system dies, so that Find returns null instead of a system
    // that is being destroyed.
    std::ranges::replace(state->slots, youngest.get(), nullptr);
  }
  state.reset();
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("there is no world");
  return *current;
}

void World::RunFrame(float elapsedSeconds) {
  WallClock::Advance(elapsedSeconds);
  state->uncapped += elapsedSeconds;
  // An elapsed time of 0.5 s counts as a third of a second here, while uncapped gains the full
  // 0.5.
  state->frameSeconds = Clamp(elapsedSeconds, 0, Time::MAX_FRAME);
  state->now += state->frameSeconds;
  ++state->frameCount;

  RunSystems(&System::BeginFrame);
  RunDueSteps();
  RunStartHooks();
  RunSystems(&System::DispatchPointers);
  RunStartHooks();
  state->frames.Run();
  state->routines.ResumeDue(Wait::Point::Frame);
  RunStartHooks();
  RunSystems(&System::MoveAgents, state->frameSeconds);
  RunSystems(&System::Animate, state->frameSeconds);
  state->lateFrames.Run();
  // Anything doomed later, in EndFrame or Draw, stays until the next frame.
  DestroyDoomed();
  RunSystems(&System::EndFrame);
  RunSystems(&System::Draw);
}

void World::RunDueSteps() {
  // The remainder carries over: from zero, a 0.04 s frame runs two steps and leaves about 0.007 s
  // for the next frame.
  for (state->unsimulated += state->frameSeconds; state->unsimulated >= Time::STEP; state->unsimulated -= Time::STEP) {
    RunStartHooks();
    state->isInStep = true;
    state->steps.Run();
    RunSystems(&System::Simulate, Time::STEP);
    state->routines.ResumeDue(Wait::Point::Step);
    state->isInStep = false;
  }
}

// Start hooks may bring more components to life, or bring back one whose turn has passed.
void World::RunStartHooks() {
  while (state->starts.HasWork()) state->starts.Run();
}

// Destroy hooks may doom more, so this goes on until nothing is left.
void World::DestroyDoomed() {
  while (!state->doomedComponents.empty() || !state->doomedNodes.empty()) {
    // The list is taken whole, so that hooks can add to a fresh one while this one is walked.
    for (const Ref<Component>& component : std::exchange(state->doomedComponents, {})) {
      if (!component) continue;
      component->TearDown();
      component->GetNode().Detach(*component);
    }
    for (const Ref<Node>& node : std::exchange(state->doomedNodes, {})) {
      if (node) node->TearDown();
    }
  }
}

template <class... Args>
void World::RunSystems(void (System::*hook)(Args...), Args... args) {
  // By index: a hook may bring a new system into being.
  for (size_t i = 0; i < state->systems.size(); ++i) {
    Contain([&] { (state->systems[i]->*hook)(args...); }, "an engine system");
  }
}

void World::RunQuitHooks() {
  std::vector<Component*> all;
  for (const Node* root : Scenes::Roots()) root->CollectComponents(all);
  std::ranges::stable_sort(all, {}, &Component::HookOrder);
  for (Component* component : all) {
    // Checked at the last moment, as an earlier quit hook may have taken the node out of play.
    if (component->GetNode().IsLive()) component->Invoke(&Component::OnQuit);
  }
}

void World::SetPaused(bool paused) {
  if (std::exchange(state->isPaused, paused) == paused) return;
  RunSystems(&System::OnPause, paused);
}

void World::RequestQuit() { state->isQuitRequested = true; }
bool World::IsQuitRequested() const { return state->isQuitRequested; }
int World::TargetFrameRate() const { return state->targetFrameRate; }
// Any rate but 30 becomes 60, so asking for 120 gives 60.
void World::SetTargetFrameRate(int framesPerSecond) { state->targetFrameRate = framesPerSecond == 30 ? 30 : 60; }

size_t World::NewSlot() {
  // Counted for the whole program, so a type keeps its number from one world to the next.
  static size_t count = 0;
  return count++;
}

System* World::FindSystem(size_t slot) {
  return current && current->state && slot < current->state->slots.size() ? current->state->slots[slot] : nullptr;
}

// A replacement takes the old system's place in the running order; a new one goes last. The
// replaced system stays owned until the world ends, so references to it remain valid. A system
// that calls Get for a new one in its constructor is installed after it, and so is destroyed
// before it.
System& World::Install(size_t slot, std::unique_ptr<System> system) {
  if (slot >= state->slots.size()) state->slots.resize(slot + 1);
  if (System* replaced = std::exchange(state->slots[slot], system.get())) {
    std::ranges::replace(state->systems, replaced, system.get());
  } else {
    state->systems.push_back(system.get());
  }
  return *state->ownedSystems.emplace_back(std::move(system));
}

void World::Enlist(Component& component) {
  // A component that still wants its start hook waits in that queue alone.
  if (component.wantedHooks & Component::START) return state->starts.Add(component);
  for (HookQueue* queue : {&state->steps, &state->frames, &state->lateFrames}) queue->Add(component);
}

void World::StartRun(std::shared_ptr<RoutineRun> run) { state->routines.Start(std::move(run)); }
void World::Condemn(Node& node) { state->doomedNodes.emplace_back(node); }
void World::Condemn(Component& component) { state->doomedComponents.emplace_back(component); }

void World::IndexTag(Node& node) {
  auto& tagged = state->nodesByTag[node.Tag()];
  // Taking the node out first moves a repeated tag to the end without a duplicate; dead entries go
  // as well.
  std::erase_if(tagged, [&](const Ref<Node>& other) { return !other || other == &node; });
  tagged.emplace_back(node);
}

std::vector<Ref<Node>> World::FindWithTag(std::string_view tag) {
  const auto& index = Current().state->nodesByTag;
  const auto entry = index.find(tag);
  if (entry == index.end()) return {};
  std::vector<Ref<Node>> found = entry->second;
  // A node stays listed under tags it has since lost, so the tag is checked again here.
  std::erase_if(found, [&](const Ref<Node>& node) { return !node || !node->IsLive() || !node->HasTag(tag); });
  return found;
}

float Time::Delta() {
  const World::State& state = *World::Current().state;
  return state.isInStep ? STEP : state.frameSeconds;
}

double Time::PreciseNow() { return World::Current().state->now; }
double Time::Uncapped() { return World::Current().state->uncapped; }
int64_t Time::FrameCount() { return World::Current().state->frameCount; }

}  // namespace qb

#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/world/node.h"

namespace qb {

// An engine module's state and its share of the frame. The hooks are listed in the order in which they run.
class System {
 public:
  virtual ~System() = default;

  virtual void BeginFrame() {}        // input and completions from outside
  virtual void Simulate(float) {}     // each physics step, after the step hooks: simulation, then contacts
  virtual void DispatchPointers() {}  // before the frame hooks
  virtual void MoveAgents(float) {}   // after the routines
  virtual void Animate(float) {}      // before the late-frame hooks
  virtual void EndFrame() {}          // after destruction: the last word on layout
  virtual void Draw() {}              // picture and sound; these only observe

  virtual void OnPause(bool) {}
  virtual void OnQuit() {}
};

// Everything that exists, and the frame loop. There is one world at a time, used from the main thread. It has no
// clock of its own: the window feeds it real time, a test any time it likes.
class World {
 public:
  World();
  ~World();  // quits, destroys every node, then the systems, youngest first
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();

  void RunFrame(float elapsedSeconds);
  void SetPaused(bool paused);  // tells the systems; frames go on while RunFrame is called

  void RequestQuit();  // for whoever runs the loop to see
  bool IsQuitRequested() const;
  int TargetFrameRate() const;  // 30 or 60
  void SetTargetFrameRate(int framesPerSecond);

  // The world's one T, made on first use.
  template <std::derived_from<System> T>
  static T& Get() {
    if (T* system = Find<T>()) return *system;
    return Provide<T>(std::make_unique<T>());
  }
  template <std::derived_from<System> T>
  static T* Find() {
    return static_cast<T*>(FindSystem(SlotOf<T>()));
  }
  // Makes `system` the world's T: the way to pass arguments, or to put a stand-in behind an interface. A T that it
  // replaces gets no more hooks.
  template <std::derived_from<System> T, std::derived_from<T> U>
  static U& Provide(std::unique_ptr<U> system) {
    return static_cast<U&>(Current().Install(SlotOf<T>(), std::move(system)));
  }

  // Live nodes, in the order in which they got the tag.
  static std::vector<Ref<Node>> FindWithTag(std::string_view tag);

 private:
  friend class Node;
  friend class Component;
  friend class HookQueue;
  friend struct Time;
  struct State;

  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NewSlot();
    return slot;
  }
  static size_t NewSlot();
  static System* FindSystem(size_t slot);
  System& Install(size_t slot, std::unique_ptr<System> system);

  void Enlist(Component& component);
  void StartRun(std::shared_ptr<RoutineRun> run);
  void Condemn(Node& node);
  void Condemn(Component& component);
  void IndexTag(Node& node);

  void RunDueSteps();
  void RunStartHooks();
  void DestroyDoomed();
  void RunQuitHooks();
  template <class... Args>
  void RunSystems(void (System::*hook)(Args...), Args... args);

  std::unique_ptr<State> state;
};

// Game time, in seconds.
struct Time {
  static constexpr float STEP = 1.0f / 60;      // of physics, at either frame rate
  static constexpr float MAX_FRAME = 1.0f / 3;  // a longer frame counts as this long

  static float Delta();  // of this frame; STEP inside a physics step
  static float Now() { return static_cast<float>(PreciseNow()); }
  static double PreciseNow();
  static double Uncapped();  // all the time that has passed, long frames included
  static int64_t FrameCount();
};

}  // namespace qb

/*
 * Takes a component through its create, enable, disable and destroy hooks, and keeps its routines.
 * Refresh compares what the component should be with live and calls the hook that closes the gap;
 * TearDown runs the last hooks once and then stops the runs. The flags created, live and tornDown
 * change before their hooks are called, so a hook that leads back here does not repeat itself.
 */
#include "engine/world/component.h"

#include "engine/base/guard.h"
#include "engine/world/node.h"
#include "engine/world/routine_run.h"
#include "engine/world/type_name.h"
#include "engine/world/world.h"

namespace qb {

// A hook that is not overridden takes itself off the world's list, so idle components cost nothing.
void Component::OnStep() { wantedHooks &= ~STEP; }
void Component::OnFrame() { wantedHooks &= ~FRAME; }
void Component::OnLateFrame() { wantedHooks &= ~LATE_FRAME; }

void Component::SetEnabled(bool value) {
  enabled = value;
  // Without a node there is nothing to compare yet; Node::Attach refreshes once it has set one.
  if (node) Refresh();
}

void Component::Destroy() {
  if (!std::exchange(doomed, true)) World::Current().Condemn(*this);
}

bool Component::IsDoomed() const { return doomed || node->IsDoomed(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return node->IsLive() ? Start(std::move(routine), false) : RoutineHandle();
}

RoutineHandle Component::StartTask(Routine task) { return Start(std::move(task), true); }

void Component::StopAllRoutines() { StopRuns(false); }

RoutineHandle Component::Start(Routine routine, bool survivesHiding) {
  if (tornDown) return {};
  // Finished runs are dropped at the next start, which keeps the list from growing without end.
  std::erase_if(runs, [](const auto& run) { return run->isOver; });
  const auto run = runs.emplace_back(std::make_shared<RoutineRun>(std::move(routine), survivesHiding));
  World::Current().StartRun(run);
  return RoutineHandle(run);
}

void Component::StopRuns(bool tasksToo) {
  // The copy shares ownership, so the loop holds even if stopping a run changes the list.
  for (const auto& run : std::vector(runs)) {
    if (tasksToo || !run->survivesHiding) run->Stop();
  }
}

void Component::Refresh() {
  if (tornDown) return;
  if (node->IsLive() && !std::exchange(created, true)) Invoke(&Component::OnCreate);

  // The create hook may have hidden, disabled or destroyed anything, so look only now.
  const bool shouldBeLive = enabled && node->IsLive();
  // A doomed component is not made live any more, but one that is live can still be switched off.
  if (shouldBeLive == live || (shouldBeLive && IsDoomed())) return;
  live = shouldBeLive;
  if (live) World::Current().Enlist(*this);
  Invoke(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::TearDown() {
  if (std::exchange(tornDown, true)) return;
  if (std::exchange(live, false)) Invoke(&Component::OnDisable);
  if (created) Invoke(&Component::OnDestroy);
  StopRuns(true);
}

void Component::Invoke(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (...) {
    Failures::HandleCurrent(TypeName(typeid(*this)), false);
  }
}

}  // namespace qb

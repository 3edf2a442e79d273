/*
 * Runs nested coroutines as a stack of frames. Awaiting a routine pushes its frame onto the run's
 * calls, and awaiting a Wait records when to wake and sets isWaiting. Resume keeps resuming the
 * innermost frame until one of them waits or the stack is empty. The scheduler resumes the runs
 * that are due and then drops those that are over.
 */
#include "engine/world/routine.h"

#include "engine/base/guard.h"
#include "engine/world/routine_run.h"
#include "engine/world/world.h"

namespace qb {

void Routine::await_suspend(Frame caller) const {
  // The awaited routine takes over the caller's run, so that its own waits and calls land on the
  // same stack. Control then returns to the loop in Resume, which starts the pushed frame.
  frame.promise().run = caller.promise().run;
  frame.promise().run->calls.push_back(frame);
}

void Routine::await_resume() const {
  if (frame && frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

void Wait::await_suspend(Routine::Frame waiter) const {
  RoutineRun& run = *waiter.promise().run;
  run.isWaiting = true;
  run.waitPoint = point;
  run.waitFrame = Time::FrameCount();
  run.wakeTime = Time::PreciseNow() + seconds;
}

bool RoutineHandle::IsRunning() const {
  const auto started = run.lock();
  return started && !started->isOver;
}

void RoutineHandle::Stop() {
  if (const auto started = run.lock()) started->Stop();
}

RoutineRun::RoutineRun(Routine routine, bool survivesHiding)
    : root(std::move(routine)), survivesHiding(survivesHiding) {
  if (!root.frame) return;
  root.frame.promise().run = this;
  calls.push_back(root.frame);
}

void RoutineRun::Resume() {
  isExecuting = true;
  isWaiting = false;
  while (!isWaiting && !calls.empty()) {
    // Copied because resuming may push onto calls. A frame that awaits another isn't done, and
    // stays below it.
    const Routine::Frame innermost = calls.back();
    innermost.resume();
    if (innermost.done()) calls.pop_back();
  }
  isExecuting = false;

  // Nothing awaits the root, so its failure is rethrown here.
  if (calls.empty()) Contain([&] { root.await_resume(); }, "a routine");
  if (calls.empty() || isOver) Stop();
}

void RoutineRun::Stop() {
  isOver = true;
  // A frame can't be destroyed while it runs. The mark is enough, as Resume calls Stop again once
  // control is back.
  if (isExecuting) return;
  calls.clear();
  // The assignment swaps, so the temporary destroys the old frame, along with the routines held in
  // it.
  root = Routine();
}

bool RoutineRun::IsDue(Wait::Point point) const {
  if (isOver || point != waitPoint) return false;
  // Even a wait of 0 seconds lasts until a later frame; a step wait checks neither frame nor time.
  return point == Wait::Point::Step || (Time::FrameCount() > waitFrame && Time::PreciseNow() >= wakeTime);
}

void RoutineScheduler::Start(std::shared_ptr<RoutineRun> run) {
  runs.push_back(run);
  run->Resume();
}

void RoutineScheduler::ResumeDue(Wait::Point point) {
  // Routines started from here join at the back, and wait for the next round.
  for (size_t i = 0, count = runs.size(); i < count; ++i) {
    if (runs[i]->IsDue(point)) runs[i]->Resume();
  }
  std::erase_if(runs, [](const auto& run) { return run->isOver; });
}

}  // namespace qb

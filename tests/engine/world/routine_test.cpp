/*
 * Checks when a component's routines run, wait and end, by counting how often their bodies pass a
 * given point. A test starts a coroutine on `owner`, runs frames and compares the count. The
 * stretch before the first wait runs inside the start call, so Tick has counted 1 before any
 * frame.
 */
#include "support/world_test.h"

namespace qb {
namespace {

Routine Tick(int* count, Wait wait) {
  while (true) {
    ++*count;
    co_await wait;
  }
}

class Routines : public WorldTest {
 protected:
  Node& node = Node::Create("owner");
  Component& owner = node.Add<Component>();
  int count = 0;
};

TEST_F(Routines, RunToTheFirstWaitAtOnceAndKeepTime) {
  owner.StartRoutine(Tick(&count, Seconds(1)));
  EXPECT_EQ(count, 1);
  RunFrames(59);
  EXPECT_EQ(count, 1);
  RunFrames();
  EXPECT_EQ(count, 2);
}

TEST_F(Routines, WaitForEveryStepOfALongFrame) {
  owner.StartRoutine(Tick(&count, NextStep()));
  // The start counts 1 and each of three whole steps one more; the extra 0.001 s keeps rounding
  // from losing the third.
  world.RunFrame(3 * Time::STEP + 0.001f);
  EXPECT_EQ(count, 4);
}

TEST_F(Routines, DieWithHidingWhereTasksGoOn) {
  int taskCount = 0;
  owner.StartRoutine(Tick(&count, NextFrame()));
  const RoutineHandle task = owner.StartTask(Tick(&taskCount, NextFrame()));
  node.SetActive(false);
  EXPECT_FALSE(owner.StartRoutine(Tick(&count, NextFrame())).IsRunning());
  RunFrames();
  node.SetActive(true);
  RunFrames();
  EXPECT_EQ(count, 1);
  // One count at the start, one in the hidden frame, one in the shown frame.
  EXPECT_EQ(taskCount, 3);

  node.Destroy();
  RunFrames();
  EXPECT_FALSE(task.IsRunning());
}

// The unnamed pointer lives in the coroutine's own state, so its use count falls back to 1 once
// that state is freed.
Routine HideOwnNode(Node* node, int* count, std::shared_ptr<int>) {
  co_await NextFrame();
  node->SetActive(false);
  ++*count;
  co_await NextFrame();
  ++*count;
}

TEST_F(Routines, StoppedFromInsideGoOnToTheNextWaitAndAreFreedThere) {
  const auto held = std::make_shared<int>();
  owner.StartRoutine(HideOwnNode(&node, &count, held));
  RunFrames();
  EXPECT_EQ(held.use_count(), 1);
  RunFrames(2);
  EXPECT_EQ(count, 1);
}

Routine FailLater() {
  co_await NextFrame();
  throw std::runtime_error("peel");
}

Routine AwaitOthers(int* count) {
  co_await Until([] { return true; });
  ++*count;
  co_await FailLater();
  ++*count;
}

TEST_F(Routines, AwaitOneAnotherAndShareAFailure) {
  const RoutineHandle handle = owner.StartRoutine(AwaitOthers(&count));
  EXPECT_EQ(count, 1);
  RunFrames(2);
  // The exception passes through the co_await in AwaitOthers, so its second count is never
  // reached.
  EXPECT_EQ(count, 1);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_THAT(failures.Take(), testing::ElementsAre(testing::HasSubstr("peel")));
}

}  // namespace
}  // namespace qb

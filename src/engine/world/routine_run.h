// Internal to the world: one started routine, and the list of them all.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/world/routine.h"

namespace qb {

struct RoutineRun {
  RoutineRun(Routine routine, bool survivesHiding);

  void Resume();  // to the next wait, or the end
  void Stop();
  bool IsDue(Wait::Point point) const;

  Routine root;
  std::vector<Routine::Frame> calls;  // the root, then each routine it is waiting on
  bool survivesHiding;
  bool isExecuting = false;
  bool isWaiting = false;
  bool isOver = false;

  Wait::Point waitPoint = Wait::Point::Frame;
  int64_t waitFrame = 0;
  double wakeTime = 0;
};

class RoutineScheduler {
 public:
  void Start(std::shared_ptr<RoutineRun> run);
  void ResumeDue(Wait::Point point);

 private:
  std::vector<std::shared_ptr<RoutineRun>> runs;
};

}  // namespace qb

#pragma once

#include "engine/base/date.h"
#include "game/core/data/table.h"

namespace qb {

// The event that runs now by the device's local clock, from its `startDate` to its `end`, both included. Of several it
// is the first with the highest `priority`; null when there is none.
template <class Schedule>
const Schedule* RunningEvent(const Table<Schedule>& events, DateTime Schedule::*end) {
  const DateTime now = WallClock::ToLocal(WallClock::Now());
  const Schedule* best = nullptr;
  for (const Schedule& event : events) {
    const bool isRunning = event.startDate <= now && now <= event.*end;
    if (isRunning && (!best || event.priority > best->priority)) best = &event;
  }
  return best;
}

}  // namespace qb

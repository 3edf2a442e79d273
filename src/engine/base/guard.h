// Failures are exceptions, and they end the piece of work they happen in, never the game.
#pragma once

#include <string>

#include "engine/base/event.h"

namespace qb {

namespace Failures {

// Every failure that Contain or Guard catches, with its message. Tests listen here.
Event<const std::string&>& OnCaught();
// Only those that Guard catches. Analytics listens here.
Event<const std::string&>& OnReported();

// Logs and announces the exception being handled; call it from a catch block.
void HandleCurrent(std::string_view place, bool report);

}  // namespace Failures

// Runs `work` and logs whatever escapes it; returns whether it got through. The engine does this around every hook,
// handler and routine.
template <class Work>
bool Contain(Work&& work, const char* place = __builtin_FUNCTION()) {
  try {
    work();
    return true;
  } catch (...) {
    Failures::HandleCurrent(place, false);
    return false;
  }
}

// The wrapper for the game's entry points: as Contain, and the failure is also reported.
//
//   void Panel::OnClickOpen() { Guard([&] { ... }); }
template <class Work>
bool Guard(Work&& work, const char* place = __builtin_FUNCTION()) {
  try {
    work();
    return true;
  } catch (...) {
    Failures::HandleCurrent(place, true);
    return false;
  }
}

}  // namespace qb

/*
 * Suspends a routine for the given seconds, then runs the action once.
 */
#include "game/core/delay_action.h"

namespace qb {

Routine DelayAction::Delay(float delayTime, Action act) {
  co_await Seconds(delayTime);
  act();
}

}  // namespace qb

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/match/seat.h"

namespace qb {

// Looks at every unit of the running match after each frame, and throws for one that is
//   stuck: it has somewhere to go and the speed to get there, and stays where it is;
//   frozen: a stop, stun, down or jump outlasts anything that could have caused it;
//   off the stage: beyond its boundary, or with no ground below.
// A computer player that has arrived, waits to strike or keeps still in a disguise is none of these.
class UnitWatch {
 public:
  void Check();

 private:
  struct History {
    Vec3 anchor;  // where it was when it last made progress
    float secondsAtAnchor = 0;
    float buffLeft = 0;
    std::map<std::string_view, float> secondsHeld;  // by what holds it
  };

  static void CheckProgress(const Seat& seat, History& history);
  static void CheckHolds(const Seat& seat, History& history);

  std::map<std::string, History> histories;  // by sender id
};

}  // namespace qb

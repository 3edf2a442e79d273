#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "game/match/seat.h"

namespace qb {

// Looks at every unit of the running match after each frame, from its spawn to the end of the match, and throws for
// one that is
//   stuck: it should be on its way, and stays within a few metres, whether it stands or goes back and forth there;
//   pacing: a computer unit that, in 20 s in which it should be on its way, walks 30 m or more and stays in a circle
//           smaller than one trip there and back could while turning back more than once, or turns back more often
//           than chases and flights do (a bolting survivor turns as often as the hunters near it make it);
//   frozen: a stop, stun, down, jump, strike or revival lasts longer than anything that causes one, counted from when
//           it began, whatever buffs come and go meanwhile;
//   off the stage: beyond its boundary, or with no ground below.
// `ReasonToStand` names each reason that a unit has to stand still.
class UnitWatch {
 public:
  void Check();

  // Why the unit may keep to where it is now; nothing when it should be on its way.
  static const char* ReasonToStand(const Seat& seat);

 private:
  // The last seconds of a computer unit's free time, in steps of equal time.
  struct Pacing {
    std::deque<Vec3> places;
    std::deque<float> walked;  // to each place from the one before
    float seconds = 0;         // of free time since the last place
    float walkedSince = 0;
    Vec3 last;
    bool wasFree = false;
  };
  struct History {
    Vec3 anchor;  // where it was when it last made progress
    Vec3 last;
    float secondsAtAnchor = 0;                      // of those in which it should have been on its way
    float travelled = 0;                            // since it left the anchor
    std::map<std::string_view, float> secondsHeld;  // by what holds it
    Pacing pacing;
  };

  static void CheckProgress(const Seat& seat, History& history);
  static void CheckHolds(const Seat& seat, History& history);
  static void CheckPacing(const Seat& seat, Pacing& pacing);

  std::map<std::string, History> histories;  // by sender id
};

}  // namespace qb

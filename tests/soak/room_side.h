#pragma once

#include <string>

#include "engine/world/ref.h"

namespace qb {

class NavAgent;
class RoomPeer;
class UnitController;

// Plays the room's side of an online match. It keeps the room's clock, as the server does, and plays a member that
// has no client: walks its unit between the stage's escape points once its side is let go, tells the room where it is
// as often as a client does, and ends each of its buffs, which only its own client would.
class RoomSide {
 public:
  RoomSide(RoomPeer& room, std::string memberId) : room(room), memberId(std::move(memberId)) {}
  RoomSide(const RoomSide&) = delete;
  ~RoomSide();

  void Step();  // after each frame

 private:
  void KeepTime();
  void Walk();
  void EndBuff(const UnitController& unit);

  RoomPeer& room;
  std::string memberId;
  Ref<NavAgent> legs;
  float sinceReport = 0;
  int secondsTold = 0;
  float buffSeconds = 0;
};

}  // namespace qb

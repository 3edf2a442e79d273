/*
 * Reads a seat's shared record. Each method goes through operator->, which throws on an empty
 * seat, so callers test the seat first where it may be empty.
 */
#include "game/match/seat.h"

#include "engine/world/node.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/unit/player_cube_controller.h"

namespace qb {

PlayerData* Seat::operator->() const {
  if (!data) ThrowEmptyRef(typeid(PlayerData*));
  return data.get();
}

Ref<UnitController> Seat::Unit() const {
  const PlayerData& seat = **this;
  // The local controller wins, and the remote one is returned even when it is empty.
  if (seat.playerCubeController) return seat.playerCubeController;
  return seat.enemyCubeController;
}

Vec3 Seat::Position() const { return (*this)->playerUnit->Position(); }

bool Seat::IsCopy() const { return (*this)->orderId == PlayerData::AI_ORDER_ID; }

int Seat::ShownMoxtarId() const {
  const PlayerData& seat = **this;
  // An id of 0 means no disguise: a fake 12 over a real 3 shows 12, a fake 0 shows 3.
  return seat.fakeMoxtarDataId != 0 ? seat.fakeMoxtarDataId : seat.moxtarDataId;
}

SeatCard Seat::Card() const {
  const PlayerData& seat = **this;
  return {.userName = seat.userName,
          .senderId = seat.senderId,
          .roomPass = seat.roomPass,
          .moxtarId = ShownMoxtarId(),
          .survivorId = seat.survivorDataId,
          .rankId = seat.rankId,
          .rankSection = seat.rankSection,
          .tensionLevel = seat.tensionLevel,
          .titleName = seat.titleName};
}

}  // namespace qb

#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "game/core/player_data.h"

namespace qb {

class UnitController;

// What the waiting room shows of a seat.
struct SeatCard {
  std::string userName;
  std::string senderId;
  std::string roomPass;
  int moxtarId = 0;
  int survivorId = 0;
  int rankId = 0;
  int rankSection = 0;
  int tensionLevel = 0;
  std::string titleName;
  int matchinIconPatternId = 0;  // 0 for the hunter's usual portrait
  std::string guidShort;
  bool isRoomMaster = false;
};

// A seat's record, shared between the players table and the seat's unit. Like a Ref, it throws when used empty.
class Seat {
 public:
  Seat() = default;
  Seat(std::nullptr_t) {}
  explicit Seat(PlayerData record) : data(std::make_shared<PlayerData>(std::move(record))) {}

  explicit operator bool() const { return data != nullptr; }
  PlayerData& operator*() const { return *operator->(); }
  PlayerData* operator->() const;
  bool operator==(const Seat&) const = default;

  // The seat's controller, local or not; empty once the unit is gone.
  Ref<UnitController> Unit() const;
  Vec3 Position() const;
  // Made by a skill during play, and not one of the match's four.
  bool IsCopy() const;
  // The hunter that the others see.
  int ShownMoxtarId() const;
  // As much of the card as the record knows.
  SeatCard Card() const;

 private:
  std::shared_ptr<PlayerData> data;
};

}  // namespace qb

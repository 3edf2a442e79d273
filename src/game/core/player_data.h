#pragma once

#include <cstdint>
#include <string>

#include "engine/world/ref.h"

namespace qb {

class EnemyCubeController;
class Node;
class PlayerCubeController;

// One seat of a match: who sits there, what they chose, and their unit, which belongs to the match scene.
struct PlayerData {
  // The join order of a computer player, which puts it after every person.
  static constexpr std::uint32_t AI_ORDER_ID = 999;

  std::string senderId{};     // The room server's id of the connection, or one made up for a computer player.
  std::uint32_t orderId = 0;  // The order of joining the room.
  std::string userName{};
  std::string titleName{};  // As shown.
  int moxtarDataId = 0;
  int fakeMoxtarDataId = 0;  // The hunter whose model it wears as a disguise; 0 is its own.
  int equipGearSlotId = 0;   // A gear id; 0 is none.
  int survivorDataId = 0;
  int survivorSkinOrderId = 0;
  bool isMoxtar = false;
  bool isAI = false;
  int AItypeId = 0;  // 0 for a person.
  Ref<Node> playerUnit{};
  Ref<PlayerCubeController> playerCubeController{};  // Set for the local player's seat,
  Ref<EnemyCubeController> enemyCubeController{};    // and this one for every other.
  std::string roomPass{};                            // Of the player's team room; empty without one.
  int rankId = 0;
  int rankSection = 0;
  int tensionLevel = 0;
};

}  // namespace qb

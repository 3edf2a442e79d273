// Copies of units, which skills make during play.
#include "engine/base/lists.h"
#include "engine/base/text.h"
#include "game/match/in_game_manager.h"
#include "game/net/room_socket_controller.h"
#include "game/profile/player_data_manager.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/unit/player_cube_controller.h"

namespace qb {
namespace {

// Every other copy of a survivor flees by this logic, so that they scatter.
constexpr int SCATTERING_AI_TYPE = 2;

}  // namespace

// The copy's sender id is the commander's with a number added: "abc" and 3 give "abc_3". OwnCopies
// later finds it by looking for this client's sender id inside it. The room is told last, when the
// copy is seated and its behaviour chosen.
Ref<EnemyCubeController> InGameManager::SpawnAI(const CopyOrder& order, int spawnAIId, bool isNoneAttackAI,
                                                int AICount) {
  // A survivor copy with an even AICount (0, 2, 4) scatters; an odd one, and any hunter copy, gets
  // type 0.
  const PlayerData record{.senderId = fmt::format("{}_{}", order.commanderSenderId, spawnAIId),
                          .userName = PlayerDataManager::Instance()->GetUserName(),
                          .AItypeId = !order.isMoxtarAI && AICount % 2 == 0 ? SCATTERING_AI_TYPE : 0};
  Ref<EnemyCubeController> copy = SeatCopy(order, record, /*level=*/0);
  copy->SetIsAI();
  spawnedAIs.push_back(copy);
  isNoneAttackAI ? copy->ChangeNoneAttackAIPlayer() : copy->ChangeAIPlayer();
  roomSocketController->SendSpawnAI(order, record.senderId);
  return copy;
}

void InGameManager::SpawnAIRemote(const CopyOrder& order, const std::string& senderId, const std::string& aiUserName) {
  if (Count(OwnCopies()) >= Define::MAX_SPAWN_AI_COUNT_ALL) return;
  SeatCopy(order, {.senderId = senderId, .userName = aiUserName}, order.defaultLevel)
      ->SetTransformData(order.spawnPosition, {});
}

// Shared by local and remote copies. The order's ids and role overwrite those in the record, so
// callers supply only the sender id, the name and, for local copies, the AI type.
Ref<EnemyCubeController> InGameManager::SeatCopy(const CopyOrder& order, PlayerData record, int level) {
  record.orderId = PlayerData::AI_ORDER_ID;
  record.moxtarDataId = order.spawnMoxtarId;
  record.survivorDataId = order.spawnSurvivorId;
  record.isMoxtar = order.isMoxtarAI;
  record.isAI = true;
  const Seat ownRecord = BuildOtherUnit(std::move(record), order.spawnPosition);

  Ref<EnemyCubeController> copy = ownRecord->enemyCubeController;
  copy->SetUp(ownRecord, /*isSpawnAi=*/true, level);
  copy->commanderSenderId = order.commanderSenderId;
  const Seat commander = FindSeat(order.commanderSenderId);
  // The copy takes the commander's present size, or 1 when the commander has no seat or no unit.
  const float size = commander && commander.Unit() ? commander.Unit()->GetUnitBodyScale().x : 1;
  copy->ScaleChange(size, order.isMoxtarAI, /*isNotShowParticle=*/true);

  // The copy itself keeps the name that it shows; the table does not.
  const Seat listed(*ownRecord);
  // Renaming touches only this second record. Later changes made through playerDatas likewise
  // reach this one and not the record that the copy was set up with.
  listed->userName = "SPAWN_NPC";
  playerDatas[listed->senderId] = listed;
  return copy;
}

void InGameManager::RemoveSpawnedAI(const std::string& senderId) {
  // The local unit's banana bookkeeping refers to copies by sender id, so those entries go
  // together with the seat. myUnit must already be seated, as it is used unchecked.
  PlayerCubeController& local = *myUnit->playerCubeController;
  std::erase(local.humanBananaPowerUpNearMoxtars, senderId);
  std::erase(local.humanBananaPowerDownNearMoxtars, senderId);
  local.humanBananaPowerDownGrowthType.Remove(senderId);
  playerDatas.Remove(senderId);
}

std::vector<Seat> InGameManager::OwnCopies() const {
  std::vector<Seat> copies = playerDatas.Values();
  // Filtering keeps the order of Values(), which is the order of seating, so the oldest copy comes
  // first.
  std::erase_if(copies, [this](const Seat& seat) {
    return !seat.IsCopy() || !text::Contains(seat->senderId, roomSocketController->senderId);
  });
  return copies;
}

}  // namespace qb

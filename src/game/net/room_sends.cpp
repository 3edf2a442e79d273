// Everything that this client tells the room.
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/in_game_manager.h"
#include "game/match/stage/trap_controller.h"
#include "game/net/room_socket_controller.h"
#include "game/net/wire/codec.h"

namespace qb {
namespace {

using namespace MessagePackObjects;
using wire::Encode;

// From a strike's start to the step at which it is over on every client.
constexpr int ATTACK_STEPS = 51;

// Scoped enums do not turn into numbers by themselves, and the message bodies carry plain ints.
constexpr int Number(auto kind) { return static_cast<int>(kind); }

}  // namespace

// The server passes these on unread.
void RoomSocketController::Relay(std::string_view eventName, std::optional<Bytes> body) {
  // The false marks the message as no server command. The target leaves the sender out, so
  // whatever this client is to see of its own deed has to be done here by the caller.
  Send(eventName, std::move(body), false, SendTarget::otherPlayer);
}

// The server acts on these itself, and decides who hears of them.
void RoomSocketController::Command(std::string_view eventName, std::optional<Bytes> body) {
  // Differs from Relay only in the flag. The target is still filled in, though the server makes
  // its own choice.
  Send(eventName, std::move(body), true, SendTarget::otherPlayer);
}

void RoomSocketController::Message(int stampId) {
  // While this player's last stamp is still on show, a new one is dropped whole: it is neither
  // sent nor acted on here.
  if (InGameUIManager::Instance()->IsAliveMyStamp()) return;
  Relay("message", Encode(stampId));
  // The relay does not come back to the sender, so the computer units here are told directly.
  // OnStamp makes the same call on the other clients.
  InGameManager::Instance()->ChangeTargetPositionAI(stampId);
}

void RoomSocketController::SendMyUnitWorldPosition(Vec3 unitPosition, Vec3 unitEulerAngle) {
  // The body names no unit, because receivers take the message's sender as the one that moved.
  Relay("move", Encode(MoveMessageBody{unitPosition, unitEulerAngle}));
}

void RoomSocketController::SendAIUnitWorldPosition(const std::string& aiSenderId, Vec3 unitPosition,
                                                   Vec3 unitEulerAngle) {
  // A computer unit is not the sender of the message, so its own id has to travel in the body.
  Relay("move_ai", Encode(MoveAIMessageBody{aiSenderId, unitPosition, unitEulerAngle}));
}

void RoomSocketController::SendAttackMoxtar(Vec3 startAttackPosition, Vec3 startAttackRotate,
                                            const std::string& AttackerSenderId) {
  // Carries the step at which the strike ends, not its length, so that a delay does not prolong
  // it. A strike begun at step 200 is sent with 251; a client that hears of it at step 210 has 41
  // steps left.
  Relay("attack_moxtar", Encode(MoxtarAttackMessageBody{AttackerSenderId, startAttackPosition, startAttackRotate,
                                                        frameCounter + ATTACK_STEPS}));
}

void RoomSocketController::SendWarpPosition(Vec3 warpPosition, const std::string& userSenderId, float pointerScale,
                                            bool isStunning) {
  // The record takes the stun flag before the scale, unlike the parameters. Receivers choose the
  // kind of warp by that flag and refuse a scale below 0 or from 100 upwards.
  Command("warp", Encode(JumpSkillMessageBody{userSenderId, warpPosition, isStunning, pointerScale}));
}

void RoomSocketController::SendLevelUp(int level, const std::string& levelUpperSenderId, GrowthType growthType,
                                       GrowthGrade growthGrade) {
  Relay("level_up", Encode(LevelUpMessageBody{levelUpperSenderId, level, Number(growthType), Number(growthGrade)}));
}

// Needs no id: receivers revive the match's one humanUnit.
void RoomSocketController::SendReviving() { Relay("reviving"); }
void RoomSocketController::SendPowerUp() { Relay("power_up"); }
void RoomSocketController::SendEndPowerUp() { Relay("end_power_up"); }
void RoomSocketController::SendGiveStun(const std::string& targetSenderId) {
  Relay("give_stun", Encode(targetSenderId));
}

void RoomSocketController::SendItemBuffType(ItemBuffType itemBuffType, const std::string& targetSenderId) {
  // The target may be a unit of any client. The one whose own player it is applies the buff; the
  // others show it on their remote unit.
  Relay("item_buff", Encode(ItemBuffMessageBody{targetSenderId, Number(itemBuffType)}));
}

void RoomSocketController::SendEndItemBuffType(const std::string& targetSenderId) {
  // The kind is left out, since the receiver ends the buff without asking which it was.
  Relay("end_item_buff", Encode(targetSenderId));
}

void RoomSocketController::SendItemBuffTypeMoxtars(ItemBuffType itemBuffType) {
  Relay("item_buff_moxtars", Encode(Number(itemBuffType)));
}

void RoomSocketController::SendPersistenceBuffType(Define::PersistenceBuffType persistenceBuffType,
                                                   const std::string& targetSenderId) {
  Relay("persistence_buff", Encode(PersistenceBuffMessageBody{targetSenderId, Number(persistenceBuffType)}));
}

void RoomSocketController::SendEndPersistenceBuffType(Define::PersistenceBuffType persistenceBuffType,
                                                      const std::string& targetSenderId) {
  // Unlike the end of an item buff, this one names its kind, which the receiver passes to
  // EndPersistenceBuff.
  Relay("end_persistence_buff", Encode(PersistenceBuffMessageBody{targetSenderId, Number(persistenceBuffType)}));
}

void RoomSocketController::SendChangeCharacterObject(const std::string& changePlayerSenderId, int changeObjectId) {
  // The object id is an index into the stage's changeObjectsAll, so it has meaning only between
  // clients on the same stage.
  Relay("change_object", Encode(ChangeObjectMessageBody{changePlayerSenderId, changeObjectId}));
}

void RoomSocketController::SendChangeEnemyMoxtar(const std::string& changePlayerSenderId,
                                                 const std::string& changeObjectPlayerSenderId) {
  // Receivers read the second id as a number and ignore the message if it is none, as with a
  // copy's id.
  Relay("change_object_enemy_moxtar",
        Encode(ChangeObjectEnemyMoxtarMessageBody{changePlayerSenderId, changeObjectPlayerSenderId}));
}

void RoomSocketController::SendGetItem(int itemId) { Relay("remove_item", Encode(itemId)); }

void RoomSocketController::SendSetTrap(TrapType trapType, Vec3 trapSetPosition, bool isMoxtar) {
  // No trap id is sent. Each client numbers the trap itself, and SendRemoveTrap later relies on
  // both sides having counted alike.
  Relay("set_trap", Encode(SetTrapMessageBody{trapSetPosition, Number(trapType), isMoxtar}));
}

void RoomSocketController::SendRemoveTrap(const TrapController& trapController, const std::string& hitPlayerSenderId) {
  if (trapController.isNotHit || trapController.isNotTrap) return;
  Relay("remove_trap", Encode(RemoveTrapMessageBody{trapController.trapId, hitPlayerSenderId}));
}

void RoomSocketController::SendSpawnAI(const CopyOrder& order, const std::string& aiSenderId) {
  // The id of the new copy must still be free on the receiving side, where a taken seat gets the
  // message refused.
  Relay("spawn_ai",
        Encode(SpawnAIMessageBody{order.commanderSenderId, aiSenderId, order.spawnPosition, order.spawnMoxtarId,
                                  order.spawnSurvivorId, order.isMoxtarAI, order.defaultLevel}));
}

void RoomSocketController::SendSpawnEffectObject(GrowthType activeSkillType, Vec3 spawnPosition, Vec3 spawnAngle) {
  // Goes round Relay because the sender is among the receivers here.
  Send("spawn_effect_obj", Encode(SpawnEffectObjectMessageBody{Number(activeSkillType), spawnPosition, spawnAngle}),
       false, SendTarget::allPlayer);
}

void RoomSocketController::SendGetTreasure(int treasureId, bool isTechnicalFinish) {
  // Receivers refuse the id of the last treasure still standing; that one is announced by
  // SendTechnicalFinish.
  Relay("get_treasure", Encode(GetTreasureMessageBody{treasureId, isTechnicalFinish}));
}

void RoomSocketController::StartCustomGame(const StartCustomGameMessageBody& roomSetting) {
  Command("start_custom_game", Encode(roomSetting));
}

void RoomSocketController::SendReadyGameStart() { Command("ready_game_start"); }

void RoomSocketController::SendEndGame(const std::string& getterSenderId) {
  // EndGame calls this last, when the match is already over on this client.
  Command("end_game", Encode(EndGameMessageBody{getterSenderId}));
}

void RoomSocketController::SendTechnicalFinish(int rarity) { Command("technical_finish", Encode(rarity)); }

}  // namespace qb

/*
 * Applies what other clients report about units and the stage to the local match. ApplyUnitEvent
 * finds the handler by the event's name and makes sure that the units exist; the handler then
 * decodes the body, checks its values and acts on the seat concerned. Requirements that fail
 * refuse the message, whereas a unit that is not found is mostly just passed over, since it may
 * have left. Handlers keep no state of their own: what they change lies in the match, its units
 * and the interface.
 */
#include "game/net/unit_events.h"

#include <map>

#include "engine/base/lists.h"
#include "engine/base/text.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/in_game_manager.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/net/room_message.h"
#include "game/net/room_socket_controller.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/unit/player_cube_controller.h"

namespace qb {
namespace {

using namespace MessagePackObjects;

// Exclusive: a landing mark must stay below it.
constexpr float MAX_POINTER_SCALE = 100;

// Gives null both for an unknown id and for a seat without a remote controller, so callers test
// the result before use.
Ref<EnemyCubeController> RemoteUnit(const InGameManager& match, const std::string& senderId) {
  const Seat seat = match.FindSeat(senderId);
  return seat ? seat->enemyCubeController : nullptr;
}

// For what only a hunter can do.
Ref<EnemyCubeController> RemoteHunter(const InGameManager& match, const std::string& senderId) {
  Ref<EnemyCubeController> unit = RemoteUnit(match, senderId);
  // A missing unit passes and comes back as null; only an existing unit that is no hunter gets the
  // message refused.
  Require(!unit || unit->isMoxtar, "the unit is no hunter");
  return unit;
}

// Unlike RemoteUnit, this is not limited to remote controllers, for effects that may also fall on
// the local player's unit.
Ref<UnitController> AnyUnit(const InGameManager& match, const std::string& senderId) {
  const Seat seat = match.FindSeat(senderId);
  return seat ? seat.Unit() : nullptr;
}

// Follows myUnit without a test, so the local player must have a seat by now.
PlayerCubeController& LocalUnit(const InGameManager& match) { return *match.myUnit->playerCubeController; }

// ---- Moving and striking

void Move(InGameManager& match, const std::string& senderId, Vec3 position, Vec3 angle) {
  if (const auto unit = RemoteUnit(match, senderId))
    unit->SetTransformData(checked::Vector(position), checked::Vector(angle));
}

void OnMove(InGameManager& match, const RoomMessage& message) {
  const auto move = message.Body<MoveMessageBody>();
  // The mover is the sender itself, so a client can move only its own unit by this message.
  Move(match, message.Sender(), move.Position, move.Angle);
}

void OnMoveAI(InGameManager& match, const RoomMessage& message) {
  const auto move = message.Body<MoveAIMessageBody>();
  // Here the body names the mover, because one client moves several computer units.
  Move(match, move.MoverSenderId, move.Position, move.Angle);
}

void OnAttack(InGameManager& match, const RoomMessage& message) {
  const auto attack = message.Body<MoxtarAttackMessageBody>();
  Require(attack.EndAttackFrame >= 0, "a strike ends before the match began");
  if (const auto unit = RemoteHunter(match, attack.AttackerSenderId)) {
    // The end is a step of the shared match clock. A strike sent with 251 ends at step 251,
    // however late the message arrives.
    unit->RemoteAttackMoxtar(attack.EndAttackFrame, checked::Vector(attack.Position), checked::Vector(attack.Angle));
  }
}

// Comes back to the jumper too, who does not wait for it.
void OnWarp(InGameManager& match, const RoomMessage& message) {
  const auto jump = message.Body<JumpSkillMessageBody>();
  Require(jump.PointerScale >= 0 && jump.PointerScale < MAX_POINTER_SCALE, "impossible landing mark");
  // The jumper has already moved, so the echo only sets a flag. On the other clients the jump is
  // carried out in full.
  if (jump.JumperSenderId == match.myUnit->senderId) {
    LocalUnit(match).isCallbackJump = true;
  } else if (const auto unit = RemoteUnit(match, jump.JumperSenderId)) {
    unit->ExecActiveSkillRemote(jump.IsStunning ? GrowthType::randomWarpUfo : GrowthType::nearWarp,
                                checked::Vector(jump.Position), 0, jump.PointerScale);
  }
}

// ---- Growth and buffs

void OnLevelUp(InGameManager& match, const RoomMessage& message) {
  const auto growth = message.Body<LevelUpMessageBody>();
  const GrowthType kind = checked::Growth(growth.GrowthType);
  // Normal growth has no grade worth reading: it counts as low, and whatever number came with it
  // is not checked.
  const GrowthGrade grade = kind == GrowthType::normal ? GrowthGrade::low : checked::Grade(growth.GrowthGrade);
  if (const auto unit = RemoteHunter(match, growth.LevelUpperSenderId))
    unit->LevelUpMoxtar(checked::Level(growth.Level), kind, grade);
}

void OnPowerUp(InGameManager& match, const RoomMessage& message) {
  if (const auto unit = RemoteUnit(match, message.Sender())) unit->ActiveBuffEffect(colors::CLEAR, 0);
}

void OnEndPowerUp(InGameManager& match, const RoomMessage& message) {
  if (const auto unit = RemoteUnit(match, message.Sender())) unit->InactiveBuffEffect();
}

void OnItemBuff(InGameManager& match, const RoomMessage& message) {
  const auto buff = message.Body<ItemBuffMessageBody>();
  const ItemBuffType kind = checked::ItemBuff(buff.ItemBuffType);
  // The local player's unit receives the buff through its own controller, a remote one just has it
  // activated, and an unknown target is passed over.
  if (buff.TargetSenderId == match.myUnit->senderId) {
    LocalUnit(match).ReceiveSecretItemBuff(kind);
  } else if (const auto unit = RemoteUnit(match, buff.TargetSenderId)) {
    unit->ActiveSecretItemBuff(kind);
  }
}

void OnEndItemBuff(InGameManager& match, const RoomMessage& message) {
  if (const auto unit = RemoteUnit(match, message.Body<std::string>())) unit->EndBuffOrDebuff();
}

// Each client applies it to the hunters that it moves.
void OnItemBuffMoxtars(InGameManager& match, const RoomMessage& message) {
  if (!message.HasBody()) return;
  const ItemBuffType kind = checked::ItemBuff(message.Body<int>());
  // A buff of the same kind that is already running is left alone, not started afresh. The
  // survivor's client skips its own unit altogether.
  if (!match.isEscaper && LocalUnit(match).currentSecretItemBuffType != kind)
    LocalUnit(match).ActiveSecretItemBuff(kind);
  // From here on it concerns computer hunters, and only the client that commands them may go on.
  // Otherwise several clients would apply the buff to the same unit.
  if (!match.isEnemyAICommander) return;
  for (const Seat& seat : match.playerDatas.Values()) {
    // Copies sit among the seats too, but are left out of this buff.
    if (seat->isAI && seat->isMoxtar && !seat.IsCopy()) seat->enemyCubeController->ActiveSecretItemBuff(kind);
  }
}

void OnPersistenceBuff(InGameManager& match, const RoomMessage& message) {
  const auto buff = message.Body<PersistenceBuffMessageBody>();
  // The target can be this client's own player, hence AnyUnit.
  if (const auto unit = AnyUnit(match, buff.TargetSenderId))
    unit->ActivePersistenceBuff(checked::PersistenceBuff(buff.PersistenceBuffType));
}

void OnEndPersistenceBuff(InGameManager& match, const RoomMessage& message) {
  const auto buff = message.Body<PersistenceBuffMessageBody>();
  if (const auto unit = AnyUnit(match, buff.TargetSenderId)) {
    unit->EndPersistenceBuff(checked::PersistenceBuff(buff.PersistenceBuffType), /*isRemote=*/true);
  }
}

// Can rely on humanUnit, which ApplyUnitEvent has checked before calling any handler.
void OnReviving(InGameManager& match, const RoomMessage&) { match.humanUnit.Unit()->Reviving(/*isRemote=*/true); }

// ---- Disguises and copies

void OnChangeObject(InGameManager& match, const RoomMessage& message) {
  const auto change = message.Body<ChangeObjectMessageBody>();
  // The id is used as an index into this list, so it is checked before any unit acts on it.
  Require(HasIndex(match.gameStageController->changeObjectsAll, change.ChangeObjectId), "unknown disguise");
  if (const auto unit = RemoteUnit(match, change.ChangePlayerSenderId)) {
    unit->ExecActiveSkillRemote(GrowthType::changeObject, {}, change.ChangeObjectId, 1);
  }
}

void OnChangeObjectEnemyMoxtar(InGameManager& match, const RoomMessage& message) {
  const auto change = message.Body<ChangeObjectEnemyMoxtarMessageBody>();
  const auto imitated = text::ParseInt(change.ChangeObjectPlayerSenderId);  // a copy's id is no number
  const auto unit = RemoteUnit(match, change.ChangePlayerSenderId);
  // An unknown unit or the id of a copy is no error; the disguise is simply not shown.
  if (!unit || !imitated) return;
  // Looks up the parsed number turned back into text, so that the very value handed on below is
  // known to have a seat.
  Require(static_cast<bool>(AnyUnit(match, std::to_string(*imitated))), "there is nobody to imitate");
  unit->ExecActiveSkillRemote(GrowthType::changeObjectEnemyMoxtar, {}, *imitated, 1);
}

void OnSpawnAI(InGameManager& match, const RoomMessage& message) {
  const auto spawn = message.Body<SpawnAIMessageBody>();
  if (!match.FindSeat(spawn.CommanderSenderId)) return;
  // Values are checked while the order is built, before anything is changed. A refused message
  // therefore costs this client none of its copies.
  const CopyOrder order{message.Sender(),
                        checked::Vector(spawn.Position),
                        checked::MoxtarId(spawn.SpawnMoxtarId),
                        checked::SurvivorId(spawn.SpawnSurvivorId),
                        spawn.IsMoxtar,
                        checked::Level(spawn.DefaultLevel)};
  Require(!match.FindSeat(spawn.AISenderId), "the copy's seat is taken");

  // Makes room for the newcomer. At the limit, this client gives up the first of its own copies,
  // which gets the down buff just before it is removed.
  if (const auto own = match.OwnCopies(); Count(own) >= Define::MAX_SPAWN_AI_COUNT_ALL) {
    own.front()->enemyCubeController->ActiveSecretItemBuff(ItemBuffType::down);
    match.RemoveSpawnedAI(own.front()->senderId);
  }
  // Shows the skill on the commander if it is a remote unit. The copy itself is made either way.
  if (const auto spawner = RemoteUnit(match, spawn.CommanderSenderId))
    spawner->ExecActiveSkillRemote(GrowthType::spawnAICopy, {}, 0, 1);
  match.SpawnAIRemote(order, spawn.AISenderId, "");
}

// ---- The stage

void OnRemoveItem(InGameManager& match, const RoomMessage& message) { match.RemoveItem(message.Body<int>()); }

// An unknown kind is not refused: it must take its id, as it did on the sender's side.
void OnSetTrap(InGameManager& match, const RoomMessage& message) {
  const auto trap = message.Body<SetTrapMessageBody>();
  // The sender gives no id with the trap, so SetTrap has to run for each message, in the order of
  // arrival, if later removals are to hit the right one.
  match.SetTrap(static_cast<TrapType>(trap.TrapType), checked::Vector(trap.Position), trap.IsMoxtar);
}

void OnRemoveTrap(InGameManager& match, const RoomMessage& message) {
  const auto hit = message.Body<RemoveTrapMessageBody>();
  match.RemoveTrap(hit.TrapId, match.FindSeat(hit.hitPlayerSenderId), /*isHomingEffect=*/true);
}

void OnSpawnEffectObject(InGameManager& match, const RoomMessage& message) {
  const auto object = message.Body<SpawnEffectObjectMessageBody>();
  const GrowthType kind = checked::Growth(object.ActiveSkillType);
  match.SetEffectObjectRemote(kind, checked::Vector(object.Position), checked::Vector(object.Angle));
  // For these two kinds the object is placed, but the maker's unit is not told to begin creating.
  if (IsAnyOf(kind, GrowthType::spawnWallOnTrap, GrowthType::spawnWallSGOnTrap)) return;
  if (const auto maker = RemoteUnit(match, message.Sender())) maker->RemoteCreateObjStart();
}

// Another client's survivor freed one. The last one is announced by "technical_finish" instead, and a survivor of
// this client's own frees its treasures here: the result pays for each one freed.
void OnGetTreasure(InGameManager& match, const RoomMessage& message) {
  const int treasureId = message.Body<GetTreasureMessageBody>().TreasureId;
  // With five treasures, ids 0 to 4 pass.
  Require(treasureId >= 0 && treasureId < match.gameStageController->GetTreasureCount(), "unknown treasure");
  Require(!match.isEscaper, "the survivor is this client's own");
  const std::vector<int> standing = match.gameStageController->GetNonReleaseTreasureIds();
  // Compares the whole list with one that holds just this id. With 1 and 3 standing, 3 may be
  // freed; with only 3 left, it is refused.
  Require(standing != std::vector<int>{treasureId}, "the last treasure is freed only by the finish");
  match.ReleaseTreasureHumanRemote(treasureId);
  InGameUIManager::Instance()->ChangeTreasureIcon(treasureId);
}

void OnTechnicalFinish(InGameManager& match, const RoomMessage& message) {
  // A finish that comes while the survivor's clock is not running is ignored, not refused, and its
  // body is not even read.
  if (match.IsStartGameEscaper()) match.RemoteTechnicalFinish(message.Body<int>());
}

void OnStamp(InGameManager& match, const RoomMessage& message) {
  const int stampId = message.Body<int>();
  // The highest stamp is itself allowed.
  Require(stampId >= 0 && stampId <= static_cast<int>(Define::StampImageType::greeting_5), "unknown stamp");
  if (message.IsOwn() || !match.FindSeat(message.Sender())) return;
  // The survivor's client shows no stamp, yet its computer units still react to it below.
  if (!match.isEscaper) InGameUIManager::Instance()->PopUpStamp(message.Sender(), stampId, false);
  match.ChangeTargetPositionAI(stampId);
}

}  // namespace

void ApplyUnitEvent(InGameManager& match, const RoomMessage& message) {
  // Built once, on the first call. The keys may be views because they point at string literals,
  // which live as long as the program.
  static const std::map<std::string_view, void (*)(InGameManager&, const RoomMessage&)> HANDLERS = {
      {"move", OnMove},
      {"move_ai", OnMoveAI},
      {"attack_moxtar", OnAttack},
      {"warp", OnWarp},
      {"level_up", OnLevelUp},
      {"power_up", OnPowerUp},
      {"end_power_up", OnEndPowerUp},
      {"item_buff", OnItemBuff},
      {"end_item_buff", OnEndItemBuff},
      {"item_buff_moxtars", OnItemBuffMoxtars},
      {"persistence_buff", OnPersistenceBuff},
      {"end_persistence_buff", OnEndPersistenceBuff},
      {"reviving", OnReviving},
      {"change_object", OnChangeObject},
      {"change_object_enemy_moxtar", OnChangeObjectEnemyMoxtar},
      {"spawn_ai", OnSpawnAI},
      {"remove_item", OnRemoveItem},
      {"set_trap", OnSetTrap},
      {"remove_trap", OnRemoveTrap},
      {"spawn_effect_obj", OnSpawnEffectObject},
      {"get_treasure", OnGetTreasure},
      {"technical_finish", OnTechnicalFinish},
      {"message", OnStamp},
  };
  const auto handler = HANDLERS.find(message.Event());
  // Comes before the check on the units, so that an event without a handler here is passed over
  // quietly even while no match is set up.
  if (handler == HANDLERS.end()) return;
  Require(static_cast<bool>(match.humanUnit), "the units are not set up yet");
  handler->second(match, message);
}

}  // namespace qb

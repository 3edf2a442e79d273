// Everything that travels between the client and the room server.
//
// A record goes on the wire as an array of its fields, without names, so the order in each `Fields` is the format.
// Kinds travel as plain ints: a peer can send any number, and the handlers check it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/math.h"

namespace qb::MessagePackObjects {

using Bytes = std::vector<uint8_t>;

// The envelope of every message.
struct CommonMessageBody {
  std::string SenderId;
  std::string Event;
  std::optional<Bytes> Paramator;  // the body, encoded by itself
  std::optional<std::string> RoomId;

  static auto Fields(auto& r) { return std::tie(r.SenderId, r.Event, r.Paramator, r.RoomId); }
};

// Entering a room ------------------------------------------------------------------------------------------------

// What every entry says about the player, and proposes for the match.
struct RoomEntry {
  std::string UserName;
  int MoxtarDataId = 0;
  int SurvivorDataId = 0;
  int SurvivorSkinOrderId = 0;
  std::vector<int> AiMoxtarIds;
  std::vector<int> AiNameIds;
  int StageId = 0;
  int BreakableObjectId = 0;
  int OrderId = 0;  // sent as 0; the server fills it in for the other members
  int RankId = 0;
  int RankSection = 0;
  int TensionLevel = 0;
  std::string TitleName;  // "first title,joint word,second title"; a title is an id or a custom text
  int AiSurvivorId = 0;
  int EquipGearSlotId = 0;
  int FakeMoxtarDataId = 0;  // the hunter that the others are shown; 0 for the real one
  std::string Guid;
};

struct JoinMessageBody : RoomEntry {
  bool IsCandidacySurvivor = false;

  static auto Fields(auto& r) {
    return std::tie(r.UserName, r.MoxtarDataId, r.SurvivorDataId, r.SurvivorSkinOrderId, r.AiMoxtarIds, r.AiNameIds,
                    r.StageId, r.BreakableObjectId, r.OrderId, r.RankId, r.RankSection, r.TensionLevel, r.TitleName,
                    r.IsCandidacySurvivor, r.AiSurvivorId, r.EquipGearSlotId, r.FakeMoxtarDataId, r.Guid);
  }
};

// Creates or joins a team room or a custom room.
struct JoinTeamRoomMessageBody : RoomEntry {
  std::string RoomPass;

  static auto Fields(auto& r) {
    return std::tie(r.UserName, r.MoxtarDataId, r.SurvivorDataId, r.SurvivorSkinOrderId, r.AiMoxtarIds, r.AiNameIds,
                    r.StageId, r.BreakableObjectId, r.OrderId, r.RoomPass, r.RankId, r.RankSection, r.TensionLevel,
                    r.TitleName, r.AiSurvivorId, r.EquipGearSlotId, r.FakeMoxtarDataId, r.Guid);
  }
};

// The protocol knows this shorter entry, but this client never sends or reads it.
struct CreateTeamRoomMessageBody : RoomEntry {
  static auto Fields(auto& r) {
    return std::tie(r.UserName, r.MoxtarDataId, r.AiMoxtarIds, r.StageId, r.BreakableObjectId, r.RankId, r.TensionLevel,
                    r.TitleName, r.AiSurvivorId, r.EquipGearSlotId, r.FakeMoxtarDataId, r.Guid);
  }
};

// The state of a room --------------------------------------------------------------------------------------------

// One member.
struct PlayerDataSimple {
  std::string senderId;
  std::string userName;
  int moxtarDataId = 0;
  int equipGearSlotId = 0;
  int survivorDataId = 0;
  int survivorSkinOrderId = 0;
  int orderId = 0;
  int rank = 0;
  int rankSection = 0;
  std::string titleName;
  std::string roomPass;
  bool isRoomMaster = false;
  int tensionLevel = 0;
  int fakeMoxtarDataId = 0;
  std::string guid;

  static auto Fields(auto& r) {
    return std::tie(r.senderId, r.userName, r.moxtarDataId, r.equipGearSlotId, r.survivorDataId, r.survivorSkinOrderId,
                    r.orderId, r.rank, r.rankSection, r.titleName, r.roomPass, r.isRoomMaster, r.tensionLevel,
                    r.fakeMoxtarDataId, r.guid);
  }
};

// The roster that answers an entry.
struct GetOtherMembersMessageBody {
  std::vector<PlayerDataSimple> OtherPlayerDatas;
  int StageId = 0;
  int BreakableObjectId = 0;
  int OrderId = 0;  // the receiver's own
  std::string RoomId;

  static auto Fields(auto& r) {
    return std::tie(r.OtherPlayerDatas, r.StageId, r.BreakableObjectId, r.OrderId, r.RoomId);
  }
};

struct StartGameMatchingMessageBody {
  std::string HumanSenderId;
  std::vector<int> AiMoxtarIds;
  std::vector<int> AiNameIds;
  int HumanStartPositionId = 0;
  int AiSurvivorId = 0;

  static auto Fields(auto& r) {
    return std::tie(r.HumanSenderId, r.AiMoxtarIds, r.AiNameIds, r.HumanStartPositionId, r.AiSurvivorId);
  }
};

// A custom room's settings, as its master sends them.
struct StartCustomGameMessageBody {
  int StageId = 0;
  int HumanPlayerSenderId = 0;  // 0 lets the server choose
  bool UsableItem = false;
  int Timer = 0;  // seconds; 0 for the usual length
  bool UsableTreasure = false;
  bool UseNpc = false;

  static auto Fields(auto& r) {
    return std::tie(r.StageId, r.HumanPlayerSenderId, r.UsableItem, r.Timer, r.UsableTreasure, r.UseNpc);
  }
};

// The same settings, as the server hands them out.
struct SyncCustomGameMessageBody {
  int StageId = 0;
  std::string HumanPlayerSenderId;
  bool UsableItem = false;
  int Timer = 0;
  bool UsableTreasure = false;
  bool UseNpc = false;
  int HumanStartPositionId = 0;

  static auto Fields(auto& r) {
    return std::tie(r.StageId, r.HumanPlayerSenderId, r.UsableItem, r.Timer, r.UsableTreasure, r.UseNpc,
                    r.HumanStartPositionId);
  }
};

// What happens in a match. Angles are Euler angles in degrees. ---------------------------------------------------

struct MoveMessageBody {
  Vec3 Position;
  Vec3 Angle;

  static auto Fields(auto& r) { return std::tie(r.Position, r.Angle); }
};

struct MoveAIMessageBody {
  std::string MoverSenderId;
  Vec3 Position;
  Vec3 Angle;

  static auto Fields(auto& r) { return std::tie(r.MoverSenderId, r.Position, r.Angle); }
};

struct MoxtarAttackMessageBody {
  std::string AttackerSenderId;
  Vec3 Position;
  Vec3 Angle;
  int EndAttackFrame = 0;  // on the shared step counter

  static auto Fields(auto& r) { return std::tie(r.AttackerSenderId, r.Position, r.Angle, r.EndAttackFrame); }
};

struct ItemBuffMessageBody {
  std::string TargetSenderId;
  int ItemBuffType = 0;

  static auto Fields(auto& r) { return std::tie(r.TargetSenderId, r.ItemBuffType); }
};

struct PersistenceBuffMessageBody {
  std::string TargetSenderId;
  int PersistenceBuffType = 0;

  static auto Fields(auto& r) { return std::tie(r.TargetSenderId, r.PersistenceBuffType); }
};

struct ChangeObjectMessageBody {
  std::string ChangePlayerSenderId;
  int ChangeObjectId = 0;  // an index into the stage's disguises

  static auto Fields(auto& r) { return std::tie(r.ChangePlayerSenderId, r.ChangeObjectId); }
};

struct ChangeObjectEnemyMoxtarMessageBody {
  std::string ChangePlayerSenderId;
  std::string ChangeObjectPlayerSenderId;  // whose look is taken

  static auto Fields(auto& r) { return std::tie(r.ChangePlayerSenderId, r.ChangeObjectPlayerSenderId); }
};

struct LevelUpMessageBody {
  std::string LevelUpperSenderId;
  int Level = 0;
  int GrowthType = 0;
  int GrowthGrade = 0;

  static auto Fields(auto& r) { return std::tie(r.LevelUpperSenderId, r.Level, r.GrowthType, r.GrowthGrade); }
};

struct SetTrapMessageBody {
  Vec3 Position;
  int TrapType = 0;
  bool IsMoxtar = false;  // set by a hunter

  static auto Fields(auto& r) { return std::tie(r.Position, r.TrapType, r.IsMoxtar); }
};

struct RemoveTrapMessageBody {
  int TrapId = 0;
  std::string hitPlayerSenderId;

  static auto Fields(auto& r) { return std::tie(r.TrapId, r.hitPlayerSenderId); }
};

struct SpawnAIMessageBody {
  std::string CommanderSenderId;
  std::string AISenderId;
  Vec3 Position;
  int SpawnMoxtarId = 0;
  int SpawnSurvivorId = 0;
  bool IsMoxtar = false;
  int DefaultLevel = 0;

  static auto Fields(auto& r) {
    return std::tie(r.CommanderSenderId, r.AISenderId, r.Position, r.SpawnMoxtarId, r.SpawnSurvivorId, r.IsMoxtar,
                    r.DefaultLevel);
  }
};

struct SpawnEffectObjectMessageBody {
  int ActiveSkillType = 0;
  Vec3 Position;
  Vec3 Angle;

  static auto Fields(auto& r) { return std::tie(r.ActiveSkillType, r.Position, r.Angle); }
};

struct JumpSkillMessageBody {
  std::string JumperSenderId;
  Vec3 Position;  // where it lands
  bool IsStunning = false;
  float PointerScale = 0;

  static auto Fields(auto& r) { return std::tie(r.JumperSenderId, r.Position, r.IsStunning, r.PointerScale); }
};

struct GetTreasureMessageBody {
  int TreasureId = 0;
  bool IsTechnicalFinish = false;

  static auto Fields(auto& r) { return std::tie(r.TreasureId, r.IsTechnicalFinish); }
};

struct EndGameMessageBody {
  std::string GetterSenderId;  // the hunter who caught the survivor

  static auto Fields(auto& r) { return std::tie(r.GetterSenderId); }
};

}  // namespace qb::MessagePackObjects

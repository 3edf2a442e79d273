#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/world/component.h"
#include "game/core/data/kinds.h"
#include "game/core/define_enums.h"
#include "game/net/wire/records.h"

namespace qb {

class MatchingInfoPanelManager;
class RoomLink;
class RoomMessage;
class TrapController;
struct CopyOrder;
struct RoomStatus;

// The match scene's one connection to the room server: it enters a room, sends what happens here, applies what happens
// elsewhere, and falls back to an offline match when there is no room to be had.
//
// Every send is silent while the connection is not open, so an offline match runs the same code as an online one.
// Received messages are applied on the main thread, once each physics step.
class RoomSocketController : public Component {
 public:
  using Bytes = MessagePackObjects::Bytes;

  // Whom the server passes a message on to.
  enum class SendTarget : uint8_t { allPlayer, otherPlayer, moxtarPlayer, humanPlayer };

  RoomSocketController();
  ~RoomSocketController() override;

  Ref<MatchingInfoPanelManager> matchingInfoPanelManager;  // wired by the scene

  // ---- State that the match and the units read

  bool IsOpened() const;

  std::string senderId;  // names this client in the room; a signed 32-bit number
  std::string roomId;
  int frameCounter = 0;             // physics steps of the match, in step with the other clients
  bool isStartGameEscaper = false;  // the clock runs and the survivor may act
  bool isStartGameTracker = false;  // the hunters may act
  void StopBothSides() { isStartGameEscaper = isStartGameTracker = false; }

  // ---- Entering a room (room_entry.cpp)

  void JoinRoom();
  void JoinRoomOffline();
  void CreateTeamRoom(const std::string& roomPass);
  void JoinTeamRoom(const std::string& roomPass);
  void CreateCustomRoom(const std::string& roomPass);
  void JoinCustomRoom(const std::string& roomPass);

  // ---- Leaving it (room_connection.cpp)

  // Abandons the connection, or the attempt at one: nothing more is sent, and no late answer is heard.
  void CloseConnection();
  // Closes; after an interruption, also shows the time-out pop-up that leads home.
  void ReturnTop(bool isInterruption);
  void InterruptionGame();
  void StartGameEndDisconnectTimer(Action act);
  void OpendStore(bool isAds);

  // ---- Starting and ending the match (room_start.cpp)

  // A team room's start button: opens the room to anyone, or starts at once when offline.
  void ForceStartGame();
  // Closes, and carries out locally whatever is left of the match's start, unless a pop-up leads home already.
  void ContinueOffline();
  // This client saw the catch: ends the match here and tells the room.
  void EndGame(const std::string& getterSenderId);

  // ---- Telling the room (room_sends.cpp). Angles are Euler angles in degrees.

  void Message(int stampId);
  void SendMyUnitWorldPosition(Vec3 unitPosition, Vec3 unitEulerAngle);
  void SendAIUnitWorldPosition(const std::string& aiSenderId, Vec3 unitPosition, Vec3 unitEulerAngle);
  void SendAttackMoxtar(Vec3 startAttackPosition, Vec3 startAttackRotate, const std::string& AttackerSenderId);
  void SendWarpPosition(Vec3 warpPosition, const std::string& userSenderId, float pointerScale, bool isStunning);
  void SendLevelUp(int level, const std::string& levelUpperSenderId, GrowthType growthType, GrowthGrade growthGrade);
  void SendReviving();
  void SendPowerUp();
  void SendEndPowerUp();
  void SendGiveStun(const std::string& targetSenderId);

  void SendItemBuffType(ItemBuffType itemBuffType, const std::string& targetSenderId);
  void SendEndItemBuffType(const std::string& targetSenderId);
  void SendItemBuffTypeMoxtars(ItemBuffType itemBuffType);
  void SendPersistenceBuffType(Define::PersistenceBuffType persistenceBuffType, const std::string& targetSenderId);
  void SendEndPersistenceBuffType(Define::PersistenceBuffType persistenceBuffType, const std::string& targetSenderId);
  void SendChangeCharacterObject(const std::string& changePlayerSenderId, int changeObjectId);
  void SendChangeEnemyMoxtar(const std::string& changePlayerSenderId, const std::string& changeObjectPlayerSenderId);

  void SendGetItem(int itemId);
  void SendSetTrap(TrapType trapType, Vec3 trapSetPosition, bool isMoxtar);
  void SendRemoveTrap(const TrapController& trapController, const std::string& hitPlayerSenderId);
  void SendSpawnAI(const CopyOrder& order, const std::string& aiSenderId);
  void SendSpawnEffectObject(GrowthType activeSkillType, Vec3 spawnPosition, Vec3 spawnAngle);
  void SendGetTreasure(int treasureId, bool isTechnicalFinish);

  void StartCustomGame(const MessagePackObjects::StartCustomGameMessageBody& roomSetting);
  void SendReadyGameStart();
  void SendEndGame(const std::string& getterSenderId);
  void SendTechnicalFinish(int rarity);

  // ---- Hearing from it (room_dispatch.cpp)

  // Applies frames in order. A bad one is logged and dropped; the others still count.
  void OnBinaryMessage(const std::vector<Bytes>& messages);

 protected:
  void OnCreate() override;
  void OnStep() override;
  void OnFrame() override;
  void OnQuit() override { CloseConnection(); }

 private:
  using Roster = MessagePackObjects::GetOtherMembersMessageBody;
  using ReplyHandler = std::function<void(const std::string&)>;

  // The first message to a room.
  struct Entry {
    std::string eventName;
    Bytes paramator;

    bool IsRandomMatch() const { return eventName == "join"; }
  };

  // room_entry.cpp
  MessagePackObjects::RoomEntry PrepareEntry(const std::string& iconRoomPass);
  void ProposeMatch(MessagePackObjects::RoomEntry& record);
  void EnterTeamRoom(const char* eventName, const std::string& roomPass);
  void EnterCustomRoom(const char* eventName, const std::string& roomPass);
  void EnterRandomMatch();
  void StartForceOfflineTimer();
  void StartDeadRealTimeServerTimer(Action act, bool isCheckLoadingPanel);
  void StopEntryTimers();

  // room_connection.cpp
  void Connect(const std::string& str, Bytes paramator);
  void OnStatus(const RoomStatus& status);
  void ConnectToHost(const RoomStatus& status);
  void RegisterRoomHost(const std::string& host);
  ReplyHandler ForThisAttempt(ReplyHandler handler) const;
  void ConnectWS(const std::string& host);
  void WatchConnection();
  void LeaveWithPopUp(std::string_view textKey, Action act = {});
  Bytes Frame(std::string_view eventName, std::optional<Bytes> paramator, bool isServerCommand,
              SendTarget sendTarget) const;
  void Send(std::string_view eventName, std::optional<Bytes> paramator, bool isServerCommand, SendTarget sendTarget);

  // room_sends.cpp
  void Relay(std::string_view eventName, std::optional<Bytes> body = {});
  void Command(std::string_view eventName, std::optional<Bytes> body = {});

  // room_start.cpp
  void StartSingleMatch();
  void FillSeatsLocally();
  void OnStartGameMatching(const RoomMessage& message);
  void OnSyncCustomGameSetting(const RoomMessage& message);
  void OnReadyGameStart(const RoomMessage& message);
  void PlaceSurvivorAndGetReady(int humanStartPositionId);
  void AdvanceStart();
  void OnEndGame(const RoomMessage& message);

  // room_members.cpp
  void OnRoster(const RoomMessage& message);
  void OnCustomRoster(const RoomMessage& message);
  bool AcceptRoster(Roster& roster, bool isOwnRoom);
  void SeatRoster(const Roster& roster);
  void OnEntryAnswered(const RoomMessage& message);
  void OnJoin(const RoomMessage& message);
  void OnDisconnected(const RoomMessage& message);
  void OnSelectCommander(const RoomMessage& message);

  // room_dispatch.cpp
  void Dispatch(const RoomMessage& message);
  void OnFailRoomJoin(const RoomMessage& message);
  void OnRemoveTeamRoom(const RoomMessage& message);

  std::unique_ptr<RoomLink> link;
  Entry entry;
  int attempt = 0;  // counts closes, so that an answer to an abandoned attempt can tell

  bool isForceOffline = false;
  bool startSingleMatchingFlag = false;  // an offline match is to start on the next frame
  RoutineHandle forceOfflineTimer;
  RoutineHandle checkRealTimeServerTimeOutTimer;
  RoutineHandle gameEndOfflineTimer;

  std::optional<Roster> pendingRoster;  // its seats are made when its stage has loaded
  Action waitLoadStageCompleteAction;   // the room's start, held back until then
  bool hasRoomDealtRoles = false;
  bool isAwaitingStart = false;  // the survivor is placed
  bool mayStart = false;         // the room said so, or this client has gone on without it
  bool isLeaving = false;        // a pop-up leads home, and no match may start behind it
};

}  // namespace qb

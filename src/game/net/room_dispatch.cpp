// Which handler a received message goes to.
#include <map>

#include "engine/base/guard.h"
#include "engine/base/log.h"
#include "game/match/in_game_manager.h"
#include "game/match/replay/replay_manager.h"
#include "game/net/room_message.h"
#include "game/net/room_socket_controller.h"
#include "game/net/unit_events.h"
#include "game/panels/waiting/matching_info_panel_manager.h"

namespace qb {
namespace {

using Room = RoomSocketController;

// A full roster takes under 2 KiB. Without a limit, a peer's name or list could swell to gigabytes once decoded.
constexpr size_t MAX_FRAME_BYTES = size_t{64} * 1024;

// A time from the room can lie neither before the count began nor beyond its end, `limit` seconds.
float SecondsIn(const RoomMessage& message, float limit) {
  // Throws before the caller has stored anything. With a limit of 180, the values 0 and 180 pass,
  // while -1 and 181 are dropped.
  const int seconds = message.Body<int>();
  Require(seconds >= 0, "a time is negative");
  Require(static_cast<float>(seconds) <= limit, "a time lies beyond the end of its count");
  return static_cast<float>(seconds);
}

void OnSelectRoomMaster(Room& room, const RoomMessage& message) {
  room.matchingInfoPanelManager->SelectedRoomMaster(message.Body<std::string>());
}

void OnOpenTeamRoom(Room& room, const RoomMessage&) { room.matchingInfoPanelManager->OpenRoom(); }

void OnSyncRoomTimer(Room& room, const RoomMessage& message) {
  // The checked time must be in place before OnSyncTimer is called, as that call is not given it.
  room.matchingInfoPanelManager->countTime = SecondsIn(message, room.matchingInfoPanelManager->RoomOpenTime());
  room.matchingInfoPanelManager->OnSyncTimer();
}

void OnSyncTimer(Room&, const RoomMessage& message) {
  InGameManager& match = *InGameManager::Instance();
  match.SyncTimer(SecondsIn(message, match.gameTime));
}

void OnTimeUp(Room& room, const RoomMessage&) {
  // Ignored until the escaper's start, so an early message cannot end a match that has not begun.
  if (!room.isStartGameEscaper) return;
  // The recording is closed before the match is told that its time is up.
  Replay::ReplayManager::Instance()->StopRecode();
  InGameManager::Instance()->TimeUp();
}

}  // namespace

// Handles one step's batch in order of arrival. Each frame has its own Guard, so one that fails
// does not cost the frames behind it.
void RoomSocketController::OnBinaryMessage(const std::vector<Bytes>& messages) {
  const int receivedIn = attempt;
  for (const Bytes& frame : messages) {
    // If the second of five frames leads to CloseConnection, the last three belong to a room
    // already left and are skipped.
    if (attempt != receivedIn) return;  // a handler closed the connection
    // Measured before decoding, since decoding is the step that could allocate far more than the
    // frame's own size.
    if (frame.size() > MAX_FRAME_BYTES) {
      Log::Warning("Dropped a frame of {} bytes from the room", frame.size());
      continue;
    }
    Guard([&] {
      // Stands outside the inner try, whose warning needs the name of a decoded event. A frame
      // that does not decode goes straight to Guard, as does any exception other than BadMessage.
      const RoomMessage message(wire::Decode<MessagePackObjects::CommonMessageBody>(frame), senderId);
      try {
        Dispatch(message);
      } catch (const BadMessage& fault) {
        Log::Warning("Dropped \"{}\" from the room: {}", message.Event(), fault.what());
      }
    });
  }
}

void RoomSocketController::Dispatch(const RoomMessage& message) {
  // Built once, at the first message. "create" has an empty handler so that it does not fall
  // through to the unit events, and the three kinds of join share OnJoin, which tells them apart
  // by the event's name.
  static const std::map<std::string_view, std::function<void(Room&, const RoomMessage&)>> HANDLERS = {
      {"create", [](Room&, const RoomMessage&) {}},
      {"get_joined_other_players", &Room::OnRoster},
      {"get_joined_other_players_in_custom_game", &Room::OnCustomRoster},
      {"fail_room_join", &Room::OnFailRoomJoin},
      {"join", &Room::OnJoin},
      {"join_team", &Room::OnJoin},
      {"join_custom_room", &Room::OnJoin},
      {"disconnected", &Room::OnDisconnected},
      {"select_commander", &Room::OnSelectCommander},
      {"select_room_master", OnSelectRoomMaster},
      {"open_team_room", OnOpenTeamRoom},
      {"remove_team_room", &Room::OnRemoveTeamRoom},
      {"sync_room_timer", OnSyncRoomTimer},
      {"start_game_matching", &Room::OnStartGameMatching},
      {"sync_custom_game_setting", &Room::OnSyncCustomGameSetting},
      {"ready_game_start", &Room::OnReadyGameStart},
      {"sync_timer", OnSyncTimer},
      {"time_up", OnTimeUp},
      {"end_game", &Room::OnEndGame},
  };
  const auto handler = HANDLERS.find(message.Event());
  // Any name that is not in the table is taken for a unit event.
  handler != HANDLERS.end() ? handler->second(*this, message) : ApplyUnitEvent(*InGameManager::Instance(), message);
}

void RoomSocketController::OnFailRoomJoin(const RoomMessage&) {
  // A refusal makes sense only while entering. Once the roles are dealt it is dropped, so it
  // cannot throw the player out of a match.
  Require(!hasRoomDealtRoles, "the roles are dealt already");
  LeaveWithPopUp("FAIL_JOIN_ROOM_POPUP");
}

void RoomSocketController::OnRemoveTeamRoom(const RoomMessage&) {
  // As with a failed join, a room cannot be taken away after the roles are dealt.
  Require(!hasRoomDealtRoles, "the roles are dealt already");
  matchingInfoPanelManager->RemoveRoom();
}

}  // namespace qb

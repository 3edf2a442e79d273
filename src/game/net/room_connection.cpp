// From the status page to an open socket, and the ways a connection ends.
#include "engine/base/guard.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/platform/cipher.h"
#include "engine/platform/http.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "game/core/common_panel_manager.h"
#include "game/core/delay_action.h"
#include "game/core/endpoints.h"
#include "game/core/settings.h"
#include "game/core/text/localize.h"
#include "game/match/in_game_manager.h"
#include "game/net/room_link.h"
#include "game/net/room_socket_controller.h"
#include "game/net/room_status.h"
#include "game/net/wire/codec.h"
#include "game/profile/player_data_manager.h"

namespace qb {
namespace {

// Read afresh at each use, so the status page and the default host both follow the profile's flag
// as it stands at that moment.
bool IsServerDebugMode() { return PlayerDataManager::Instance()->isServerDebugMode; }
std::string DefaultHost() { return IsServerDebugMode() ? Define::WS_IP_DEFAULT_DEBUG() : Define::WS_IP_DEFAULT(); }
bool IsNormalMatch() { return InGameManager::Instance()->matchingMode == Define::MatchingMode::Normal; }

}  // namespace

RoomSocketController::RoomSocketController() = default;
RoomSocketController::~RoomSocketController() = default;

void RoomSocketController::OnCreate() {
  // The hash of a fresh GUID, cut to 32 bits and written in decimal, so it may begin with a minus
  // sign. RoomMessage compares it with the sender of each message to tell the player's own echoes
  // from the others' messages.
  senderId = std::to_string(static_cast<int32_t>(std::hash<std::string>()(NewGuid())));
}

void RoomSocketController::OnStep() {
  // TakeReceived moves the whole batch out of the link first, so a handler may destroy the link
  // while the batch is still being walked.
  if (link) OnBinaryMessage(link->TakeReceived());
  if (isStartGameEscaper) ++frameCounter;
}

void RoomSocketController::OnFrame() {
  Guard([this] {
    // Comes first, so that AdvanceStart already meets a flag that a refused connection has set in
    // this frame.
    WatchConnection();
    AdvanceStart();
  });
}

bool RoomSocketController::IsOpened() const { return link && link->IsOpened(); }

// Ends the earlier attempt, then keeps the event name and body in `entry`, because the entry frame
// is built only once a host is known. Since CloseConnection also stops the entry timers, callers
// must start theirs after this call.
void RoomSocketController::Connect(const std::string& str, Bytes paramator) {
  Guard([&] {
    CloseConnection();
    entry = {str, std::move(paramator)};
    if (isForceOffline) Log::Error("The match is forced offline");
    // A build without a room server has no answer to wait for.
    startSingleMatchingFlag = isForceOffline || (entry.IsRandomMatch() && DefaultHost().empty());
    // No request goes out and no link is made, so the raised flag is all that this entry leaves
    // behind.
    if (startSingleMatchingFlag) return;

    const std::string statusPage = IsServerDebugMode() ? Define::HTTP_END_POINT_DEBUG() : Define::HTTP_END_POINT();
    const auto replied = [this](const std::string& reply) {
      OnStatus(RoomStatus::Read(reply, Settings::Current().version));
    };
    // A random match shows no pop-up here, as its force-offline timer is still running and will
    // raise the single-match flag.
    const auto failed = [this](const std::string& reason) {
      Log::Error("The room server's status page failed: {}", reason);
      if (!entry.IsRandomMatch()) LeaveWithPopUp("STOP_ROOM_MATCH_POPUP");
    };
    Http::Get(this, statusPage, ForThisAttempt(replied), ForThisAttempt(failed));
  });
}

// Turns the verdict into one of three outcomes: a single match through startSingleMatchingFlag, a
// pop-up that ends the attempt, or a connection to a host.
void RoomSocketController::OnStatus(const RoomStatus& status) {
  CommonPanelManager& common = *CommonPanelManager::Instance();
  switch (status.verdict) {
    case RoomStatus::Verdict::Unreadable: break;  // the entry's timer decides
    case RoomStatus::Verdict::Stopped:
      Log::Error("The room server is stopped");
      startSingleMatchingFlag = IsNormalMatch();
      if (startSingleMatchingFlag) break;
      common.teamRoomPass.clear();
      LeaveWithPopUp("STOP_ROOM_MATCH_POPUP");
      break;
    case RoomStatus::Verdict::ClientAhead:
      Log::Error("The room server is older than this client");
      startSingleMatchingFlag = entry.IsRandomMatch();
      if (!startSingleMatchingFlag) LeaveWithPopUp("STOP_ROOM_MATCH_POPUP");
      break;
    case RoomStatus::Verdict::ServerAhead:
      // Raises `attempt` and stops the entry timers, so that neither a late reply nor a timeout
      // acts while the store pop-up is open.
      CloseConnection();
      common.CloseLoadingPanel();
      common.OpenCommonPopUp(
          Localized("NEW_APP_VERSION_POPUP"), [self = Ref(this)](bool isAds) { self->OpendStore(isAds); }, nullptr,
          /*hiddenCancel=*/true);
      break;
    case RoomStatus::Verdict::Compatible: ConnectToHost(status); break;
  }
}

void RoomSocketController::ConnectToHost(const RoomStatus& status) {
  const CommonPanelManager& common = *CommonPanelManager::Instance();
  // A creator flag outweighs a join flag if both are set.
  const bool isCreator = common.isCreateTeamGame || common.isCreateCustomGame;
  if (!isCreator && (common.isJoinTeamGame || common.isJoinCustomGame)) {
    // A joiner takes the stored host instead of the status page's, since the room exists only
    // where its creator opened it. The check comes first because ConnectWS pastes the host into
    // the middle of a URL.
    if (IsPlainHost(common.roomHost)) ConnectWS(common.roomHost);
    return;
  }

  std::optional<std::string> host = status.endPoint;
  // Replaces the status page's end point, but only in a normal match. If no host results from
  // either source, nothing is opened.
  if (status.usesDefaultHost && IsNormalMatch()) host = DefaultHost();
  if (host) isCreator ? RegisterRoomHost(*host) : ConnectWS(*host);
}

// Tells the web API where the new room is, so that friends who have its pass can find it.
void RoomSocketController::RegisterRoomHost(const std::string& host) {
  CommonPanelManager& common = *CommonPanelManager::Instance();
  common.roomHost = host;
  // Reached only by a creator, so a room that is not a team room must be a custom one.
  const std::string& roomPass = common.isCreateTeamGame ? common.teamRoomPass : common.customRoomPass;
  const Json request = {{"roomId", roomPass}, {"host", host}};
  // `host` is captured by value, because the reply arrives after this call has returned and its
  // reference may be gone. The socket opens only on the exact reply "true", so the creator never
  // enters a room that was not registered.
  const auto replied = [this, host](const std::string& reply) {
    if (reply == "true") return ConnectWS(host);
    if (reply == "stopped") return LeaveWithPopUp("MAINTENANCE_ROOM_MATCH_POPUP");
    Log::Error("The room was not registered: {}", reply);
    LeaveWithPopUp("FAIL_CREATE_ROOM_POPUP");
  };
  const auto failed = [this](const std::string&) { LeaveWithPopUp("STOP_ROOM_MATCH_POPUP"); };
  Http::PostJson(this, Define::ROOM_MACHING_SERVER_HOST() + "setRoomHost", WriteJson(request), ForThisAttempt(replied),
                 ForThisAttempt(failed));
}

RoomSocketController::ReplyHandler RoomSocketController::ForThisAttempt(ReplyHandler handler) const {
  // Binds a reply to the attempt that asked for it. If the request went out while `attempt` was 3
  // and CloseConnection has since made it 4, the comparison fails and the reply is dropped, so an
  // abandoned entry cannot open a socket or a pop-up.
  return [this, handler, askedIn = attempt](const std::string& reply) {
    if (attempt == askedIn) handler(reply);
  };
}

void RoomSocketController::ConnectWS(const std::string& host) {
  // The frame takes a copy of the entry's body, so `entry` stays whole for the later checks of its
  // kind and for the log.
  link = std::make_unique<RoomLink>(Define::WS_END_POINT_PREFIX + host + Define::WS_END_POINT_SUFFIX(),
                                    Frame(entry.eventName, entry.paramator, true, SendTarget::otherPlayer));
}

void RoomSocketController::WatchConnection() {
  if (!link) return;
  // Only a random match can go on without the server. A refused team or custom room is left to the
  // timer that its entry started.
  if (link->WasRefused() && entry.IsRandomMatch()) startSingleMatchingFlag = true;
  if (!link->HasBroken()) return;
  Log::Error("disconnect:{}", entry.eventName);
  // A match that has its ending needs the room no more, and the player keeps its rewards.
  InGameManager::Instance()->isEndGame ? CloseConnection() : InterruptionGame();
}

RoomSocketController::Bytes RoomSocketController::Frame(std::string_view eventName, std::optional<Bytes> paramator,
                                                        bool isServerCommand, SendTarget sendTarget) const {
  // Two plain bytes lead the MessagePack body: 1 or 0 for a server command, then the target's
  // number. Received frames carry no such prefix, as OnBinaryMessage decodes them from their first
  // byte.
  Bytes frame{isServerCommand, static_cast<uint8_t>(sendTarget)};
  wire::Writer(frame).Write(
      MessagePackObjects::CommonMessageBody{senderId, std::string(eventName), std::move(paramator), roomId});
  return frame;
}

void RoomSocketController::Send(std::string_view eventName, std::optional<Bytes> paramator, bool isServerCommand,
                                SendTarget sendTarget) {
  // Without an open socket the message is dropped, not kept for later.
  if (IsOpened()) link->Send(Frame(eventName, std::move(paramator), isServerCommand, sendTarget));
}

// Can be called at any time, even without a link. The new `attempt` number disowns pending web
// replies and makes OnBinaryMessage skip the rest of its batch. The timer for the end of the game
// is left running.
void RoomSocketController::CloseConnection() {
  ++attempt;
  link.reset();
  StopEntryTimers();
}

void RoomSocketController::ReturnTop(bool isInterruption) {
  // Only an interruption shows a pop-up and leads home. Otherwise the connection closes and the
  // scene stays.
  isInterruption ? LeaveWithPopUp("TIME_OUT_POPUP") : CloseConnection();
}

void RoomSocketController::InterruptionGame() {
  StopBothSides();
  ReturnTop(true);
}

// Both of the pop-up's buttons run `act` and lead home.
void RoomSocketController::LeaveWithPopUp(std::string_view textKey, Action act) {
  // Happens at once and not when a button is pressed, so no message or entry timer can act while
  // the pop-up waits. `isLeaving` stays set until PrepareEntry clears it.
  CloseConnection();
  isLeaving = true;
  const auto goHome = [act] {
    Call(act);
    CommonPanelManager::Instance()->LoadOutGameScene();
  };
  CommonPanelManager::Instance()->OpenCommonPopUp(
      Localized(textKey), [goHome](bool) { goHome(); }, goHome);
}

void RoomSocketController::StartGameEndDisconnectTimer(Action act) {
  // While one timer runs, a further call is ignored together with its `act`.
  if (gameEndOfflineTimer.IsRunning()) return;
  gameEndOfflineTimer = StartRoutine(DelayAction::Delay(Define::GAME_END_DISCONNECT_TIME_SECOND, [this, act] {
    // If the connection has gone by then, `act` is not run either. Otherwise it runs before the
    // close, while Send still works.
    if (!IsOpened()) return;
    Call(act);
    CloseConnection();
  }));
}

void RoomSocketController::OpendStore(bool /*isAds*/) {
  Platform::Get().storefront->OpenStorePage();
  CommonPanelManager::Instance()->LoadOutGameScene();
}

}  // namespace qb

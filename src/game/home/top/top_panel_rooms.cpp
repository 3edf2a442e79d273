// TopPanelManager: the ways into a match. A room's id and host come from the web API.
#include "engine/base/guard.h"
#include "engine/base/json.h"
#include "engine/platform/http.h"
#include "engine/platform/platform.h"
#include "engine/ui/input_field.h"
#include "game/core/endpoints.h"
#include "game/home/services.h"
#include "game/home/top/top_panel_manager.h"

namespace qb {
namespace {

using namespace home;

// What differs between a team room and a custom room. The member pointers say which fields of the
// common panel belong to the kind, so one piece of code can create, join and clear either.
struct RoomKind {
  int idLength;
  const char* idPage;
  const char* remakeQuestion;
  std::string CommonPanelManager::*pass;
  bool CommonPanelManager::*isCreated;
  bool CommonPanelManager::*isJoined;
};

constexpr RoomKind TEAM_ROOM{5,
                             "getRoomId",
                             "ROOM_REMAKE_BEFORE_ROOM_ID_POPUP",
                             &CommonPanelManager::teamRoomPass,
                             &CommonPanelManager::isCreateTeamGame,
                             &CommonPanelManager::isJoinTeamGame};
constexpr RoomKind CUSTOM_ROOM{6,
                               "getCustomRoomId",
                               "ROOM_REMAKE_BEFORE_CUSTOM_ROOM_ID_POPUP",
                               &CommonPanelManager::customRoomPass,
                               &CommonPanelManager::isCreateCustomGame,
                               &CommonPanelManager::isJoinCustomGame};

// The web API answers in plain text, and these two words stand where an id or a host would. They
// must be tested before a reply is used as one.
constexpr std::string_view REFUSED = "false";
constexpr std::string_view IN_MAINTENANCE = "stopped";
constexpr std::string_view MAINTENANCE_NOTICE = "MAINTENANCE_ROOM_MATCH_SERVER_POPUP";

const RoomKind& KindOf(bool isCustom) { return isCustom ? CUSTOM_ROOM : TEAM_ROOM; }

// The body of "getRoomHost".
std::string RoomHostRequest(const std::string& roomId) { return Json{{"roomId", roomId}}.dump(); }

// Ends a request that did not lead to a room. Each reply to the requests below ends here or in
// EnterRoom, so the loading panel is not left open over the notice.
void GiveUp(std::string_view noticeKey) {
  Common().CloseLoadingPanel();
  Common().OpenCommonPopUp(Localized(noticeKey));
}

void OnRequestFailed(const std::string& reason) {
  Log::Error("{}", reason);
  GiveUp(MAINTENANCE_NOTICE);
}

}  // namespace

void TopPanelManager::OnClickPlayButton() {
  Guard([&] {
    if (IsSurvivorMode()) {
      Profile().SetEquipSurvivor(GetCurrentUnitId());
      // In survivor mode this switches back to the hunters, where the play button starts a match.
      return OnClickChangeSelectMode();
    }
    if (Profile().isNotFirstPlay) return StartGame();
    Common().OpenTutorial([self = Ref(this)] { self->StartGame(); });
    // The flag is set as the tutorial opens, not when it ends, so leaving it halfway does not
    // bring it back on the next press.
    Profile().SetNotFirstPlay(true);
  });
}

void TopPanelManager::StartGame() {
  Audio().PlaySE("TOP_PLAY_BUTTON");
  // The units are chosen before the scene is asked for, and the report below reads the same ids.
  ChooseUnits();
  Common().LoadInGameScene();
  Platform::Get().analytics->Send("PLAY_GAME", {{"SELECT_MOXTAR", std::to_string(General().myMoxtarDataId)},
                                                {"SELECT_SURVIVOR", std::to_string(General().mySurvivorDataId)}});
}

void TopPanelManager::OnClickPlayButtonOffline() {
  Audio().PlaySE("TOP_PLAY_BUTTON");
  General().isForceOffline = true;
  ChooseUnits();
  Common().LoadInGameScene();
}

// Either role may fall to the player, so both units go along.
void TopPanelManager::ChooseUnits() const {
  // The unit in the centre is taken as the hunter, so this belongs to hunter mode. The survivor is
  // the one that OnClickPlayButton stored in the profile.
  General().myMoxtarDataId = General().selectedMoxtarIndex = GetCurrentUnitId();
  General().mySurvivorDataId = Profile().GetEquipSurvivor();
}

void TopPanelManager::ClearRoomKind() {
  // Member access binds tighter than `.*`, so this reads as Common().*(kind.isCreated). With all
  // four flags cleared first, EnterRoom leaves exactly one set.
  for (const RoomKind& kind : {TEAM_ROOM, CUSTOM_ROOM}) Common().*kind.isCreated = Common().*kind.isJoined = false;
}

void TopPanelManager::OnClickTeamGameButton() {
  Audio().PlaySE("CHANGE_PANEL");
  CloseFlaverTextPanel();
  OpenTeamGameModePanel();
}

void TopPanelManager::OpenTeamGameModePanel() {
  ClearRoomKind();
  ShowInputPage(*TeamGameSelectPanel);
}

void TopPanelManager::OnClickCreateRoomButtton() { ShowInputPage(*TeamGameModeSelectPanel); }

// Friends who have just played together can meet again under the id that they know.
void TopPanelManager::OfferRoom(bool isCustomGame) {
  Guard([&] {
    const RoomKind& kind = KindOf(isCustomGame);
    // A copy, because the answer comes later and the stored id may have changed by then.
    const std::string previousId = Common().*kind.pass;
    if (previousId.empty()) return CreateTeamRoom(isCustomGame);
    const auto rejoin = [this, previousId] {
      // JoinTeamRoom takes its id from the input field, so the known id is written there as if the
      // player had typed it.
      inputName->SetText(previousId);
      JoinTeamRoom();
    };
    Ask(Localized(kind.remakeQuestion), rejoin, [this, isCustomGame] { CreateTeamRoom(isCustomGame); });
  });
}

void TopPanelManager::CreateTeamRoom(bool isCustomGame) {
  ClearRoomKind();
  Common().OpenLoadingPanel(1);
  const auto enter = [this, isCustomGame](const std::string& roomId) {
    const RoomKind& kind = KindOf(isCustomGame);
    // The word "false" has 5 letters, the length of a team room's id, so the length test alone
    // would accept it. "stopped" has 7 and fails for both kinds.
    if (roomId == REFUSED || text::Length(roomId) != kind.idLength) return GiveUp(MAINTENANCE_NOTICE);
    // The new id is kept and the other kind's forgotten, so at most one id is remembered.
    Common().*kind.pass = roomId;
    (Common().*KindOf(!isCustomGame).pass).clear();
    EnterRoom(Common().*kind.isCreated);
  };
  Http::Get(this, Define::ROOM_MACHING_SERVER_HOST() + KindOf(isCustomGame).idPage, enter, OnRequestFailed);
}

void TopPanelManager::OpenInputRoomPassPanel() {
  // Creating or joining a room of one kind clears the other's id, so whichever is filled is the
  // latest. With neither, the field starts empty.
  const std::string& previousId = Common().customRoomPass.empty() ? Common().teamRoomPass : Common().customRoomPass;
  AskForText("INPUT_ROOM_ID", previousId, [this] { JoinTeamRoom(); });
}

void TopPanelManager::JoinTeamRoom() {
  ClearRoomKind();
  const std::string roomId = inputName->Text();
  // The length decides the kind: "123456" is a custom room and "12345" a team room. "1234" is
  // taken for a team room and then refused, as 4 is not 5; "12a45" has the right length but is not
  // a number.
  const bool isCustom = text::Length(roomId) == CUSTOM_ROOM.idLength;
  if (text::Length(roomId) != KindOf(isCustom).idLength || !text::ParseInt(roomId)) {
    return Common().OpenCommonPopUp(Localized("INVALID_ROOM_ID_POPUP"));
  }
  (Common().*KindOf(!isCustom).pass).clear();
  Common().OpenLoadingPanel(1);
  // The id is captured because the input field may change while the request is under way.
  const auto enter = [this, roomId, kind = KindOf(isCustom)](const std::string& host) {
    if (host == IN_MAINTENANCE) return GiveUp(MAINTENANCE_NOTICE);
    // An id that the server does not know is forgotten, so OfferRoom will not propose it again.
    if (host == REFUSED) {
      (Common().*kind.pass).clear();
      return GiveUp("NOT_FOUND_ROOM_POPUP");
    }
    // Stored only after the server has named a host, so a failed request does not overwrite the
    // remembered id.
    Common().*kind.pass = roomId;
    Common().roomHost = host;
    EnterRoom(Common().*kind.isJoined);
  };
  Http::PostJson(this, Define::ROOM_MACHING_SERVER_HOST() + "getRoomHost", RoomHostRequest(roomId), enter,
                 OnRequestFailed);
}

// The loading panel is open already.
void TopPanelManager::EnterRoom(bool& roomKind) const {
  // `roomKind` refers to a flag of the common panel, and setting it records how the room was
  // entered. Both the units and the flag must be in place before the scene loads.
  ChooseUnits();
  roomKind = true;
  Common().LoadInGameScene({}, false);
}

}  // namespace qb

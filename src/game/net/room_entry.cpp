// The five ways into a room, and the timers that watch them.
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "game/core/common_panel_manager.h"
#include "game/core/data/title_datas.h"
#include "game/core/delay_action.h"
#include "game/core/general_data_manager.h"
#include "game/core/text/localize.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/in_game_manager.h"
#include "game/net/room_socket_controller.h"
#include "game/net/wire/codec.h"
#include "game/profile/player_data_manager.h"

namespace qb {
namespace {

using namespace MessagePackObjects;

// 32 hexadecimal digits and four hyphens, the usual written form of a GUID.
constexpr int GUID_LENGTH = 36;

// The hunter that gear shows to the others in place of the real one, or 0.
int DrawFakeMoxtar() {
  GeneralDataManager& general = *GeneralDataManager::Instance();
  if (!general.GetMoxtarDataOnGear(general.myMoxtarDataId).value().growthType.Contains(GrowthType::randomAvator_gear))
    return 0;
  // Drawn from the hunters that the player holds, so the disguise is always one of their own.
  const IdList held = PlayerDataManager::Instance()->GetHoltAvatarId();
  return At(held, Random::Range(0, Count(held)));
}

// Titles travel as ids, so that each player reads them in their own language.
std::string TitleOnTheWire(PlayerDataManager& profile) {
  // Gives a custom title as its text and any other as its id in decimal.
  const auto title = [&](int slot) {
    return profile.IsCustomTitle(slot) ? profile.GetEquipTitleName(slot) : std::to_string(profile.GetEquipTitle(slot));
  };
  const int joint = profile.GetEquipTitle(1);
  const bool hasJoint =
      profile.GetLanguageSetting() == SystemLanguage::Japanese && TitleDatas::TitleJointData.Has(joint);
  // Both commas are always written, so the three parts keep their places: ids 12 and 7 without a
  // joint give "12,,7". The joint is the exception that travels as text, and only from a player
  // whose language is Japanese.
  return title(0) + "," + (hasJoint ? LocalizedTitle(TitleDatas::TitleJointData[joint]) : "") + "," + title(2);
}

// Reads the disguise from GeneralDataManager, so DrawFakeMoxtar's result must be stored there
// first. The stage is left unset and the three name ids are zeros, which ProposeMatch replaces
// where it is called.
RoomEntry DescribePlayer() {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  GeneralDataManager& general = *GeneralDataManager::Instance();
  return {.UserName = profile.GetUserName(),
          .MoxtarDataId = general.myMoxtarDataId,
          .SurvivorDataId = general.mySurvivorDataId,
          .AiMoxtarIds = InGameManager::GetRandomMoxtarDataIds(),
          .AiNameIds = {0, 0, 0},
          .RankId = profile.GetBattleRank(),
          .RankSection = profile.GetBattleRankSection(),
          .TensionLevel = profile.GetTensionLevel(),
          .TitleName = TitleOnTheWire(profile),
          .AiSurvivorId = InGameManager::GetRandomSurvivorId(),
          .EquipGearSlotId = general.GetEquipGearSlotId(general.myMoxtarDataId),
          .FakeMoxtarDataId = general.fakeMoxtarDataId,
          .Guid = profile.GetPlayerGuid()};
}

}  // namespace

void RoomSocketController::JoinRoom() {
  // Set anew from the general setting, so that an earlier JoinRoomOffline does not carry over into
  // this entry.
  isForceOffline = GeneralDataManager::Instance()->isForceOffline;
  EnterRandomMatch();
}

void RoomSocketController::JoinRoomOffline() {
  isForceOffline = true;
  EnterRandomMatch();
}

void RoomSocketController::CreateTeamRoom(const std::string& roomPass) { EnterTeamRoom("create_team", roomPass); }
void RoomSocketController::JoinTeamRoom(const std::string& roomPass) { EnterTeamRoom("join_team", roomPass); }
void RoomSocketController::CreateCustomRoom(const std::string& roomPass) {
  EnterCustomRoom("create_custom_room", roomPass);
}
void RoomSocketController::JoinCustomRoom(const std::string& roomPass) {
  EnterCustomRoom("join_custom_room", roomPass);
}

// The order matters. ProposeMatch completes the record before it is encoded and may set
// isForceOffline, which Connect reads. The timer comes last because Connect stops the timers
// through CloseConnection.
void RoomSocketController::EnterRandomMatch() {
  JoinMessageBody record{PrepareEntry(""), PlayerDataManager::Instance()->IsCandidacySurvivor()};
  ProposeMatch(record);
  Connect("join", wire::Encode(record));
  StartForceOfflineTimer();
}

void RoomSocketController::EnterTeamRoom(const char* eventName, const std::string& roomPass) {
  JoinTeamRoomMessageBody record{PrepareEntry(roomPass), roomPass};
  ProposeMatch(record);
  Connect(eventName, wire::Encode(record));
  StartDeadRealTimeServerTimer({}, true);
}

// A custom room's master chooses the stage later.
void RoomSocketController::EnterCustomRoom(const char* eventName, const std::string& roomPass) {
  // ProposeMatch is left out, so the record goes out without a stage and with zeros as the
  // computer players' name ids.
  Connect(eventName, wire::Encode(JoinTeamRoomMessageBody{PrepareEntry(""), roomPass}));
  StartDeadRealTimeServerTimer({}, true);
}

// Clears what an earlier entry left, and puts the local player into the waiting room.
RoomEntry RoomSocketController::PrepareEntry(const std::string& iconRoomPass) {
  // Must come before DescribePlayer, which copies this value into the record.
  GeneralDataManager::Instance()->fakeMoxtarDataId = DrawFakeMoxtar();
  startSingleMatchingFlag = hasRoomDealtRoles = isAwaitingStart = mayStart = isLeaving = false;
  // A roster left waiting from the last entry would make OnRoster and OnCustomRoster ignore the
  // new one.
  pendingRoster.reset();
  waitLoadStageCompleteAction = nullptr;
  roomId.clear();

  InGameManager& match = *InGameManager::Instance();
  match.isEnemyAICommander = false;
  InGameUIManager::Instance()->CloseInGameUICanvasGroup();
  // The old units go before the local player's icon is set up for the new room.
  match.DestroyAllUnits();
  match.SetUpPlayerMatchingIcon(iconRoomPass);
  return DescribePlayer();
}

// For the matches that count towards rankings. A player with a tampered id plays those offline.
void RoomSocketController::ProposeMatch(RoomEntry& record) {
  GeneralDataManager& general = *GeneralDataManager::Instance();
  std::tie(record.StageId, record.BreakableObjectId) = InGameManager::GetRandomStageData();
  record.AiNameIds = general.GetRandomAIName();
  // An id of 35 characters, for example, sets both flags. The local one steers the Connect that
  // follows, while the general one outlasts this entry and makes later JoinRoom calls start
  // offline too.
  if (text::Length(record.Guid) != GUID_LENGTH) general.isForceOffline = isForceOffline = true;
}

void RoomSocketController::StartForceOfflineTimer() {
  forceOfflineTimer = StartRoutine(DelayAction::Delay(Define::FORCE_OFFLINE_MODE_TIME_OUT_SECOND, [this] {
    InGameManager& match = *InGameManager::Instance();
    // Once matching is ready, the match goes on in offline mode. Before that, the attempt is
    // closed, so that late replies are ignored, and a single match is flagged instead.
    if (match.isMatchingReady) return match.ForceChangeOfflineMode();
    CloseConnection();
    startSingleMatchingFlag = true;
  }));
}

void RoomSocketController::StartDeadRealTimeServerTimer(Action act, bool isCheckLoadingPanel) {
  const auto check = [this, act, isCheckLoadingPanel] {
    CommonPanelManager& common = *CommonPanelManager::Instance();
    // OnEntryAnswered stops this timer, so a socket still open here means that the room never
    // answered. Without an open socket, the player is sent home only if the caller asked for the
    // loading panel to count and it is still showing. In the remaining case nothing happens.
    if (!IsOpened() && !(isCheckLoadingPanel && common.IsLoading())) return;
    common.CloseLoadingPanel();
    LeaveWithPopUp("FAIL_CONNECT_REALTIME_SERVER_POPUP", act);
  };
  checkRealTimeServerTimeOutTimer = StartRoutine(DelayAction::Delay(Define::ROOM_MATCH_TIME_OUT_SECOND, check));
}

// An entry starts just one of the two, but both are stopped so that callers need not know which.
void RoomSocketController::StopEntryTimers() {
  forceOfflineTimer.Stop();
  checkRealTimeServerTimeOutTimer.Stop();
}

}  // namespace qb

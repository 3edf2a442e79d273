// From a room with seats to a running match, with the room or without it; and the catch that ends it.
#include "game/core/data/game_datas.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/in_game_manager.h"
#include "game/match/replay/replay_manager.h"
#include "game/net/room_message.h"
#include "game/net/room_socket_controller.h"
#include "game/panels/waiting/matching_info_panel_manager.h"

namespace qb {
namespace {

using namespace MessagePackObjects;

constexpr int MAX_CUSTOM_SECONDS = 99'999;  // the most that the clock can show

}  // namespace

// Every frame: takes whichever step of the start has become possible.
void RoomSocketController::AdvanceStart() {
  InGameManager& match = *InGameManager::Instance();
  // An offline start waits for a pending roster, whose seats are made only when its stage has
  // loaded. Clearing the flag first makes this a single attempt.
  if (startSingleMatchingFlag && !pendingRoster) {
    startSingleMatchingFlag = false;
    if (!isStartGameEscaper && !match.isMatchingReady) StartSingleMatch();
  }
  // Both the stage and the own unit must exist before roles can be set up. The member is emptied
  // before the call, so the action cannot run a second time.
  if (match.myUnit && match.gameStageController) Call(std::exchange(waitLoadStageCompleteAction, nullptr));
  // The placed survivor and the permission may come in either order. If the room says go while the
  // stage is still loading, mayStart waits here until PlaceSurvivorAndGetReady sets
  // isAwaitingStart.
  if (isAwaitingStart && mayStart && !isLeaving) {
    isAwaitingStart = false;
    // With the connection gone, nobody would move the other players' units, so the computer takes
    // them before the clock runs.
    if (!IsOpened()) match.HandOtherSeatsToComputer();
    match.StartGame();
  }
}

void RoomSocketController::ContinueOffline() {
  CloseConnection();
  mayStart = true;
  // Once the room has dealt the roles, the held-back action or the placed survivor carries the
  // start through, and mayStart is enough. Only without roles is a single match needed.
  startSingleMatchingFlag = !hasRoomDealtRoles;
}

// The offline match. It takes over the stage and the seats, as far as the room had provided them.
void RoomSocketController::StartSingleMatch() {
  InGameManager& match = *InGameManager::Instance();
  CloseConnection();
  mayStart = true;
  match.ChangeStartMatchingGameFlag();
  match.isEnemyAICommander = true;

  if (match.myUnit && match.gameStageController) {
    // A waiting action sets up the seats itself, and AdvanceStart runs it right after this.
    // Filling them here as well would do it twice.
    if (!waitLoadStageCompleteAction) FillSeatsLocally();
    return;
  }
  // The stage loaded below gets its seats from its own callback. An action left in place would set
  // them up once more as soon as stage and unit exist.
  waitLoadStageCompleteAction = nullptr;
  const auto [stageId, breakableObjectId] = InGameManager::GetRandomStageData();
  match.LoadGameStage(stageId, breakableObjectId, [this, &match] {
    // A unit that the room has already seated keeps its place.
    if (!match.myUnit) match.SetUpPlayerUnit(match.LowestFreeOrder());
    FillSeatsLocally();
    InGameUIManager::Instance()->SetMinimapBGImage(match.stageId);
  });
}

void RoomSocketController::ForceStartGame() {
  IsOpened() ? Command("force_start_or_open_game_room") : ContinueOffline();
}

void RoomSocketController::FillSeatsLocally() {
  InGameManager& match = *InGameManager::Instance();
  match.InitializeGame();
  match.HandOtherSeatsToComputer();
  // Starts the match straight from the callback: no room has to agree, so isAwaitingStart and
  // mayStart play no part.
  match.SetUpNpc("", InGameManager::GetRandomLineUp(), [&match] { match.StartGame(); });
}

void RoomSocketController::OnStartGameMatching(const RoomMessage& message) {
  const auto start = message.Body<StartGameMatchingMessageBody>();
  // Ids are checked before any state changes, so a refused message does not use up the one dealing
  // of roles.
  for (const int id : start.AiMoxtarIds) checked::MoxtarId(id);
  const NpcLineUp lineUp{start.AiMoxtarIds, checked::SurvivorId(start.AiSurvivorId), start.AiNameIds};
  Require(!InGameManager::Instance()->isMatchingReady, "the roles are dealt here already");
  // The exchange sets the flag and tests its old value in one go: the first message passes, a
  // second is refused.
  Require(!std::exchange(hasRoomDealtRoles, true), "the roles are dealt already");

  // Holds its own copies of the message's data, because it runs on a later frame, from
  // AdvanceStart.
  waitLoadStageCompleteAction = [this, start, lineUp] {
    InGameManager& match = *InGameManager::Instance();
    // At most one seat means that there is nobody else to play with.
    if (match.playerDatas.Count() <= 1) match.ForceChangeOfflineMode();
    match.InitializeGame();
    match.SetUpNpc(start.HumanSenderId, lineUp,
                   [this, start] { PlaceSurvivorAndGetReady(start.HumanStartPositionId); });
  };
}

void RoomSocketController::OnSyncCustomGameSetting(const RoomMessage& message) {
  if (!message.HasBody()) return;
  InGameManager& match = *InGameManager::Instance();
  const auto setting = message.Body<SyncCustomGameMessageBody>();
  Require(GameDatas::GameStageDatas.Has(setting.StageId), "unknown stage");
  Require(setting.Timer >= 0 && setting.Timer <= MAX_CUSTOM_SECONDS, "impossible match time");
  Require(match.myUnit && !match.gameStageController, "this is no custom room");
  // Stands last among the checks because it changes the flag. A message refused for its stage or
  // time leaves the roles undealt.
  Require(!std::exchange(hasRoomDealtRoles, true), "the roles are dealt already");

  matchingInfoPanelManager->OpenRoom();
  match.LoadGameStage(setting.StageId, 0, [this, &match, setting] {
    match.InitializeGame();
    match.SetUpCustomSetting(setting.UsableItem, static_cast<float>(setting.Timer), setting.UsableTreasure);
    // Without computer units the match is only as large as the people present: three seats make a
    // limit of 3.
    if (!setting.UseNpc) match.maxPlayerCount = match.playerDatas.Count();
    match.SetUpNpc(setting.HumanPlayerSenderId, {{0, 0, 0}, 0, {0, 0, 0}},
                   [this, setting] { PlaceSurvivorAndGetReady(setting.HumanStartPositionId); });
    InGameUIManager::Instance()->SetMinimapBGImage(setting.StageId);
  });
}

void RoomSocketController::PlaceSurvivorAndGetReady(int humanStartPositionId) {
  InGameManager::Instance()->PlaceSurvivor(humanStartPositionId);
  SendReadyGameStart();
  // Set even if the room's permission has already come; the next AdvanceStart then starts the
  // match.
  isAwaitingStart = true;
}

void RoomSocketController::OnReadyGameStart(const RoomMessage&) {
  Require(hasRoomDealtRoles, "there is no match to start");
  mayStart = true;
  // Saves waiting for the next frame. If the survivor is not placed yet, only the permission is
  // kept.
  AdvanceStart();
}

// Another client saw the catch. A random match does not believe one from too far away.
void RoomSocketController::OnEndGame(const RoomMessage& message) {
  InGameManager& match = *InGameManager::Instance();
  if (match.isEndGame) return;
  const std::string getterSenderId = message.Body<EndGameMessageBody>().GetterSenderId;
  Require(match.humanUnit && isStartGameEscaper, "no match is running");

  const Seat getter = match.FindSeat(getterSenderId);
  // Only a known seat can fail here. An unknown catcher goes on to the next test.
  Require(!getter || getter->isMoxtar, "the catcher is no hunter");
  // Only Normal mode measures the distance, and a catcher at exactly RAG_ATTACK_DISTANCE is
  // already too far. The match then goes offline instead of ending.
  if (!getter || (match.matchingMode == Define::MatchingMode::Normal &&
                  Distance(match.humanUnit.Position(), getter.Position()) >= Define::RAG_ATTACK_DISTANCE)) {
    return match.ForceChangeOfflineMode();
  }
  StopBothSides();
  Replay::ReplayManager::Instance()->StopRecode();
  InGameUIManager::Instance()->OpenGameEndUI();
  match.EndGame(getterSenderId);
}

void RoomSocketController::EndGame(const std::string& getterSenderId) {
  InGameManager& match = *InGameManager::Instance();
  if (match.isEndGame) return;  // two hunters in one step
  StopBothSides();
  match.isMoxtarWin = true;
  match.InactivePlayerUnits();
  match.EndGame(getterSenderId);
  InGameUIManager::Instance()->OpenGameEndUI();
  Replay::ReplayManager::Instance()->StopRecode();
  // The local end does not depend on this. Offline the send is silent, so the same path serves
  // both kinds of match.
  SendEndGame(getterSenderId);
}

}  // namespace qb

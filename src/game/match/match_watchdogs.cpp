// A silent room, a clock that fell behind and an idle hunter; and playing on without the room.
#include "engine/base/log.h"

#include "engine/render/camera.h"
#include "game/core/delay_action.h"
#include "game/core/settings.h"
#include "game/match/in_game_manager.h"
#include "game/net/room_socket_controller.h"
#include "game/profile/player_data_manager.h"
#include "game/unit/player_cube_controller.h"
#include "game/unit/player_follow_camera.h"

namespace qb {
namespace {

constexpr float ROOM_SILENCE_SECONDS = 15;
constexpr int IDLE_PENALTY = 2;

bool HasDoneNextToNothing(const PlayerCubeController& unit) {
  return unit.gotBananaCounter <= Define::VIORATION_CHECK_BANANA_COUNT &&
         unit.activateSkillCount < Define::VIORATION_CHECK_SKILL_COUNT && !unit.isUsedItem;
}

}  // namespace

// Each check stands by itself: a later one does not cancel it.
void InGameManager::ArmSilenceCheck() {
  if (!roomSocketController->IsOpened()) return;
  // One frame's grace: the match clock is summed in single precision, and may lag the timer by a hair.
  StartRoutine(DelayAction::Delay(ROOM_SILENCE_SECONDS + Time::STEP, [this] {
    if (countTime - lastSyncTime < ROOM_SILENCE_SECONDS || !roomSocketController->IsOpened() || isEndGame) return;
    const bool canPlayOn = matchingMode == Define::MatchingMode::Normal && IsNetworkReachable();
    canPlayOn ? ForceChangeOfflineMode() : ShowTimeOut();
  }));
}

bool InGameManager::CheckDiffLocalTimer() {
  if (countTime + Define::TIME_OUT_DIFF_TIME > SecondsBetween(gameStartDateTime, WallClock::Now())) return true;
  ShowTimeOut();
  return false;
}

bool InGameManager::CheckIsMeasures(int timerData) {
  if (timerData != TruncateToInt(Define::GAME_TIME) - Define::VIORATION_CHECK_TIME) return isMeasures;
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  if (isEscaper || isMeasures || !HasDoneNextToNothing(*myUnit->playerCubeController)) {
    profile.DecrementViolationCount(1);
  } else {
    if (roomSocketController->IsOpened()) ForceChangeOfflineMode();
    profile.IncrementViolationCount(IDLE_PENALTY);
  }
  return isMeasures;
}

void InGameManager::ShowTimeOut() {
  playerFollowCamera->GetCamera().SetEnabled(false);
  isStartGame = false;
  roomSocketController->InterruptionGame();
}

void InGameManager::ForceChangeOfflineMode() {
  Log::Error("ForceChangeOfflineMode");
  isEnemyAICommander = true;
  roomSocketController->ContinueOffline();
  if (!IsStartGameEscaper()) return;
  HandOtherSeatsToComputer();
  SetUpCommandersNpcInGameTime(false);
  if (releaseTreasureCount == Define::TREASURE_COUNT) FinishTechnically();  // it was waiting for the room's word
}

}  // namespace qb

// The time runs out or the survivor is caught, and the way to the result.
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/core/audio_manager.h"
#include "game/core/general_data_manager.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/in_game_manager.h"
#include "game/match/replay/replay_manager.h"
#include "game/match/result/technical_finish_controller.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/net/room_socket_controller.h"
#include "game/profile/player_data_manager.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/unit/effects/particle_controller.h"
#include "game/unit/player_cube_controller.h"
#include "game/unit/player_follow_camera.h"

namespace qb {

void InGameManager::TimeUp() {
  // EndGame sets isEndGame too, so a time-up that arrives after a catch does nothing and cannot
  // add a second winner.
  if (std::exchange(isEndGame, true)) return;
  isStartGame = false;
  InGameUIManager& screen = *InGameUIManager::Instance();
  screen.OpenGameEndUI();
  InactivePlayerUnits();
  isHumanWin = true;

  // This has to follow InactivePlayerUnits, which calls PlayIdolAnimation on the survivor as well
  // and would otherwise replace the winning animation.
  humanUnit.Unit()->PlayWinningAnimation();
  if (isEscaper) {
    screen.ActiveHumanJumpShareButton();
    CountConsecutiveWin();
  }
  screen.SetGameTimerData(0);
  roomSocketController->StopBothSides();
  roomSocketController->StartGameEndDisconnectTimer({});
}

void InGameManager::EndGame(const std::string& _getterSenderId) {
  isEndGame = isMoxtarWin = true;
  isStartGame = false;
  getterSenderId = _getterSenderId;
  // The local survivor may have turned into a ragdoll already and is not activated twice. This
  // comes before InactivePlayerUnits, which leaves ragdolls out of PlayIdolAnimation.
  if (!isEscaper || !humanUnit.Unit()->isRagdoll) humanUnit.Unit()->ActiveRagdoll();
  InactivePlayerUnits();
  if (!isEscaper) CountConsecutiveWin();
}

// For the local player's win.
void InGameManager::CountConsecutiveWin() {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  // The stored answer wins over the profile's whenever there is one. If it holds false, the streak
  // is not raised, even if the profile now reports a win.
  if (!(wasPreviousMatchWon ? *wasPreviousMatchWon : profile.IsWinBeforeGame())) return;
  profile.IncrementConsecutiveWin("");
  profile.IncrementConsecutiveWin(profile.GetRankingSeason());
}

void InGameManager::InactivePlayerUnits() {
  for (const Seat& seat : playerDatas.Values()) {
    const Ref<UnitController> unit = seat.Unit();
    if (!unit) continue;
    // Copies vanish at the end, while seated players stay visible and are only frozen.
    // GoResultPanel may switch one copy on again.
    if (seat.IsCopy()) {
      unit->GetNode().SetActive(false);
      continue;
    }
    if (seat->enemyCubeController) seat->enemyCubeController->StopAI();
    unit->rigidbody->SetKinematic(true);
    if (!unit->isRagdoll) unit->PlayIdolAnimation();
  }
}

bool InGameManager::CheckHomeRun(Vec3 humanPosition, Node& bodyContainer) {
  const auto limit = static_cast<float>(homeRunDistance);
  // Squared lengths are compared, which saves a root. With a limit of 50, an offset of 30 by 40
  // gives 2500, which is not below 2500, so landing exactly on the limit counts as a home run.
  if (SqrDistance(gameStageController->stageCenter->Position(), humanPosition) < limit * limit) return false;
  HomeRun(humanPosition, bodyContainer);
  return true;
}

void InGameManager::HomeRun(Vec3 humanPosition, Node& bodyContainer) {
  bodyContainer.SetActive(false);
  SpawnEffect("Particles/HomeRun", humanPosition)->Play();
  InGameUIManager::Instance()->PlayHomeRunAnimation();
  isHomeRun = true;
  AudioManager::Instance()->PlaySE("HOME_RUN");
}

void InGameManager::GoResultPanel() {
  if (std::exchange(isResult, true)) return;  // the rewards are paid once
  playerFollowCamera->ResetCamera();
  playerFollowCamera->GetCamera().SetEnabled(false);

  InGameUIManager& screen = *InGameUIManager::Instance();
  screen.OpenInGameSceneOutGameUICanvasGroup();
  screen.OpenResultPanel();
  screen.CloseInGameUICanvasGroup();
  OpenOutcomePanel();

  myUnit->playerCubeController->ShowMiniMapIconOutLine();
  Replay::ReplayManager::Instance()->StartReplay();
  Replay::ReplayManager::Instance()->Play();
  // Every remote unit is put on standby for the replay, but only the local unit and a catching
  // hunter are switched on here.
  for (const Seat& seat : playerDatas.Values()) {
    if (seat->enemyCubeController) seat->enemyCubeController->StandbyReplay();
    // The result is seen through the catcher's camera, so a copy that made the catch has to stay.
    const bool isCatcher = isMoxtarWin && seat->senderId == getterSenderId;
    if (seat->playerUnit && (seat == myUnit || isCatcher)) seat->playerUnit->SetActive(true);
  }
  ++GeneralDataManager::Instance()->lunchBattleCount;
}

void InGameManager::OpenOutcomePanel() {
  InGameUIManager& screen = *InGameUIManager::Instance();
  // The order decides when several flags are set: a catch comes first, then the time-up. The
  // time-up branch passes isTechnicalWin along, so the last branch runs only for a technical win
  // without a time-up. With no flag set, no panel opens.
  if (isMoxtarWin) {
    screen.OpenMoxtarWinPanel(getterSenderId, humanJumpDistance, isHomeRun);
  } else if (isHumanWin) {
    screen.OpenHumanWinPanel(isTechnicalWin, technicalWinRarity);
  } else if (isTechnicalWin) {
    // technicalFinishController is used in this branch alone, so it has to exist only for such a
    // win.
    technicalFinishController->SetupShowResult();
    humanUnit.Unit()->PlayWinningAnimation();
    screen.OpenHumanWinPanel(true, technicalWinRarity);
  }
}

}  // namespace qb

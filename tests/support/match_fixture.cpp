/*
 * Readies offline matches by writing a test's choices into the game's singletons and driving
 * frames until the wanted phase. The order matters: the choices come first, then a listener for
 * the match scene, then the scene itself. Its opening loads the chosen stage, and that load's
 * callback sets up the units and starts the game.
 */
#include "support/match_fixture.h"

#include "engine/base/lists.h"
#include "engine/world/scenes.h"
#include "game/core/common_panel_manager.h"
#include "game/core/general_data_manager.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/net/room_socket_controller.h"
#include "game/profile/player_data_manager.h"
#include "game/remote/enemy_cube_controller.h"

namespace qb {

void MakeChoices(const MatchSetup& setup) {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  // The call takes no role, so it is made only when the profile holds the other one.
  if (profile.IsCandidacySurvivor() != (setup.role == MatchSetup::Role::Survivor)) profile.ChangeCandidacySurvivor();
  if (setup.heldItemId) profile.AddItemId(*setup.heldItemId);

  GeneralDataManager& general = *GeneralDataManager::Instance();
  general.isForceOffline = true;
  general.myMoxtarDataId = setup.moxtarId;
  general.mySurvivorDataId = setup.survivorId;
  general.moxtarGearEquipDatas[setup.moxtarId] = setup.gearId;
  if (setup.moxtarLevel != 0) general.moxtarLevelDatas[setup.moxtarId] = setup.moxtarLevel;
}

namespace {

// Only a match's first stage load counts, so this takes the place of the offline start's random one.
void LoadChosenStage(const MatchSetup& setup) {
  // The callback holds its own copy of the setup, so it does not matter when the load finishes.
  MatchView::Match().LoadGameStage(setup.stageId, 0, [setup] {
    InGameManager& match = MatchView::Match();
    // A random line-up is drawn even when one was chosen, because value_or has its argument
    // evaluated first.
    const NpcLineUp lineUp = setup.lineUp.value_or(InGameManager::GetRandomLineUp());
    GeneralDataManager::Instance()->isForceOfflineAndMoxtar = setup.role == MatchSetup::Role::Hunter;
    match.InitializeGame();
    match.SetUpPlayerUnit(0);
    match.SetUpNpc("", lineUp, [&match] { match.StartGame(); });
    InGameUIManager::Instance()->SetMinimapBGImage(setup.stageId);
  });
}

}  // namespace

EnemyCubeController& MatchView::OtherHunter(int index) {
  std::vector<Seat> seats = Match().playerDatas.Values();
  // Seats without an enemyCubeController drop out of this copy too. With hunters in seats 0, 2 and
  // 3, and none in seat 0's controller, index 1 is seat 3.
  std::erase_if(seats, [](const Seat& seat) { return !seat->isMoxtar || !seat->enemyCubeController; });
  return *At(seats, index)->enemyCubeController;
}

void MatchView::Place(const Seat& seat, Vec3 position, float yaw) {
  seat->playerUnit->SetPose(position, Euler(0, yaw, 0));
  if (seat->enemyCubeController) seat->enemyCubeController->SetTransformData(position, {0, yaw, 0});
}

void StartOfflineMatch(GameDriver& game, const MatchSetup& setup, const std::function<void()>& eachFrame) {
  MakeChoices(setup);
  const auto subscription = Scenes::OnLoaded().Add([&setup](const std::string& scene) {
    if (scene == "InGame") LoadChosenStage(setup);
  });
  CommonPanelManager::Instance()->LoadInGameScene();
  game.RunFrames();
  // The listener refers to the caller's setup, and would load this stage again at a later opening.
  Scenes::OnLoaded().Remove(subscription);

  InGameManager& match = MatchView::Match();
  // Wraps a phase test so that `eachFrame` runs before each check of it.
  const auto reaches = [&](bool (InGameManager::*phase)() const) {
    return [&match, &eachFrame, phase] {
      if (eachFrame) eachFrame();
      return (match.*phase)();
    };
  };
  game.RunUntil(reaches(&InGameManager::IsStartGameEscaper), 20);
  if (setup.until == MatchSetup::Phase::Start) return;
  // The survivor is stopped at its own start, without waiting for the hunters' release.
  if (setup.areComputersStill && match.humanUnit->enemyCubeController) match.humanUnit->enemyCubeController->StopAI();
  game.RunUntil(reaches(&InGameManager::IsStartGameTracker));
  for (const Seat& seat : match.playerDatas.Values()) {
    if (setup.areComputersStill && seat->enemyCubeController) seat->enemyCubeController->StopAI();
  }
}

}  // namespace qb

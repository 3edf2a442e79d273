// Freeing the treasures, and the survivor's technical finish when the last one goes.
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "game/core/resource_loader.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/in_game_manager.h"
#include "game/match/replay/replay_manager.h"
#include "game/match/result/technical_finish_controller.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/net/room_socket_controller.h"
#include "game/profile/player_data_manager.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/unit/player_cube_controller.h"
#include "game/unit/player_follow_camera.h"

namespace qb {
namespace {

using enum TechnicalFinishController::Rarity;

// DrawFinishRarity withholds SEAL from a profile whose avatar list already has this id.
constexpr int SEALED_MOXTAR_ID = 34;
constexpr int SEAL_COUNT = 5;

}  // namespace

void InGameManager::ReleaseTreasure(int treasureId) {
  gameStageController->ReleaseTreasure(treasureId);
  // Counted afresh from the ids the stage still lists, not incremented. ForceChangeOfflineMode
  // compares the result with TREASURE_COUNT to tell whether a finish is still due.
  releaseTreasureCount = Define::TREASURE_COUNT - Count(gameStageController->GetNonReleaseTreasureIds());
}

void InGameManager::ReleaseTreasureHuman(int treasureId, bool isDefinitelyGoldenFinish) {
  if (isEndGame) return;
  ReleaseTreasure(treasureId);
  if (const std::vector<int> remaining = gameStageController->GetNonReleaseTreasureIds(); !remaining.empty()) {
    // When one treasure is left its id is passed on, otherwise the id just freed. After freeing 3
    // with 2 and 5 left it is 3; with only 5 left it is 5.
    ChangeTargetPositionAI(remaining.size() == 1 ? remaining.front() : treasureId);
    roomSocketController->SendGetTreasure(treasureId, isTechnicalWin);
    return;
  }

  // Among friends the room has the last word, and the finish plays when its message comes back.
  technicalWinRarity = DrawFinishRarity(isDefinitelyGoldenFinish);
  // A room that is not open can send nothing back, so the finish plays at once, as in a Normal
  // match. Otherwise the rarity waits in technicalWinRarity, where FinishTechnically finds it even
  // if the match goes offline first.
  if (!roomSocketController->IsOpened() || matchingMode == Define::MatchingMode::Normal) FinishTechnically();
  roomSocketController->SendTechnicalFinish(technicalWinRarity);
}

int InGameManager::DrawFinishRarity(bool isDefinitelyGoldenFinish) const {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  const int seals = Count(profile.GetFuinProgress());
  // Four stored seals are enough when isGetFuinTreasure is set as well.
  const bool hasEverySeal = seals == SEAL_COUNT || (seals == SEAL_COUNT - 1 && isGetFuinTreasure);
  // Tested before the promised gold, so SEAL wins over it. Once the avatar is held, even a full
  // set of seals falls through to gold or the draw.
  if (hasEverySeal && !Contains(profile.GetHoltAvatarId(), SEALED_MOXTAR_ID)) return SEAL;
  if (isDefinitelyGoldenFinish) return GOLD;
  const int draw = Random::Range(1, 100);
  // The rates are upper bounds tested in order, so the metal bound includes the gold one. With
  // bounds of 10 and 40, say, a draw of 10 gives GOLD, 25 METAL and 41 PLAIN.
  return draw <= Define::TECHNICAL_FINISH_GOLD_RATE    ? GOLD
         : draw <= Define::TECHNICAL_FINISH_METAL_RATE ? METAL
                                                       : PLAIN;
}

// Sends nothing and starts no finish, unlike ReleaseTreasureHuman; for the last treasure
// RemoteTechnicalFinish does that.
void InGameManager::ReleaseTreasureHumanRemote(int treasureId) {
  ReleaseTreasure(treasureId);
  PlayTreasureReleaseEffects(treasureId);
}

void InGameManager::PlayTreasureReleaseEffects(int treasureId) {
  for (const Seat& seat : playerDatas.Values()) {
    const Ref<UnitController> unit = seat.Unit();
    // A seat may have no unit, hence the null test.
    if (unit && (seat == myUnit || seat->isMoxtar)) unit->TreasureReleaseEffect(treasureId, /*isStart=*/false);
  }
}

// The last treasure is never announced by itself, so one may still stand here; more than that is not believed.
void InGameManager::RemoteTechnicalFinish(int rarity) {
  if (gameStageController->GetNonReleaseTreasureIds().size() > 1) return ForceChangeOfflineMode();
  // The range test relies on PLAIN being the lowest rarity and SEAL the highest; a value outside
  // becomes PLAIN.
  technicalWinRarity = rarity >= PLAIN && rarity <= SEAL ? rarity : PLAIN;
  playerFollowCamera->ResetCamera();
  ReleaseTreasureHumanRemoteAll();
  FinishTechnically();
}

void InGameManager::ReleaseTreasureHumanRemoteAll() { gameStageController->ReleaseTreasureAll(); }

// Callers must have set technicalWinRarity. Setting isEndGame makes later ReleaseTreasureHuman
// calls and pending silence checks return early.
void InGameManager::FinishTechnically() {
  roomSocketController->StopBothSides();
  InactivePlayerUnits();
  isTechnicalWin = isEndGame = true;
  isStartGame = false;
  PlayTechnicalWin(technicalWinRarity);
}

void InGameManager::PlayTechnicalWin(int rarity) {
  if (isEscaper) CountConsecutiveWin();
  Replay::ReplayManager::Instance()->StopRecode();
  InGameUIManager& screen = *InGameUIManager::Instance();
  screen.InactiveItemButton(false);
  screen.InactiveAttackButton(false);
  screen.InactiveSkillButton(false);
  playerFollowCamera->SetUp(/*asMoxtar=*/false, humanUnit->playerUnit, /*isTechnicalFinish=*/true);

  // Runs once the template has loaded, so the survivor's position and rotation are read then and
  // not at the request.
  const auto play = [this, rarity](const Template& cutScene) {
    const Node& survivor = *humanUnit->playerUnit;
    technicalFinishController =
        Node::Instantiate(cutScene, survivor.Position(), survivor.Rotation()).Get<TechnicalFinishController>();
    UnitController& unit = *humanUnit.Unit();
    unit.EndBuffOrDebuff();
    unit.PlayIdolAnimation();
    unit.SetUpTechnicalFinish();
    technicalFinishController->PlayTechnicalFinish(
        humanUnit, [this] { ShowTechnicalFinish(); }, rarity);
  };
  StartRoutine(ResourceLoader::LoadResourceAsync<Template>("Etc/TechnicalFinishAnimationContainer", play));
}

void InGameManager::ShowTechnicalFinish() {
  InGameUIManager::Instance()->OpenTechnicalFinishUI();
  InGameUIManager::Instance()->ActiveHumanJumpShareButton();
}

}  // namespace qb

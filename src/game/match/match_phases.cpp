// From loading the stage to the running clock.
#include "engine/base/guard.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "game/core/audio_manager.h"
#include "game/core/common_panel_manager.h"
#include "game/core/data/game_datas.h"
#include "game/core/delay_action.h"
#include "game/core/scene_loader.h"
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

// The stage id is the index, so the order matters: stage 0 takes the forest's distance and stage 4
// that of the ruins. A new stage needs its entry at its own index. For an id outside the table,
// LoadGameStage leaves homeRunDistance as it was.
constexpr int HOME_RUN_DISTANCES[] = {Define::HOME_RUN_DISTANCE_FOREST, Define::HOME_RUN_DISTANCE_CITY,
                                      Define::HOME_RUN_DISTANCE_SWAMP, Define::HOME_RUN_DISTANCE_LABO,
                                      Define::HOME_RUN_DISTANCE_RUINS};

// Seconds between the steps of a match's start.
constexpr float SCREEN_OPENS_AFTER = 0.5f;
constexpr float GONG_AFTER_BANNER = 0.5f;
// Counted from StartGame, a countdown of N seconds releases the hunters at 0.5 + N + 0.5 + 0.7,
// which is N + 1.7 seconds. The replay starts one second later, at N + 2.7.
constexpr float HUNTERS_AFTER_GONG = 0.7f;
constexpr float REPLAY_AFTER_HUNTERS = 1;

// The scenes are found by this name, so stage 2 must be called "Stage_2". Loading and unloading
// both use it and cannot drift apart.
std::string SceneOfStage(int stageId) { return fmt::format("Stage_{}", stageId); }

}  // namespace

void InGameManager::OnCreate() {
  // Only the object that passes CheckInstance hands over its camera, so a rejected duplicate
  // cannot replace the one in use.
  if (CheckInstance()) CommonPanelManager::Instance()->inGameCanvasCamera = outGameCanvasCamera;
}

void InGameManager::OnStart() {
  Guard([] { World::Current().SetTargetFrameRate(PlayerDataManager::Instance()->GetFrameRate()); });
}

// There are two ways through. If the wanted stage is already loaded, it is shown again and reset,
// and finishLoad runs when the breakable objects are ready. Otherwise the old scene is unloaded,
// the new one is loaded, and finishLoad waits in OnStageLoad for OnStageLoadFinish.
void InGameManager::LoadGameStage(int newStageId, int newBreakableObjectId, Action finishLoad) {
  Log::Error("LoadGameStage");
  // One load per match: later calls return without calling their finishLoad, until InitializeGame
  // clears the flag.
  if (std::exchange(isLoadStage, true)) return;
  stageId = newStageId;
  breakableObjectId = newBreakableObjectId;

  if (gameStageController && gameStageController->stageId == stageId) {
    gameStageController->GetNode().SetActive(true);
    gameStageController->SetupTreasure(false);
    if (technicalFinishController) technicalFinishController->GetNode().Destroy();
    gameStageController->ResetBreakableObjects(breakableObjectId, [finishLoad] {
      // No scene is loaded on this path, so the completed flag is set by hand before the caller is
      // told.
      CommonPanelManager::Instance()->isLoadSceneCompleted = true;
      Call(finishLoad);
    });
    return;
  }

  if (gameStageController) StartTask(SceneLoader::UnLoadSceneAsync(SceneOfStage(gameStageController->stageId)));
  // The callback is stored before the load starts, so it is in place however soon the load
  // finishes.
  OnStageLoad = std::move(finishLoad);
  StartTask(SceneLoader::LoadSceneAsync(SceneOfStage(stageId)));
  if (HasIndex(HOME_RUN_DISTANCES, stageId)) homeRunDistance = HOME_RUN_DISTANCES[stageId];
}

// The member is emptied before the call, so the callback runs once for each load and may itself
// start another load without its new callback being wiped.
void InGameManager::OnStageLoadFinish() { Call(std::exchange(OnStageLoad, nullptr)); }

// Outside custom mode, the first call also records a placeholder result, which stands if the
// player never finishes. In custom mode the test stops before the exchange, so the flag stays
// false and TakeBackProvisionalResult has nothing to remove.
void InGameManager::ChangeStartMatchingGameFlag() {
  isMatchingGame = true;
  isMatchingReady = false;
  if (!IsAllowSaveBattleResultMoxtarLast100() || std::exchange(isSetEmptyBattleResultForTension, true)) return;
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  // Read before the placeholder is added, since afterwards the latest record would be the
  // placeholder and not the previous match.
  wasPreviousMatchWon = profile.IsWinBeforeGame();
  try {
    profile.AddBattleResultMoxtarLast100();
  } catch (const PreferencesError&) {
    // The player has been told, and the placeholder waits for the next save. The match goes on.
  }
}

// It removes the last record, whatever that is, so it has to run before another result is added.
// Without a placeholder, or on a second call, it does nothing and so cannot eat a real result.
void InGameManager::TakeBackProvisionalResult() {
  if (!isSetEmptyBattleResultForTension || std::exchange(isProvisionalResultTakenBack, true)) return;
  PlayerDataManager::Instance()->RemoveLastRecordBattleResultMoxtarLast100();
}

bool InGameManager::IsAllowSaveBattleResultMoxtarLast100() const {
  return matchingMode != Define::MatchingMode::Custom;
}

// This puts back the defaults, so SetUpCustomSetting must come after it or its game time and item
// choice are overwritten. Clearing isLoadStage is what lets LoadGameStage work again.
void InGameManager::InitializeGame() {
  isMoxtarWin = isHumanWin = isTechnicalWin = isHomeRun = false;
  isStartGame = isEndGame = isResult = isEscaper = isLoadStage = false;
  technicalWinRarity = humanJumpDistance = releaseTreasureCount = 0;
  gameTime = Define::GAME_TIME;
  countTime = 0;
  maxPlayerCount = Define::MAX_GAME_PLAYER;

  const IdList heldItems = PlayerDataManager::Instance()->GetHoldItemIds();
  // Only the first held item counts. With none held, or an id missing from the data, item is null
  // and the screen is told that there is nothing to show.
  const ItemParamater* item = heldItems.empty() ? nullptr : GameDatas::ItemDatas.FindById(heldItems.front());
  if (item) {
    currentHoldItemId = item->id;
    currentHoldItemGrowthType = item->growthType;
  }
  InGameUIManager& screen = *InGameUIManager::Instance();
  screen.SetHoldItem(item);

  ClearStageEvents();
  screen.ClearStampContainers();
  // The camera stays stopped until ReleaseHunters lets it go.
  playerFollowCamera->isCameraStop = true;
}

// A customGameTime of 0 keeps the default length. SetupTreasure takes the opposite sense, true for
// no treasure, hence the negation. The stage must already be loaded.
void InGameManager::SetUpCustomSetting(bool usableItem, float customGameTime, bool usableTreasure) {
  if (!usableItem) InGameUIManager::Instance()->SetHoldItem(nullptr);
  if (customGameTime != 0) gameTime = customGameTime;
  gameStageController->SetupTreasure(!usableTreasure);
}

void InGameManager::StartGame() {
  SpawnBananas();
  PlaceUnits();
  for (const Seat& seat : playerDatas.Values()) {
    // Only a hunter's client shows these names, and they stay up until ReleaseHunters closes them.
    if (!isEscaper && seat->isMoxtar && seat->enemyCubeController) seat->enemyCubeController->PopUpPlayerName();
  }

  // This flag has to be set before CountDown starts, as the routine stops when it is false.
  // OnFrame looks at it too, so the match clock already runs during the countdown.
  roomSocketController->isStartGameEscaper = true;
  StartComputerSurvivor();
  gameStartDateTime = WallClock::Now();
  StartRoutine(CountDown());
  ArmSilenceCheck();
  gameStageController->SetUpTresureFuin();
}

// Hunters take the spawn points in seat order, closing the gap that the survivor leaves.
void InGameManager::PlaceUnits() {
  const auto& hunterPoints = gameStageController->popMoxtarPositions;
  for (const Seat& seat : playerDatas.Values()) {
    if (seat->isMoxtar) {
      // If the survivor has order 2, hunters 0 and 1 keep places 0 and 1, while hunters 3 and 4
      // move down to 2 and 3. The cast keeps the subtraction signed. humanUnit must be chosen
      // before this.
      const int place = static_cast<int>(seat->orderId) - (humanUnit->orderId < seat->orderId ? 1 : 0);
      // Hunters beyond the last spawn point share that point.
      PlaceUnit(seat, *At(hunterPoints, Clamp(place, 0, Count(hunterPoints) - 1)));
    } else {
      PlaceSurvivor(humanStartPositionId);
    }
  }
  // The camera is set up after the loop, when the player's own unit stands at its starting point.
  myUnit->playerCubeController->SetUpCamera();
  if (myUnit->isMoxtar) myUnit->playerCubeController->LevelUpMoxtar(0);
}

void InGameManager::PlaceUnit(const Seat& seat, const Node& point) {
  seat->playerUnit->SetPose(point.Position(), point.Rotation());
  // A remote unit's controller gets the same pose as its node, so the two agree from the start.
  if (seat->enemyCubeController) seat->enemyCubeController->SetTransformData(point.Position(), point.EulerAngles());
}

Routine InGameManager::CountDown() {
  const Ref<InGameUIManager> screen = InGameUIManager::Instance();
  const Ref<AudioManager> audio = AudioManager::Instance();
  co_await Seconds(SCREEN_OPENS_AFTER);
  // If the flag has dropped because the match is already over, the screen still opens, and the
  // loop below stops at its first test.
  if (!IsStartGameEscaper() && !isEndGame) co_return;  // the match's screen would hide the time-out pop-up
  OpenMatchScreen();

  // The match can end, or the connection break, at any of these waits.
  for (int count = Define::GAME_START_COUNT_DOWN_SEC; count > 0; --count) {
    if (!IsStartGameEscaper()) co_return;
    screen->OpenCountDownText();
    screen->SetValueCountDownText(count);
    audio->PlaySE("GAME_START_COUNT");
    co_await Seconds(1);
  }
  if (!IsStartGameEscaper()) co_return;
  screen->PlayStartAnimation();
  co_await Seconds(GONG_AFTER_BANNER);
  audio->PlaySE("GAME_START_GONG");
  co_await Seconds(HUNTERS_AFTER_GONG);
  if (!IsStartGameEscaper()) co_return;
  ReleaseHunters();
  co_await Seconds(REPLAY_AFTER_HUNTERS);
  if (!IsStartGameEscaper()) co_return;
  screen->CloseCountDownText();
  Replay::ReplayManager::Instance()->StartRecode();
}

void InGameManager::OpenMatchScreen() {
  InGameUIManager& screen = *InGameUIManager::Instance();
  screen.OpenInGameUICanvasGroup();
  screen.CloseMatchingPanel();
  screen.CloseInGameSceneOutGameUICanvasGroup();
  CommonPanelManager::Instance()->CloseCoinPanel();
  roomSocketController->frameCounter = 0;
  playerFollowCamera->GetCamera().SetEnabled(true);
  isMatchingGame = false;
  // Copied from the flag instead of set to true, because CountDown can also arrive here when the
  // match has already ended.
  isStartGame = IsStartGameEscaper();
  AudioManager::Instance()->StopBGM();
}

// The hunters' half of the start: survivors have been free since StartGame set isStartGameEscaper,
// and only now does isStartGameTracker follow. stageId must have its row in GameStageDatas for the
// music.
void InGameManager::ReleaseHunters() {
  AudioManager::Instance()->PlayBGM(GameDatas::GameStageDatas[stageId].bgmName);
  roomSocketController->isStartGameTracker = true;
  playerFollowCamera->isCameraStop = false;

  InGameUIManager& screen = *InGameUIManager::Instance();
  screen.ActiveAttackButton();
  screen.ActiveSkillButton();
  screen.ActiveItemButton();
  for (const Seat& seat : playerDatas.Values()) {
    if (!seat->isMoxtar || !seat->enemyCubeController) continue;
    // Only the commanding client turns these seats into computer players, so that each has a
    // single client driving it.
    if (isEnemyAICommander && seat->isAI) seat->enemyCubeController->ChangeAIPlayer();
    seat->enemyCubeController->ClosePlayerName();
  }
  screen.ChangeStampGroupType(Define::StampGroupType::color);
}

void InGameManager::OnFrame() {
  if (!IsStartGameEscaper()) return;
  Guard([this] {
    countTime += Time::Delta();
    const float secondsLeft = std::max(gameTime - countTime, 0.0f);
    // The fraction is cut off, so 59.9 seconds left reads 59, and the display shows 0 during the
    // last second before time is up.
    InGameUIManager::Instance()->SetGameTimerData(TruncateToInt(secondsLeft));
    if (secondsLeft > 0 || !IsStartGameEscaper()) return;
    // The recording is closed before TimeUp begins the end of the match.
    Replay::ReplayManager::Instance()->StopRecode();
    TimeUp();
  });
}

// The time given is what has passed, not what is left: in a match of 180 seconds, 60 leaves 120 on
// the clock. It replaces the local count outright, forwards or backwards, and each sync arms the
// silence check afresh.
void InGameManager::SyncTimer(float time) {
  countTime = lastSyncTime = time;
  ArmSilenceCheck();
}

// The two starts are separate flags: this one is raised by StartGame, and the hunters' one by
// ReleaseHunters, after the countdown.
bool InGameManager::IsStartGameEscaper() const { return roomSocketController->isStartGameEscaper; }
bool InGameManager::IsStartGameTracker() const { return roomSocketController->isStartGameTracker; }

}  // namespace qb

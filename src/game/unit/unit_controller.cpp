/*
 * Links a unit to its match and works out its speed steps, its report timing and its part in the
 * result scene. OnCreate keeps the room connection and the follow camera, so the match must have
 * both by then. The static helpers look up the match or display singleton on each call instead,
 * and need it to exist.
 */
#include "game/unit/unit_controller.h"

#include "engine/render/camera.h"
#include "game/core/data/game_datas.h"
#include "game/core/delay_action.h"
#include "game/match/hud/in_game_stamp_controller.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/in_game_manager.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/net/room_socket_controller.h"
#include "game/unit/player_follow_camera.h"
#include "game/unit/unit_rules.h"

namespace qb {
namespace {

// The base rate and then the speed skill's grades, slowest first.
std::vector<float> SpeedLadder() {
  const Table<float>& grades = GameDatas::SkillOf(GrowthType::speed).gradeParam;
  std::vector<float> ladder{1};
  ladder.insert(ladder.end(), grades.begin(), grades.end());
  return ladder;
}

// Takes an absolute base speed but returns a rate. The comparison is exact, so the speed must come
// from the same product of rung and MOVE_SPEED_MOXTAR. With rungs 1, 1.1 and 1.2, a speed on the
// middle one gives 1.2 for +1 and 1 for -1; the top one has nothing above it, so +1 gives 1.
float RateBeside(float speed, int offset) {
  const std::vector<float> ladder = SpeedLadder();
  for (int rung = 0; rung < Count(ladder); ++rung) {
    if (speed == ladder[rung] * Define::MOVE_SPEED_MOXTAR && HasIndex(ladder, rung + offset))
      return ladder[rung + offset];
  }
  return 1;
}

}  // namespace

void UnitController::OnCreate() {
  roomSocketController = Match().roomSocketController;
  refCamera = Match().playerFollowCamera;
  inGameStampController->playerFollowCamera = refCamera->GetCamera();
}

InGameManager& UnitController::Match() { return *InGameManager::Instance(); }

InGameUIManager& UnitController::Hud() { return *InGameUIManager::Instance(); }

GameStageController& UnitController::Stage() { return *Match().gameStageController; }

int UnitController::ReleasedTreasureCount() {
  return Define::TREASURE_COUNT - Count(Stage().GetNonReleaseTreasureIds());
}

bool UnitController::IsTreasureReleased(int treasureId) {
  return !Contains(Stage().GetNonReleaseTreasureIds(), treasureId);
}

Color UnitController::GetTreasureEffectStartColor(int treasureId) { return TreasureColor(treasureId); }

void UnitController::After(float seconds, Action act) { StartRoutine(DelayAction::Delay(seconds, std::move(act))); }

bool UnitController::HasSideStarted() const {
  // A unit without a seat counts as not started, whichever side it is on.
  if (!playerData) return false;
  return isMoxtar ? roomSocketController->isStartGameTracker : roomSocketController->isStartGameEscaper;
}

bool UnitController::Holds(Define::PersistenceBuffType kind) const { return Contains(persistenceBuffTypes, kind); }

float UnitController::GetMoveSpeedUpper() const { return RateBeside(defaultMoveSpeed, +1); }

float UnitController::GetMoveSpeedLower() const { return RateBeside(defaultMoveSpeed, -1); }

float UnitController::GetSendTransformDelay(float distance) {
  using namespace Define;
  // The pause grows in proportion to the distance: the base delay at MIN_SEND_TRANSFORM_DISTANCE,
  // twice that at double the distance, and within the two limits throughout.
  return Clamp(distance / MIN_SEND_TRANSFORM_DISTANCE * SEND_TRANSFORM_DELAY_BASE, MIN_SEND_TRANSFORM_DELAY,
               MAX_SEND_TRANSFORM_DELAY);
}

// The survivor is at no distance from itself, and so reports most often.
float UnitController::ReportPause() const {
  return GetSendTransformDelay(Distance(Position(), Match().humanUnit.Position()));
}

void UnitController::SetUpResultMode(Vec3 position, Quat rotation, Ref<Camera> camera, bool isGetter) {
  EndBuffOrDebuff();
  inGameStampController->playerFollowCamera = std::move(camera);
  GetNode().SetPose(position, rotation);
  if (!isGetter) return;

  Node& bubble = inGameStampController->GetNode();
  // The offset adds to the bubble's present height, so this should run once for each result scene.
  bubble.SetPosition(bubble.Position() + UP * Define::RESULT_GETTER_STAMP_POSITION_OFFSET_Y);
}

void UnitController::ActiveResultCamera(bool isTechnicalFinish) {
  resultCamera->GetNode().SetActive(true);
  if (!isTechnicalFinish) return;

  // A technical finish hides the model and views the scene from a fixed place relative to the
  // camera's parent; otherwise both stay as the template has them.
  bodyContainer->SetActive(false);
  resultCamera->GetNode().SetLocalPosition(Define::TECHNICAL_FINISH_CAMERA_POSITION);
}

void UnitController::PopUpStamp(Define::StampImageType stampId) {
  if (!Match().isEscaper) inGameStampController->ActiveStampImage(stampId);
}

bool UnitController::IsAliveStamp() const { return inGameStampController->GetNode().IsActive(); }

}  // namespace qb

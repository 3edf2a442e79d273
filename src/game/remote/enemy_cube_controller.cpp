// Turning the empty template into a hunter or a survivor, and its looks.
#include "game/remote/enemy_cube_controller.h"

#include <stdexcept>

#include "engine/base/guard.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/data/game_datas.h"
#include "game/core/general_data_manager.h"
#include "game/core/layers.h"
#include "game/match/hud/in_game_player_name_controller.h"
#include "game/match/in_game_manager.h"
#include "game/match/replay/replay_entity.h"
#include "game/unit/player_follow_camera.h"
#include "game/unit/unit_rules.h"
#include "game/unit/view/moxtar_animation_controller.h"
#include "game/unit/view/unit_common_controller.h"

namespace qb {
namespace {

// This is the unscaled size. SetBodyScale multiplies it afresh each time, so it must stay free of
// any scale.
const CapsuleSize HUNTER_CAPSULE{Define::MOXTAR_CHARACTER_COLLIDER_RADIUS,
                                 Define::MOXTAR_CHARACTER_COLLIDER_HEIGHT,
                                 {0, Define::MOXTAR_CHARACTER_COLLIDER_CENTER_Y, 0.8f}};

MoxtarParamater HunterRow(const PlayerData& seat, int level) {
  auto row = GeneralDataManager::GetMoxtarDataOnGear(seat.moxtarDataId, seat.equipGearSlotId);
  // The row may exist and still lack this level; both cases throw, so the caller never gets a row
  // that it cannot use.
  if (!row || !row->growthType.Has(level)) {
    throw std::out_of_range(fmt::format("no hunter {} of level {}", seat.moxtarDataId, level));
  }
  return *std::move(row);
}

}  // namespace

void EnemyCubeController::OnStart() {
  Guard([&] {
    agent->speed = 0;
    inGamePlayerNameController->playerFollowCamera = refCamera->camera;
  });
}

void EnemyCubeController::SetUp(const Seat& seat, bool isSpawnAi, int defaultLevel) {
  if (seat->isMoxtar) {
    // Both lookups come before any member is written, and HunterRow throws before the assignment
    // takes place. That is what leaves the unit unchanged on failure.
    moxtarParamater = HunterRow(*seat, defaultLevel);
  } else if (!GameDatas::SurvivorDatas.Has(seat->survivorDataId)) {
    throw std::out_of_range(fmt::format("no survivor {}", seat->survivorDataId));
  }
  // This must be set before SetUpHunter, which reads it to choose the mesh and to switch the
  // sensor.
  isSpawnAI = isSpawnAi;
  TakeRole(seat, seat->isMoxtar ? layer::ENEMY_MOXTAR : layer::ENEMY_HUMAN);
  SetAIType(seat->AItypeId);
  // From here the role is read from the member, not from the seat, so TakeRole has to come
  // earlier.
  isMoxtar ? SetUpHunter(defaultLevel) : SetUpSurvivor();

  // A copy stops here: its icon is not recorded for the replay and it draws no item.
  if (isSpawnAI) return;
  minimapIcon->GetNode().Get<Replay::ReplayEntity>()->SetEnabled(true);
  holdItemHumanAI = DrawHoldItem();
}

void EnemyCubeController::SetUpHunter(int defaultLevel) {
  // The survivors' mesh lets a decoy go wherever the survivor can.
  const bool isDecoy = isSpawnAI || isNonAttackAI;
  agent->agentType = isDecoy ? Define::NAVMESH_AGENT_TYPE_ID_HUMAN : Define::NAVMESH_AGENT_TYPE_ID_MOXTAR;
  agent->SetEnabled(false);
  SetCapsule(HUNTER_CAPSULE);
  // A copy has no use for the sensor, which is what feels for things around a hunter.
  sensorCollider->SetEnabled(!isSpawnAI);
  // The silhouette is shown to everyone but the survivor's client, where it would betray the
  // hunter through walls.
  ChangeHideSilhouette(!Match().isEscaper, Define::SilhouetteColorType::blue);
  defaultMoveSpeed = Define::AI_MOVE_SPEED_MOXTAR;
  RecomputeMoveSpeed();
  // Each level is applied in turn, since a hunter keeps what the lower ones gave: a default level
  // of 2 runs levels 0, 1 and 2, each with the skill of its own row.
  for (int level = 0; level <= defaultLevel; ++level) LevelUpMoxtar(level);
}

void EnemyCubeController::SetUpSurvivor() {
  // The lookup goes by senderId, so the id has to be in place before SetUp is called.
  otherPlayerUnits = Match().GetOtherPlayerUnits(senderId);
  agent->agentType = Define::NAVMESH_AGENT_TYPE_ID_HUMAN;
  agent->autoBraking = true;
  SetCapsule(SURVIVOR_CAPSULE);
  ChangeHideSilhouette(false, Define::SilhouetteColorType::black);
  defaultMoveSpeed = Define::AI_MOVE_SPEED_HUMAN;
  RecomputeMoveSpeed();
  for (const auto skill : survivorParamater->passiveSkillTypes) SurvivorPassiveSkillEffect(skill);
}

void EnemyCubeController::SetAIType(int aiTypeId) {
  if (isMoxtar) {
    TrackerAILogic = &EnemyCubeController::TrackerAILogicA;
  } else {
    // Types 0 and 1 flee by logic D and the rest by logic A, so type 2 gets A. Hunters have one
    // logic whatever their type.
    EscaperAILogic =
        IsAnyOf(aiTypeId, 0, 1) ? &EnemyCubeController::EscaperAILogicD : &EnemyCubeController::EscaperAILogicA;
  }
}

void EnemyCubeController::SetAnimationEvents(MoxtarAnimationController& model) {
  // The later steps of a jump hang on the ends of the model's animations, so each model needs
  // these handlers of its own.
  model.OnJumpExit.Add(*this, &EnemyCubeController::RemoteJumpEnd);
  model.OnJumpFallExit.Add(*this, &EnemyCubeController::RemoteJumpFallEnd);
  model.OnJumpFallStanExit.Add(*this, &EnemyCubeController::RemoteJumpFallStanEnd);
  model.OnCreateObjEnter.Add(*this, &EnemyCubeController::RemoteCreateObjEnter);
}

void EnemyCubeController::SetCapsule(const CapsuleSize& size) {
  // Collider and agent are sized together so that the paths the agent plans fit the body that
  // collides.
  size.ApplyTo(*unitCollider);
  agent->radius = size.radius;
  agent->height = size.height;
}

void EnemyCubeController::ScaleChange(float changeScaleParam, bool isMoxtarSize, bool isNotShowParticle) {
  // The smoke is held back before the start and after the end, so scaling during set-up stays
  // unseen.
  if (Match().isStartGame && !Match().isEndGame && !isNotShowParticle) particleSetController->PlaySmokeBlue();
  SetBodyScale(changeScaleParam, isMoxtarSize);
  // The comparison is exact: the switch to the survivors' mesh needs this very constant, and a
  // scale merely close to it keeps the mesh.
  if (isMoxtarSize && changeScaleParam == Define::SCALE_DOWN_MIN_MOXTAR) {
    agent->agentType = Define::NAVMESH_AGENT_TYPE_ID_HUMAN;
  }
}

void EnemyCubeController::SetBodyScale(float scale, bool isMoxtarSize) {
  const CapsuleSize& size = isMoxtarSize ? HUNTER_CAPSULE : SURVIVOR_CAPSULE;
  unitBody->SetLocalScale(scale);
  // The size is worked out from the base, not from the current value: a base radius of 0.5 becomes
  // 1.0 at scale 2, and is 0.5 again at scale 1.
  agent->radius = size.radius * scale;
  agent->height = size.height * scale;
  ChangeUnitRunAnimationSpeed();
}

void EnemyCubeController::ChangeHideSilhouette(bool isOn, Define::SilhouetteColorType silhouetteColorType) {
  // Without a model there is no silhouette to switch; this is logged and the caller carries on.
  if (!characterObjectController) return Log::Error("characterObjectController is null");
  isOn ? characterObjectController->OpenHideSilhouette(silhouetteColorType)
       : characterObjectController->CloseHideSilhouette();
}

void EnemyCubeController::ShowHumanXRay(float distanceRate) {
  if (!isMoxtar && characterObjectController) characterObjectController->ShowHumanXRay(distanceRate);
}

// The icon's node stays active: the replay records it.
void EnemyCubeController::ShowMinimapIcon(bool isShown) { minimapIcon->SetEnabled(isShown); }

void EnemyCubeController::PlayIdolAnimation() {
  Animate(charaAniParamIsRun, false);
  Animate(charaAniParamIsSquat, false);
}

void EnemyCubeController::PlayWinningAnimation() {
  if (!isMoxtar) Animate(charaAniParamIsSquat, false);
  Animate(charaAniParamIsWin, true);
}

// The extra ban applies only where this client moves the unit. Elsewhere the base rule decides
// alone, so that a reported pose can still be shown.
bool EnemyCubeController::MaySquat() const { return UnitController::MaySquat() && !(isStop && IsCommandedHere()); }

void EnemyCubeController::PopUpPlayerName() {
  if (!Match().isEscaper) inGamePlayerNameController->ActivePlayerName(Match().playerDatas.At(senderId)->userName);
}

void EnemyCubeController::ClosePlayerName() {
  if (!Match().isEscaper) inGamePlayerNameController->FadeOut();
}

void EnemyCubeController::StandbyReplay() {
  ShowMinimapIcon(!isSpawnAI);
  // Copies are switched off altogether, while the other units start the replay active and with
  // their icons shown.
  GetNode().SetActive(!isSpawnAI);
  DestroyJumpPointer();
}

}  // namespace qb

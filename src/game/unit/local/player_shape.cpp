// The local unit's disguises and sizes, with the colliders and the camera that go with each.

#include "engine/base/random.h"
#include "game/unit/local/player_parts.h"

namespace qb {
namespace {

// How far the camera pulls back: from a disguise, and for each unit of a body's scale.
constexpr float DISGUISE_CAMERA_RATE = 4;
constexpr float CAMERA_RATE_PER_SCALE = 1.5f;

constexpr float LARGE_SURVIVOR_CENTER_Y = 2;

void SetCenterHeight(Collider& collider, float height) {
  const Vec3 center = collider.Center();
  collider.SetCenter({center.x, height, center.z});
}

// The hunters of the match's four seats that are to be seen, or else all of them. The other clients know no copy's id.
std::vector<Seat> HuntersToImitate(const InGameManager& match) {
  std::vector<Seat> all, shown;
  for (const Seat& seat : match.playerDatas.Values()) {
    if (!seat->isMoxtar || seat.IsCopy() || !seat.Unit()) continue;
    all.push_back(seat);
    if (!seat.Unit()->isHide) shown.push_back(seat);
  }
  return shown.empty() ? all : shown;
}

}  // namespace

// Neither kind of disguise is taken in mid-warp: the landing waits for clips of the unit's own model.
void PlayerCubeController::ChangeObject(int objectId) {
  if (isJumping) return;
  if (objectId == ANY_OBJECT) {
    const bool isBanana = currentSecretItemBuffType == ItemBuffType::changeBanana;
    objectId = (isBanana ? Stage().GetChangeObjectBanana() : Stage().GetChangeObjectRandom(isMoxtar)).first;
  }
  WearStageObject(objectId);
  isHide = true;
  if (currentSecretItemBuffType == ItemBuffType::changeNotSlow)
    buffMoveSpeedRate = Define::MOVE_SPEED_RATE_CHANGE_SPPED_UP;
  StepOutInDisguise();
  PullCameraBack(isMoxtar, DISGUISE_CAMERA_RATE);
  roomSocketController->SendChangeCharacterObject(SenderId(), objectId);
}

void PlayerCubeController::ChangeObjectByChangeAttack(int objectId) {
  if (ReplaceBuff(ItemBuffType::changeByChangeAttack)) ChangeObject(objectId);
}

void PlayerCubeController::ChangeIntoHunter() {
  if (isJumping) return;
  const std::vector<Seat> hunters = HuntersToImitate(Match());
  const Seat imitated = At(hunters, Random::Range(0, Count(hunters)));

  WearModelOf(*imitated.Unit())->OpenHideSilhouette(Define::SilhouetteColorType::blue);
  isHide = true;
  StepOutInDisguise();
  if (isMoxtar) PullCameraBack(isMoxtar, DISGUISE_CAMERA_RATE);
  roomSocketController->SendChangeEnemyMoxtar(SenderId(), imitated->senderId);
}

void PlayerCubeController::ChangeIntoSurvivor() {
  if (isInvincible) return;
  WearModelOf(*Match().humanUnit.Unit())->CloseHideSilhouette();
  if (!attackAnimator->IsEnabled()) isStop = false;  // a lunge holds the unit until it has recovered
  isBanAction = true;
  StepOutInDisguise();
  ScaleChange(1, /*asMoxtar=*/false, 0, /*isNotShowParticle=*/true, /*isNotChangeCameraDistance=*/true);
  DisableButtons(ATTACK | SKILL | ITEM, /*isOnDisableImage=*/true);
  AnnounceBuff(ItemBuffType::changeSurvivor);
}

void PlayerCubeController::StepOutInDisguise() {
  particleSetController->PlaySmoke();
  Animate(charaAniParamIsRun, true);
  RefreshSpeed();
}

void PlayerCubeController::ChangeBackFromSurvivor() {
  isBanAction = false;
  RestoreModel();
  ScaleChange(scaleChangeSkillParamTemp, isMoxtar, scaleChangeColliderSkillParamTemp, /*isNotShowParticle=*/true,
              /*isNotChangeCameraDistance=*/true);
}

void PlayerCubeController::EndDisguise() {
  buffMoveSpeedRate = 1;
  isHide = false;
  RestoreModel();
  if (!isMoxtar) {
    refCamera->SetDistanceDefault(IsHumanCameraMode(), 1);
  } else if (Match().isStartGame) {
    refCamera->SetDistanceDefault(isMoxtar, GetUnitBodyScale().x);
  }
}

void PlayerCubeController::RestoreModel() {
  RemoveDisguise();
  particleSetController->PlaySmoke();
  RefreshSpeed();
}

void PlayerCubeController::PullCameraBack(bool asMoxtar, float rate) {
  refCamera->SetDistanceDefault(asMoxtar, 1);
  refCamera->SetDistanceRate(rate);
}

// The mover is on the root, and so does not grow with the body. It never grows taller: a giant fits where it did.
void PlayerCubeController::ScaleChange(float scale, bool asMoxtar, float colliderScale, bool isNotShowParticle,
                                       bool isNotChangeCameraDistance) {
  if (!isNotShowParticle) particleSetController->PlaySmokeBlue();
  unitBody->SetLocalScale(scale);

  CharacterMover& mover = *characterController;
  const float heightScale = std::min(scale, 1.0f);
  if (asMoxtar) {
    mover.SetRadius(HUNTER_MOVER.radius * (colliderScale != 0 ? colliderScale : scale));
    mover.SetHeight(HUNTER_MOVER.height * heightScale);
    SetCenterHeight(mover, HUNTER_MOVER.center.y * heightScale);
  } else {
    mover.SetRadius(SURVIVOR_CAPSULE.radius * scale);
    mover.SetHeight(SURVIVOR_CAPSULE.height * heightScale);
    SetCenterHeight(mover, (scale - 1) * SURVIVOR_TRIGGER.height + SURVIVOR_CAPSULE.center.y);
  }
  ChangeUnitRunAnimationSpeed();

  if (isNotChangeCameraDistance) return;
  refCamera->SetDistanceDefault(asMoxtar, 1);
  if (scale > 1) refCamera->SetDistanceRate(scale * CAMERA_RATE_PER_SCALE);
}

// Makes that the size which buffs return to; `TakeGrownSize` puts it on.
void PlayerCubeController::RememberGiantSize() {
  scaleChangeSkillParamTemp = Define::SCALE_UP_MAX_MOXTAR;
  scaleChangeColliderSkillParamTemp = Define::SCALE_UP_MAX_MOXTAR_COLLIDER;
}

void PlayerCubeController::TakeGrownSize() {
  ScaleChange(scaleChangeSkillParamTemp, isMoxtar, scaleChangeColliderSkillParamTemp, /*isNotShowParticle=*/false,
              /*isNotChangeCameraDistance=*/false);
}

void PlayerCubeController::Enlarge() {
  if (!isMoxtar) return EnlargeSurvivor();
  ScaleChange(Define::SCALE_UP_MAX_MOXTAR, isMoxtar, Define::SCALE_UP_MAX_MOXTAR_COLLIDER, /*isNotShowParticle=*/true,
              /*isNotChangeCameraDistance=*/false);
}

void PlayerCubeController::EnlargeSurvivor() {
  EnlargeSurvivorBody();
  mainTriggerCollider->SetHeight(Define::HUMAN_TRIGGER_COLLIDER_HEIGHT_SCALE_UP);
  SetCenterHeight(*mainTriggerCollider, Define::HUMAN_TRIGGER_COLLIDER_CENTER_Y_SCALE_UP);
  if (IsHumanCameraMode()) PullCameraBack(/*asMoxtar=*/true, Define::SCALE_UP_MAX_HUMAN);
}

void PlayerCubeController::EnlargeSurvivorBody() {
  unitBody->SetLocalScale(Define::SCALE_UP_MAX_HUMAN);
  characterController->SetRadius(SURVIVOR_CAPSULE.radius * Define::SCALE_UP_MAX_HUMAN);
  SetCenterHeight(*characterController, LARGE_SURVIVOR_CENTER_Y);
  characterController->SetStepOffset(Define::STEP_OFFSET_HUMAN_DEFAULT_SCALE_UP);
  ChangeUnitRunAnimationSpeed();
}

void PlayerCubeController::RestoreSize() {
  if (scaleChangeSkillParamTemp != 1) return TakeGrownSize();
  isMoxtar ? RestoreHunterSize() : RestoreSurvivorSize();
}

void PlayerCubeController::RestoreHunterSize() {
  ScaleChange(1, isMoxtar, 1, /*isNotShowParticle=*/true, /*isNotChangeCameraDistance=*/false);
  characterController->SetStepOffset(Define::STEP_OFFSET_MOXTAR_DEFAULT);
}

void PlayerCubeController::RestoreSurvivorSize() {
  ScaleChange(1, /*asMoxtar=*/false, 0, /*isNotShowParticle=*/true, /*isNotChangeCameraDistance=*/true);
  characterController->SetStepOffset(Define::STEP_OFFSET_HUMAN_DEFAULT);
  mainTriggerCollider->SetHeight(SURVIVOR_TRIGGER.height);
  SetCenterHeight(*mainTriggerCollider, SURVIVOR_TRIGGER.center.y);
  refCamera->SetDistanceDefault(isMoxtar || IsHumanCameraMode(), 1);
}

}  // namespace qb

// The local unit's life: taking a role, and what it does each frame and each physics step.

#include "engine/render/sprite_renderer.h"
#include "game/core/general_data_manager.h"
#include "game/profile/player_data_manager.h"
#include "game/unit/local/player_parts.h"
#include "game/unit/view/moxtar_animation_controller.h"

namespace qb {

// Fits the local unit out as a hunter or a survivor, then drives it. SetUp picks the role, and
// with it the HUD, camera, speed and colliders. After that OnFrame reads the input and senses
// survivors, while OnStep moves the unit, reports its position and runs its timers. Both do
// nothing for the role until playerData is there. They share state: ReadInput leaves the velocity
// that Move consumes, and OnStep stores the time step that SenseSurvivor also counts with.
void PlayerCubeController::OnCreate() {
  UnitController::OnCreate();
  attackStunAnimationSpeed = Define::ATTACK_STUN_ANIMATION_SPEED_DEFAULT;
}

void PlayerCubeController::OnStart() {
  Guard([&] { refCamera->NotViewHideUnit(isMoxtar); });
}

void PlayerCubeController::OnFrame() {
  if (!playerData) return;
  Guard([&] {
    ReadInput();
    SenseSurvivor();
    KeepLungeOnGround();
  });
}

void PlayerCubeController::OnStep() {
  // Stored before anything else, since Move scales both the walk and the fall by it.
  deltatimeOnUpdate = Time::Delta();
  if (!playerData) return;

  // Moving comes first, so that the report carries this step's position. A held unit skips both,
  // but the timers below still run, so a hold does not prolong a buff.
  if (HasSideStarted() && !IsHeld()) {
    Move();
    ReportPosition();
  }
  StepFlight();
  TickGauge();
  TickBuff();
  TickHiddenBuffs();
  TintTreasureJumpButton();
}

void PlayerCubeController::SetUp(const Seat& seat, Ref<Joystick2> stick) {
  joystick = std::move(stick);
  seat->isMoxtar ? SetUpHunter(seat) : SetUpSurvivor(seat);
  characterObjectController->OpenHideSilhouette(Define::SilhouetteColorType::black);
}

void PlayerCubeController::SetUpHunter(const Seat& seat) {
  moxtarParamater = GeneralDataManager::Instance()->GetMoxtarDataOnGear(seat->moxtarDataId).value();
  Hud().CloseHumanUI();
  Hud().OpenMoxtarUI();
  TakeRole(seat, layer::MY_MOXTAR);
  // Needs moxtarParamater, set above, and fills the growth types that LoadParticle reads below.
  FitHunter();
  SetRandomPowerUpSkill();
  particleSetController->LoadParticle(moxtarParamaterGrowthTypes);
  smashPower = Define::MOXTAR_ATTACK_EXPLOSIVE_POWER_2;
}

// Swaps the hunter within the same role, so the HUD panels and the role itself stay as they are. A
// survivor is left untouched.
void PlayerCubeController::ChangeMoxtar(int moxtarId) {
  if (!isMoxtar) return;
  moxtarParamater = GameDatas::MoxtarDatas[moxtarId];
  playerData->moxtarDataId = moxtarId;
  moxtarLevelCap = Define::MOXTAR_LEVEL_MAX;
  AttachModel("Moxtar/moxtar_" + moxtarParamater->avatarId, layer::MY_MOXTAR);
  FitHunter();
  particleSetController->LoadParticle(moxtarParamaterGrowthTypes);
  LevelUpMoxtar(0);
}

// Skills, speed, camera and colliders for the hunter in `moxtarParamater`.
void PlayerCubeController::FitHunter() {
  moxtarParamaterGrowthTypes = moxtarParamater->growthType;
  moxtarParamaterGrowthGrades = moxtarParamater->growthGrade;
  // Entries 1 to 3 get icons, so the list must hold at least four; entry 0 is not shown here.
  Hud().SetUpMoxtarSkillIcon(moxtarParamaterGrowthTypes[1], moxtarParamaterGrowthTypes[2],
                             moxtarParamaterGrowthTypes[3]);
  // Overwrites the base speed, including one that the distance or the speed ladder had set.
  SetBaseSpeed(Define::MOVE_SPEED_MOXTAR);
  refCamera->SetUp(/*asMoxtar=*/true, GetNode(), /*isTechnicalFinish=*/false);
  HUNTER_MOVER.ApplyTo(*characterController);
  HUNTER_TRIGGER.ApplyTo(*mainTriggerCollider);
}

void PlayerCubeController::SetUpSurvivor(const Seat& seat) {
  Hud().CloseMoxtarUI();
  Hud().OpenHumanUI();
  TakeRole(seat, layer::MY_HUMAN);
  // From here on survivorParamater is read without a null check, so it must be filled by the time
  // TakeRole returns.
  Hud().SetUpBananaIndicator(survivorParamater->bananaGaugeRate);
  refCamera->SetUp(IsHumanCameraMode(), GetNode(), /*isTechnicalFinish=*/false);

  bananaIndicatorDecremenetValue = Define::BANANA_INDICATOR_DECREMENT_VALUE;
  SetBaseSpeed(survivorParamater->moveSpeedRate * Define::MOVE_SPEED_HUMAN);
  SURVIVOR_CAPSULE.ApplyTo(*characterController);
  SURVIVOR_TRIGGER.ApplyTo(*mainTriggerCollider);

  // Passive skills come after the default speed and colliders, which would otherwise overwrite
  // whatever a skill had changed in them.
  for (const PassiveSkillType skill : survivorParamater->passiveSkillTypes) SurvivorPassiveSkillEffect(skill);
  BananaGaugeEffect(bananaGaugeEffectType, bananaIndicatorValue);
  if (!seat->isAI) ShowMiniMapIconOutLine();
}

// Ties the clips of this one model to the unit's state. CreateObjEnd, for one, gives back the
// buttons and the movement that CreateObject took away, so without its event a hunter would stay
// rooted after placing an object.
void PlayerCubeController::SetAnimationEvents(MoxtarAnimationController& model) {
  model.OnJumpExit.Add(*this, &PlayerCubeController::JumpEnd);
  model.OnJumpFallExit.Add(*this, &PlayerCubeController::JumpFallEnd);
  model.OnJumpFallStanExit.Add(*this, &PlayerCubeController::JumpFallStunEnd);
  model.OnCreateObjEnter.Add(*this, &PlayerCubeController::CreateObjStart);
  model.OnCreateObjExit.Add(*this, &PlayerCubeController::CreateObjEnd);
}

void PlayerCubeController::SetUpCamera() {
  if (isMoxtar) return refCamera->SetUp(/*asMoxtar=*/true, nullptr, /*isTechnicalFinish=*/false);

  refCamera->SetUp(IsHumanCameraMode(), GetNode(), /*isTechnicalFinish=*/false);
  // Repeats the pull that EnlargeSurvivor gives the camera, because a survivor who is always large
  // needs it again after the set-up above. It applies only with the hunters' camera, as it does
  // there.
  if (IsHumanCameraMode() && survivorParamater->passiveSkillTypes.Contains(PassiveSkillType::alwaysScaleUp)) {
    PullCameraBack(/*asMoxtar=*/true, Define::SCALE_UP_MAX_HUMAN);
  }
}

// The setting that gives the survivor the hunters' camera.
bool PlayerCubeController::IsHumanCameraMode() { return PlayerDataManager::Instance()->GetHumanCameraMode(); }

// The player's setting is checked here, so callers can ask for a shake without looking at it.
void PlayerCubeController::ShakeCamera(float duration, float magnitude, float speed) {
  if (!PlayerDataManager::Instance()->isDisableCameraEffect) refCamera->Shake(duration, magnitude, speed);
}

const std::string& PlayerCubeController::SenderId() const { return roomSocketController->senderId; }

void PlayerCubeController::ShowMiniMapIconOutLine() { minimapIconOutLine->GetNode().SetActive(true); }

// Idling has no flag of its own here: it is what remains once these four are cleared.
void PlayerCubeController::PlayIdolAnimation() {
  Animate(charaAniParamIsRun, false);
  Animate(charaAniParamIsAttack, false);
  Animate(charaAniParamIsWin, false);
  Animate(charaAniParamIsSquat, false);
}

void PlayerCubeController::PlayWinningAnimation() {
  Animate(charaAniParamIsRun, false);
  Animate(charaAniParamIsAttack, false);
  Animate(charaAniParamIsWin, true);
}

}  // namespace qb

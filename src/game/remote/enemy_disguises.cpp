// The buffs that hide a unit, or pass it off as something else.
#include "engine/nav/nav_agent.h"
#include "game/match/in_game_manager.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/net/room_socket_controller.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/unit/effects/particle_set_controller.h"
#include "game/unit/view/unit_common_controller.h"

namespace qb {
namespace {

// A false hunter shows through walls as the real ones do.
void ShowAsHunter(const Ref<UnitCommonController>& view) {
  if (view) view->OpenHideSilhouette(Define::SilhouetteColorType::blue);
}

}  // namespace

void EnemyCubeController::StartInvisibility() {
  isHide = true;
  particleSetController->PlaySmoke();
  characterObjectController->InvisibleBody();
  ShowMinimapIcon(false);
  AnnounceBuff(ItemBuffType::invisible);
  SlowDownIfCommanded(Define::MOVE_SPEED_RATE_INVISIBLE);
}

void EnemyCubeController::EndInvisibility() {
  isHide = false;
  EndSlowDownIfCommanded();
  characterObjectController->VisibleBody();
  particleSetController->PlaySmoke();
  ShowMinimapIcon(true);
}

void EnemyCubeController::StartObjectDisguise() {
  BeginDisguise();
  isHide = true;
  if (!HasShield()) isInvincible = false;
  changingPrefabId = Stage().GetChangeObjectRandom(isMoxtar).first;
  ShowAsHunter(WearStageObject(changingPrefabId));
  ShowMinimapIcon(false);
  if (IsCommandersPlayer()) roomSocketController->SendChangeCharacterObject(senderId, changingPrefabId);
  SlowDownIfCommanded(Define::MOVE_SPEED_RATE_CHANGE);
}

// A hunter is turned into the survivor's double, and is harmless for as long.
void EnemyCubeController::StartSurvivorDisguise() {
  if (isInvincible) return;
  isNonAttackAI = isNonSkillAI = true;
  BeginDisguise();
  if (const auto view = WearModelOf(*Match().humanUnit.Unit())) view->CloseHideSilhouette();
  Animate(charaAniParamIsRun, true);
  ScaleChange(1, /*isMoxtarSize=*/false, /*isNotShowParticle=*/true);
  AnnounceBuff(ItemBuffType::changeSurvivor);
  if (IsCommandersPlayer()) agent->agentType = Define::NAVMESH_AGENT_TYPE_ID_HUMAN;
}

void EnemyCubeController::EndSurvivorDisguise() {
  isNonAttackAI = isNonSkillAI = false;
  EndSlowDownIfCommanded();
  if (isMoxtar && IsCommandersUnit()) agent->agentType = Define::NAVMESH_AGENT_TYPE_ID_MOXTAR;
  ResetCharacterObject();
  ScaleChange(scaleChangeSkillParamTemp, isMoxtar, /*isNotShowParticle=*/true);
}

void EnemyCubeController::ChangeCharacterObject(int changePrefabId) {
  EndBuffOrDebuff();
  BeginDisguise();
  WearStageObject(changePrefabId);
  SettleIntoDisguise();
}

void EnemyCubeController::ChangeEenemyMoxtar(const UnitController& imitated) {
  EndBuffOrDebuff();
  BeginDisguise();
  ShowAsHunter(WearModelOf(imitated));
  SettleIntoDisguise();
  if (!HasShield()) isInvincible = false;
}

// The model is about to be hidden, and the clips of a warp with it: a unit in the air lands at once.
void EnemyCubeController::BeginDisguise() {
  if (isJumping) {
    RemoteJumpEnd();
    RemoteJumpFallEnd();
    isInvincible = HasShield() && isInvincible;
    if (isAI) EndStop();
  }
  particleSetController->PlaySmoke();
}

void EnemyCubeController::SettleIntoDisguise() {
  isHide = true;
  Animate(charaAniParamIsRun, true);
  ShowMinimapIcon(false);
  ChangeUnitRunAnimationSpeed();
  currentSecretItemBuffType = ItemBuffType::change;
}

void EnemyCubeController::ResetCharacterObject() {
  particleSetController->PlaySmoke();
  RemoveDisguise();
  ShowMinimapIcon(true);
}

}  // namespace qb

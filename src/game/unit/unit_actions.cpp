// The halves of lunges, warps, buffs and contacts that are the same for every unit.

#include "engine/base/lists.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/delay_action.h"
#include "game/core/resource_loader.h"
#include "game/match/in_game_manager.h"
#include "game/match/stage/power_up_item_controller.h"
#include "game/match/stage/trap_controller.h"
#include "game/net/room_socket_controller.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/unit/effects/particle_controller.h"
#include "game/unit/effects/particle_set_controller.h"
#include "game/unit/unit_controller.h"
#include "game/unit/view/unit_common_controller.h"

namespace qb {
namespace {

constexpr float JUMP_POINTER_HEIGHT = 1;
constexpr float STUN_BURST_HEIGHT = 4;
constexpr float STUN_BURST_SECONDS = 1;
constexpr float GROUND_PROBE_HEIGHT = 4;
constexpr float ABDUCTION_DELAY = 1;     // from the warp trap's stun
constexpr float TRAMPLING_SCALE = 1.1f;  // from this size on, walking into a thing breaks it
constexpr const char* BURNING_HUNTER_MODEL = "207";

SphereCollider& HitAreaOf(const TrapController& pointer) { return *pointer.GetNode().Get<SphereCollider>(); }

}  // namespace

// The recovery undoes this in two steps. BeginRecovery disarms the sphere and clears the attack
// flags, and EndRecovery resets the speed and disables the animator. Neither makes the body
// kinematic again.
void UnitController::BeginLunge(float speed) {
  rigidbody->SetKinematic(false);
  attackCollider->SetEnabled(true);
  attackAnimator->SetEnabled(true);
  attackAnimator->speed = speed;
  attackAniParamMoveDistance.SetValue(attackMoveDistance);
  attackAniParamIsAttack.SetValue(true);
  Animate(charaAniParamIsAttack, true);
}

void UnitController::BeginRecovery() {
  // From here on BreaksObjects asks for the trampling size again instead of the lunge's.
  isPlayingAction = false;
  attackCollider->SetEnabled(false);
  attackAniParamIsAttack.SetValue(false);
  // The animator stays enabled, since the recovery still plays on it; EndRecovery is what disables
  // it. The maximum, once flagged, overrides the unit's own recovery speed.
  attackAnimator->speed =
      isAttackStunAnimationSpeedMax ? Define::ATTACK_STUN_ANIMATION_SPEED_MAX : attackStunAnimationSpeed;
  Animate(charaAniParamIsAttack, false);
  Animate(charaAniParamIsRun, false);
}

void UnitController::EndRecovery() {
  attackAnimator->speed = 1;
  attackAnimator->SetEnabled(false);
  // The match can be won while the getter is still in its lunge, so the celebration waits until
  // the recovery is over.
  if (Match().isMoxtarWin && Match().getterSenderId == SenderId()) PlayWinningAnimation();
}

void UnitController::PlayAttackWaves() {
  particleSetController->PlayAttackWave();
  particleSetController->PlayAttackWave2();
}

bool UnitController::IsWallBefore(Vec3 prey) const {
  // Both ends are raised by the same height, which keeps the line off the ground between two units
  // on one level. Only the stage layers are tested, so other units do not block it.
  const Vec3 eyes = UP * Define::LINE_CAST_HEIGHT;
  return Physics::Linecast(Position() + eyes, prey + eyes, layer::STAGE_MASK).has_value();
}

TrapController& UnitController::PlaceJumpPointer(Vec3 fallPosition, float pointerScale) {
  // One marker serves every warp of this unit. Its hit area may still be on from the last landing,
  // so it is switched off below before the marker moves, and LandOnJumpPointer switches it on
  // again.
  if (!jumpPointer) jumpPointer = Node::Instantiate(jumpPointerTemplate).Get<TrapController>();
  jumpPointer->isMoxtarTrap = isMoxtar;
  HitAreaOf(*jumpPointer).SetEnabled(false);

  Node& marker = jumpPointer->GetNode();
  marker.SetPosition(fallPosition + UP * JUMP_POINTER_HEIGHT);
  marker.SetLocalScale({pointerScale, pointerScale, marker.LocalScale().z});
  return *jumpPointer;
}

void UnitController::LandOnJumpPointer() {
  if (!jumpPointer) return;
  jumpPointer->jumpPointerSprite->SetEnabled(false);
  jumpPointer->PlayJumpFallEffect(/*isPlayHumanFallDownSe=*/!isMoxtar);
  HitAreaOf(*jumpPointer).SetEnabled(true);
  // DestroyJumpPointer can run during this wait, hence the second check of the marker inside the
  // callback.
  After(Define::TARGET_JUMP_STUN_TIME, [this] {
    if (jumpPointer) HitAreaOf(*jumpPointer).SetEnabled(false);
  });
}

void UnitController::DestroyJumpPointer() {
  if (jumpPointer) jumpPointer->GetNode().Destroy();
}

bool UnitController::IsSlowedByLanding() const {
  return !isMoxtar && Match().currentHoldItemGrowthType == GrowthType::randomWarp;
}

void UnitController::GiveUpHiding() {
  // Only the buffs that IsCanceledBuff names end here; a timed buff of another type runs on
  // through the attack or skill.
  if (IsCanceledBuff(currentSecretItemBuffType)) EndBuffOrDebuff();
}

void UnitController::ShowStun() {
  Animate(charaAniParamIsStun, true);
  GenerateStunHitParticle(Position());
  particleSetController->PlayStun();
}

void UnitController::HideStun() {
  Animate(charaAniParamIsStun, false);
  particleSetController->StopStun();
}

// The burst times itself, since a copy that is knocked down is gone before it is.
void UnitController::GenerateStunHitParticle(Vec3 position) {
  const Ref<ParticleController> burst = SpawnEffect("Particles/StunExplosion", position + UP * STUN_BURST_HEIGHT);
  burst->Play();
  burst->StartRoutine(DelayAction::Delay(STUN_BURST_SECONDS, [burst] { burst->GetNode().Destroy(); }));
}

void UnitController::ActiveSuperModeEffect(Color startColor, float effectScale) {
  // The berserk effect uses this same flag, so ending either effect clears it for both.
  // BreaksObjects reads it too: while it is set, the unit breaks things at any size.
  isSuperMode = true;
  particleSetController->PlayParticle(ParticleSetController::ParticleType::SuperMode, false, startColor, effectScale);
}

void UnitController::InactiveSuperModeEffect() {
  isSuperMode = false;
  particleSetController->StopSuperMode();
}

void UnitController::ActiveBerserkEffect() {
  isSuperMode = true;
  particleSetController->PlayParticle(ParticleSetController::ParticleType::Berserk, false, colors::RED);
  particleSetController->PlayParticle(GrowthType::berserk);
}

void UnitController::InactiveBerserkEffect() {
  isSuperMode = false;
  particleSetController->StopBerserkMode();
  particleSetController->StopParticle(GrowthType::berserk);
}

void UnitController::PlayShieldBreak() {
  particleSetController->StopParticle(SurvivorParamater::SurvivorActiveSkillType::godShield);
  particleSetController->PlayJumpStart();
}

void UnitController::EndShieldInvincibility() {
  // Several states share the one invincible flag. A shield taken up again, a warp, a revival or
  // the ragdoll each keep it set, and it is cleared only when none of them holds.
  if (!HasShield() && !isJumping && !isReviving && !isRagdoll) isInvincible = false;
}

void UnitController::PlayTreasureReleaseEffect(int treasureId) {
  using enum Define::TreasureReleaseEffectType;
  if (treasureReleaseEffectType == none) return;
  // Every type other than none and treasurePower takes the reversed effect.
  const GrowthType skill =
      treasureReleaseEffectType == treasurePower ? GrowthType::treasurePower : GrowthType::treasurePowerRev;
  particleSetController->PlayParticle(skill, /*selfDestroy=*/false, /*selfDisable=*/true,
                                      GetTreasureEffectStartColor(treasureId));
}

void UnitController::ShowFlames(bool isBurning) {
  // Reading the row throws when there is none, so this may be called for hunters only.
  if (moxtarParamater.value().avatarId != BURNING_HUNTER_MODEL) return;
  isBurning ? characterObjectController->PlayParticles() : characterObjectController->StopParticles();
}

bool UnitController::BeginRevival(bool isRemote) {
  if (isReviving) return false;
  // The buff ends before the flags are set, so nothing that its ending resets can undo them.
  EndBuffOrDebuff();
  isReviving = isInvincible = isStop = true;
  EndPersistenceBuff(Define::PersistenceBuffType::Rerays, isRemote);
  Animate(charaAniParamIsDown, true);
  // The effect loads asynchronously and appears where the unit is when loading completes. It
  // destroys itself after playing, so EndRevival has only the flags and the pose to restore.
  StartRoutine(ResourceLoader::LoadResourceAsync<Template>("Particles/Rerays", [this](const Template& effect) {
    Node::Instantiate(effect, Position(), NO_ROTATION).Get<ParticleController>()->Play(0, /*selfDestroy=*/true);
  }));
  return true;
}

void UnitController::EndRevival() {
  // Lunges, warps and shields use isStop and isInvincible as well. Without this check, a call
  // outside a revival would clear what they had set.
  if (!isReviving) return;
  isReviving = isInvincible = isStop = false;
  Animate(charaAniParamIsDown, false);
}

// A copy that is knocked down takes itself off the list; one in super mode refuses, and stays.
void UnitController::MakeRoomForCopy() {
  particleSetController->PlaySmokeBlue();
  // Copies that are gone leave empty entries. They are dropped first, so that they neither count
  // towards the limit nor stand at the front, where the call below would go through an empty
  // reference. At the limit only the oldest copy is knocked down, one for each call.
  std::erase(spawnAIList, nullptr);
  if (Count(spawnAIList) >= Define::MAX_SPAWN_AI_COUNT) spawnAIList.front()->ActiveSecretItemBuff(ItemBuffType::down);
}

CopyOrder UnitController::OrderCopy(int level) const {
  // An id of 0 means that the unit has no row for that role.
  return {.commanderSenderId = SenderId(),
          .spawnPosition = Position(),
          .spawnMoxtarId = moxtarParamater ? moxtarParamater->id : 0,
          .spawnSurvivorId = survivorParamater ? survivorParamater->id : 0,
          .isMoxtarAI = isMoxtar,
          .defaultLevel = level};
}

bool UnitController::BreaksObjects() const {
  // Outside a lunge a body scale of 1.1 is enough and 1.0 is not; a lunge has a threshold of its
  // own. Super mode or a shield makes the size irrelevant.
  const float sizeNeeded = isPlayingAction ? Define::CLASH_OBJECT_SCALE_MIN : TRAMPLING_SCALE;
  return GetUnitBodyScale().x >= sizeNeeded || isSuperMode || HasShield();
}

void UnitController::LayTrap(TrapType trapType, Vec3 position) {
  Match().SetTrap(trapType, position, isMoxtar);
  roomSocketController->SendSetTrap(trapType, position, isMoxtar);
}

// On the ground there, if there is any near the unit's own height.
void UnitController::PlaceAhead(GrowthType objectKind, float distance) {
  const Vec3 ahead = Position() + GetNode().Forward() * distance;
  // The ray starts 4 above the unit's height and goes straight down, so it also finds ground
  // somewhat higher than the unit. If it hits no stage, the object goes at the unit's own height.
  const auto ground =
      Physics::Raycast(ahead + UP * GROUND_PROBE_HEIGHT, -UP, Define::SPAWN_OBJECT_RAY_DISTANCE, layer::STAGE_MASK);
  Match().SetEffectObject(objectKind, ground ? ground->point : ahead, GetNode().EulerAngles());
}

void UnitController::SufferTrap(TrapType trapType) {
  switch (trapType) {
    case TrapType::slow: ActiveSecretItemBuff(ItemBuffType::slow); break;
    case TrapType::longSlow: ActiveSecretItemBuff(ItemBuffType::longSlow); break;
    case TrapType::stun: ActiveSecretItemBuff(ItemBuffType::stun); break;
    case TrapType::banana: ActiveSecretItemBuff(ItemBuffType::stunShort); break;
    case TrapType::fire: ActiveSecretItemBuff(ItemBuffType::stunMili); break;
    case TrapType::randomWarp:
      ActiveSecretItemBuff(ItemBuffType::stun);
      // The warp does not depend on the stun: a unit that refuses the buff is still carried off a
      // second later. The match may end within that second, so this is checked when the time is
      // up.
      After(ABDUCTION_DELAY, [this] {
        if (!Match().isEndGame) BeCarriedOff();
      });
      break;
    case TrapType::forwardWall: PlaceAhead(GrowthType::spawnWallOnTrap, Define::SPAWN_WALL_SKILL_DISTANCE); break;
    case TrapType::forwardWall_SG: PlaceAhead(GrowthType::spawnWallSGOnTrap, Define::SPAWN_WALL_SKILL_DISTANCE); break;
    case TrapType::blind:  // it takes a screen to be blinded
    case TrapType::smell:
    case TrapType::point: break;
  }
}

// True means only that the type is not none. A bananaTrap with an empty item lays nothing and
// still gives true, and so does a dash that the unit refuses.
bool UnitController::BananaGetEffect(Define::BananaGetEffectType effectType, const Ref<PowerUpItemController>& item) {
  using enum Define::BananaGetEffectType;
  if (effectType == none) return false;

  // Hiding the item leaves its node in place, so the trap can still take its position below.
  if (item) item->GetNode().SetActive(false);
  if (effectType == bananaDash) ActiveSecretItemBuff(ItemBuffType::superModeShort);
  if (effectType == bananaTrap && item) LayTrap(TrapType::banana, item->GetNode().Position());
  return true;
}

}  // namespace qb

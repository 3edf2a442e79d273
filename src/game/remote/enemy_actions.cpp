// Strikes, warps, revivals and lasting buffs: replayed for the room, and reused by the computer players.
#include "engine/nav/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/layers.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/in_game_manager.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/match/stage/trap_controller.h"
#include "game/net/room_socket_controller.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/unit/effects/particle_set_controller.h"
#include "game/unit/player_follow_camera.h"
#include "game/unit/unit_rules.h"
#include "game/unit/view/unit_common_controller.h"

namespace qb {
namespace {

using Define::PersistenceBuffType;
constexpr auto GOD_SHIELD = SurvivorParamater::SurvivorActiveSkillType::godShield;

constexpr float STEPS_PER_SECOND = 60;
constexpr float BLAST_DELAY = 0.6f;
constexpr float BLAST_REACH = 13;
constexpr float BLAST_UPWARD_SHIFT = 0.5f;
constexpr LayerMask BLAST_LAYERS = MaskOf({layer::MY_HUMAN, layer::ENEMY_HUMAN, layer::BROKEN_OBJECT});
constexpr float FOLLOWED_REVIVAL_SECONDS = 5.5f;

}  // namespace

// ---- Strikes

void EnemyCubeController::RemoteAttackMoxtar(int endAttackFrame, Vec3 startAttackPosition, Vec3 startAttackRotate) {
  GiveUpHiding();
  GetNode().SetPose(startAttackPosition, Euler(startAttackRotate));
  SetTransformData(startAttackPosition, startAttackRotate);
  isStop = true;
  // The strike is sped up to finish on the frame the message names. With the end at frame 630 and
  // the counter at 600, 30 frames or half a second remain, and the speed is 1 / 0.5 = 2. The
  // subtraction is widened to 64 bits before it is turned into a float.
  const float secondsLeft =
      static_cast<float>(int64_t{endAttackFrame} - roomSocketController->frameCounter) / STEPS_PER_SECOND;
  // The strike is already over by the time its message is handled. The unit has taken its place
  // and stays stopped, but no lunge is played; going on would divide by zero or give a negative
  // speed.
  if (secondsLeft <= 0) return;

  // A player may recover sooner than its replay, whose end would then strand the new strike.
  if (attackAnimator->IsEnabled()) attackAnimator->Play("Ready");
  StartStrike(1 / secondsLeft);
}

// The strike of a unit driven on this client: it starts where the unit stands and at normal speed,
// with no lost time to catch up on.
void EnemyCubeController::AttackMoxtar() {
  GiveUpHiding();
  if (Match().isEnemyAICommander) agent->isStopped = true;
  StartStrike(1);
}

void EnemyCubeController::StartStrike(float speed) {
  isStop = isPlayingAction = true;
  // The collider turns solid for the strike; RemoteEndAttackStunMoxtar makes it a trigger again.
  unitCollider->SetTrigger(false);
  BeginLunge(speed);
  After(BLAST_DELAY, [this] {
    PlayAttackWaves();
    AttackExplosionForce();
  });
}

void EnemyCubeController::AttackExplosionForce() {
  const Vec3 center = particleSetController->GetAttackWavePosition();
  // The mask limits the blast to humans and broken objects, and colliders without a rigid body are
  // passed over.
  for (const Ref<Collider>& collider : Physics::OverlapSphere(center, BLAST_REACH, BLAST_LAYERS)) {
    if (const Ref<RigidBody> body = collider->AttachedBody()) {
      body->AddExplosionForce(Define::MOXTAR_ATTACK_EXPLOSIVE_POWER, center, Define::MOXTAR_ATTACK_EXPLOSIVE_RADIUS,
                              BLAST_UPWARD_SHIFT);
    }
  }
}

void EnemyCubeController::RemoteEndAttackMoxtar() {
  BeginRecovery();
  if (isAI) rigidbody->SetKinematic(true);
  if (isMoxtar && !isHide) ShowMinimapIcon(true);
}

// Undoes what the strike set up. The agent is released before it gets a destination, and only the
// client that commands the unit steers it, and only while its path is not invalid.
void EnemyCubeController::RemoteEndAttackStunMoxtar() {
  agent->isStopped = false;
  if (IsCommandersUnit() && agent->Status() != PathStatus::Invalid) agent->SetDestination(Match().humanUnit.Position());
  unitCollider->SetTrigger(true);
  rigidbody->SetKinematic(true);
  positionData = Position();
  if (isAI) isStop = false;
  EndRecovery();
}

// ---- Skills

void EnemyCubeController::ExecActiveSkillRemote(GrowthType skillType, Vec3 skillTargetPosition, int skillEffectId,
                                                float jumpPointerScale) {
  using enum GrowthType;
  // Both look-ups throw for what does not exist.
  if (skillType == changeObject) Stage().GetChangeObject(skillEffectId);
  const UnitController* imitated =
      skillType == changeObjectEnemyMoxtar ? &*Match().playerDatas.At(std::to_string(skillEffectId)).Unit() : nullptr;

  // The unit is first touched here, after the look-ups, so a message with an unknown id throws and
  // leaves it as it was.
  GiveUpHiding();
  switch (skillType) {
    case spawnAICopy:
    case spawnAttackAICopy:
    case spawnAICopyBurning: return SpawnAI();
    case selfInvisible:
    case selfInvisibleSlow: ActiveSecretItemBuff(ItemBuffType::invisible); return;
    case randomWarp:
    case nearWarp:
    case randomWarpUfo: return RemoteJump(skillTargetPosition, jumpPointerScale, skillType == randomWarpUfo);
    case changeObject: return ChangeCharacterObject(skillEffectId);
    case changeObjectEnemyMoxtar: return ChangeEenemyMoxtar(*imitated);
    default: Log::Error("Invalid active skill type:{}", static_cast<int>(skillType));
  }
}

// The copies come in messages of their own.
void EnemyCubeController::SpawnAI() { particleSetController->PlaySmokeBlue(); }

void EnemyCubeController::RemoteCreateObjStart() { Animate(charaAniParamIsCreateObj, true); }

void EnemyCubeController::RemoteCreateObjEnter() { Animate(charaAniParamIsCreateObj, false); }

// ---- Warps. The model's three clips carry one through: up and away, down again, back on its feet.

void EnemyCubeController::RemoteJump(Vec3 fallPosition, float pointerScale, bool isStunnningJump) {
  // The landing steps below do nothing unless this is set, so it goes up before the clip starts.
  isJumping = true;
  TakeOff(fallPosition, pointerScale, isStunnningJump);
  After(JUMP_START_EFFECT_DELAY, [this] { particleSetController->PlayJumpStart(); });
}

// Leaves isJumping to the caller. RemoteJump sets it at once, while Warp sets it for a forced warp
// only when the room is not open.
void EnemyCubeController::TakeOff(Vec3 fallPosition, float pointerScale, bool isStunning) {
  if (isAI) Stop();
  // Lasts through the whole warp; RemoteJumpFallStanEnd lifts it.
  isInvincible = true;
  jumpFallPosition = fallPosition;
  Animate(isStunning ? charaAniParamIsJumpStun : charaAniParamIsJump, true);
  PlaceJumpPointer(fallPosition, pointerScale).jumpPointerSprite->SetEnabled(true);
}

// Runs at the end of the rise and again at the end of the fall, so the unit stands on the target
// after either one. Both flags are cleared because it does not know which of them TakeOff raised.
void EnemyCubeController::MoveToLanding() {
  SetTransformData(jumpFallPosition, {});
  GetNode().SetPosition(jumpFallPosition);
  Animate(charaAniParamIsJump, false);
  Animate(charaAniParamIsJumpStun, false);
}

// Keeps isJumping set, for the fall is still to come and RemoteJumpFallEnd checks it.
void EnemyCubeController::RemoteJumpEnd() {
  if (isJumping) MoveToLanding();
}

void EnemyCubeController::RemoteJumpFallEnd() {
  if (!isJumping) return;
  MoveToLanding();
  LandOnJumpPointer();
  isJumping = false;
}

void EnemyCubeController::RemoteJumpFallStanEnd() {
  if (isJumping) return;  // the next warp has begun already, as when it landed on a warp trap
  // A shield grants invincibility of its own, which must outlast the warp.
  if (!HasShield()) isInvincible = false;
  // A computer unit was halted in TakeOff and has to be released; any other unit only needs its
  // running animation back.
  isAI ? EndStop() : Animate(charaAniParamIsRun, true);
  if (IsSlowedByLanding()) ActiveSecretItemBuff(ItemBuffType::longSlow);
}

// ---- Lasting buffs, and the catch

void EnemyCubeController::Reviving(bool isRemote) {
  // A refused revival ends here, with no timer started and no message sent.
  if (!BeginRevival(isRemote)) return;
  // The commanding client holds the unit still and follows the revival with a short buff. Other
  // clients only wait out their own, fixed time of 5.5 seconds before ending it.
  if (IsCommandersUnit()) {
    agent->speed = 0;
    After(REVIVAL_SECONDS, [this] {
      EndRevival();
      ActiveSecretItemBuff(ItemBuffType::superModeShort);
    });
  } else {
    After(FOLLOWED_REVIVAL_SECONDS, [this] { EndRevival(); });
  }
  // Sent only for a revival that began here; answering a replayed one would echo it through the
  // room.
  if (!isRemote) roomSocketController->SendReviving();
}

void EnemyCubeController::ActivePersistenceBuff(PersistenceBuffType kind) {
  // Recorded before its effect and without a check for duplicates, so a kind started twice is
  // listed twice. A shield on a Moxtar is listed too, though it has no effect there.
  persistenceBuffTypes.push_back(kind);
  switch (kind) {
    case PersistenceBuffType::Normal: return;
    case PersistenceBuffType::Rerays: return particleSetController->PlayTinkle();
    case PersistenceBuffType::ScaleUp: return ScaleChange(Define::SCALE_UP_MAX_HUMAN, isMoxtar, false);
    case PersistenceBuffType::ScaleNormal: return ScaleChange(1, isMoxtar, false);
    case PersistenceBuffType::Shield:
      if (isMoxtar) return;
      particleSetController->PlayParticle(GOD_SHIELD);
      SetCapsule(SHIELD_CAPSULE);
      isInvincible = true;
  }
}

void EnemyCubeController::EndPersistenceBuff(PersistenceBuffType kind, bool isRemote) {
  // Removes one entry only: after two starts of the same kind, one end leaves the other listed. A
  // kind that is not listed is tolerated, and its effects are stopped all the same.
  if (const auto held = std::ranges::find(persistenceBuffTypes, kind); held != persistenceBuffTypes.end()) {
    persistenceBuffTypes.erase(held);
  }
  if (kind == PersistenceBuffType::Rerays) particleSetController->StopTinkle();
  if (kind == PersistenceBuffType::Shield && !isMoxtar) {
    PlayShieldBreak();
    SURVIVOR_CAPSULE.ApplyTo(*unitCollider);
    // The capsule shrinks back at once, but invincibility lingers for the afterglow, so the break
    // of the shield does not expose the survivor in the same instant.
    After(SHIELD_AFTERGLOW_SECONDS, [this] { EndShieldInvincibility(); });
  }
  if (!isRemote) roomSocketController->SendEndPersistenceBuffType(kind, senderId);
}

void EnemyCubeController::ActiveRagdoll() {
  if (isRagdoll) return;
  // A spawned copy is not sent flying; it gets the down buff instead, and isRagdoll is not set
  // here.
  if (isSpawnAI) {
    ActiveSecretItemBuff(ItemBuffType::down);
    return;
  }
  EndBuffOrDebuff();  // first, for a disguise hides the model that is to fly
  characterObjectController->ShowBody();
  refCamera->SetUp(/*asMoxtar=*/false, nullptr, /*isTechnicalFinish=*/false);
  BeginFlight();
  // Stops the agent from driving the unit while it is flying.
  if (isAI) agent->speed = 0;
  unitCollider->SetEnabled(false);
  GoLimp();
}

void EnemyCubeController::OnHomeRun() { Hud().ActiveHumanJumpShareButton(); }

}  // namespace qb

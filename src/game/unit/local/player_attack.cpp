// The hunter's lunge: a second in which a rigid body carries it forward, a shock wave half-way, and a recovery.

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "game/match/stage/breakable_object_controller.h"
#include "game/unit/local/player_parts.h"

namespace qb {
namespace {

constexpr float WAVE_DELAY = 0.5f;    // from the start of the lunge
// The push therefore comes 0.5 + 0.25 = 0.75 seconds into the lunge.
constexpr float BLAST_DELAY = 0.25f;  // from the wave
constexpr float BLAST_REACH = 13;
constexpr float BLAST_LIFT = 0.5f;
constexpr LayerMask BLASTED_LAYERS = MaskOf({layer::NON_COLLISION, layer::ENEMY_HUMAN, layer::BROKEN_OBJECT});

Ref<RigidBody> BodyOf(const Collider& collider) {
  // The collider of a breakable piece names its body through its own controller; others use the
  // body they are attached to.
  const auto breakable = collider.GetNode().Get<BreakableObjectColliderController>();
  return breakable ? breakable->GetParentRigidbody() : collider.AttachedBody();
}

}  // namespace

void PlayerCubeController::Attack() {
  if (!isMoxtar || !HasSideStarted() || isPlayingAction || IsHeld()) return;

  GiveUpHiding();
  isMoving = false;
  // `isPlayingAction` stays set through the recovery as well, until AttackStunEnd, and so blocks a
  // second lunge.
  isPlayingAction = isStop = true;
  // The rigid body is to carry the hunter now, so the character controller steps aside and the
  // main collider turns solid. AttackEnd reverses both.
  characterController->SetEnabled(false);
  mainTriggerCollider->SetTrigger(false);
  DisableButtons(SKILL | ITEM);
  // Aiming comes before the lunge and the message, so that both use the corrected direction.
  if (isPunchAssist) AimAtSurvivor();
  BeginLunge(1);
  roomSocketController->SendAttackMoxtar(Position(), GetNode().EulerAngles(), SenderId());

  After(WAVE_DELAY, [this] {
    PlayAttackWaves();
    AttackExplosionForce();
  });
  if (attackEffectGrowthType == GrowthType::superGoldenFist) ActiveSecretItemBuff(ItemBuffType::superModeMili);
}

void PlayerCubeController::ChangeAttack() {
  // Raised before Attack, so that whatever Attack calls already sees it. AttackStunEnd lowers it.
  isChangeAttack = true;
  Attack();
}

// Turns to where a survivor within reach is about to be.
void PlayerCubeController::AimAtSurvivor() {
  const Ref<EnemyCubeController> prey = Match().GetNearestSurvivor(Position());
  if (!prey || SqrDistance(prey->Position(), Position()) > SQUARED_PUNCH_ASSIST_DISTANCE) return;

  // The lead follows the way the survivor faces, not its speed, so one standing still is led by
  // the same distance.
  Vec3 ahead = prey->Position() + prey->GetNode().Forward() * Define::PUNCH_ASSIST_PREDICTION_DISTANCE;
  // Levelling the target keeps the hunter upright: it turns but does not tilt.
  ahead.y = Position().y;
  GetNode().LookAt(ahead);
}

void PlayerCubeController::KeepLungeOnGround() {
  if (!isPlayingAction) return;
  Vec3 corrected = rigidbody->Velocity();
  // Rising is cancelled and falling is doubled: 4 becomes 0, and -3 becomes -6.
  corrected.y = std::min(corrected.y * 2, 0.0f);
  rigidbody->SetVelocity(corrected);
}

// What is hit is decided now, and from where a moment later.
void PlayerCubeController::AttackExplosionForce() {
  std::vector<Ref<RigidBody>> bodies;
  for (const auto& collider :
       Physics::OverlapSphere(particleSetController->GetAttackWavePosition(), BLAST_REACH, BLASTED_LAYERS)) {
    bodies.push_back(BodyOf(*collider));
  }
  After(BLAST_DELAY, [this, bodies = std::move(bodies)] {
    // The centre is read afresh, because the hunter has moved on since the bodies were gathered.
    const Vec3 center = particleSetController->GetAttackWavePosition();
    for (const auto& body : bodies) {
      // Colliders without a body left an empty entry, which is skipped.
      if (body) body->AddExplosionForce(smashPower, center, Define::MOXTAR_ATTACK_EXPLOSIVE_RADIUS, BLAST_LIFT);
    }
  });
}

void PlayerCubeController::AttackEnd() {
  if (!isMoxtar || !isPlayingAction) return;
  characterController->SetEnabled(true);
  mainTriggerCollider->SetTrigger(true);
  rigidbody->SetKinematic(true);
  // The action is not over yet: buttons and movement return only in AttackStunEnd.
  BeginRecovery();
}

void PlayerCubeController::AttackStunEnd() {
  if (!isMoxtar) return;
  isPlayingAction = isChangeAttack = false;
  // In the middle of a jump the stop is left in place.
  if (!isJumping) isStop = false;
  EndRecovery();
  EnableButtons(ATTACK | SKILL | ITEM);
}

}  // namespace qb

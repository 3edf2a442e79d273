/*
 * Turns the events of the attack animator into calls on the unit: entering the lunge clears its
 * flag, and leaving the lunge or the stun after it lets the unit end that phase.
 */
#include "game/remote/enemy_unit_animator_controller.h"

#include "engine/anim/animator.h"
#include "game/remote/enemy_cube_controller.h"

namespace qb {

void EnemyUnitAnimatorController::OnAnimationEventEnter(int animationClipId) {
  if (AnimationEvents{animationClipId} == AnimationEvents::AttackMove)
    return mainUnitAnimator->SetBool("isAttack", false);
  LogUnhandledClip(animationClipId);
}

// Both known clips return inside the switch, so only other ids are logged.
void EnemyUnitAnimatorController::OnAnimationEventExit(int animationClipId) {
  switch (AnimationEvents{animationClipId}) {
    case AnimationEvents::AttackMove: return enemyCubeController->RemoteEndAttackMoxtar();
    case AnimationEvents::AttackMoveStun: return enemyCubeController->RemoteEndAttackStunMoxtar();
  }
  LogUnhandledClip(animationClipId);
}

void EnemyUnitAnimatorController::SetAnimatorSpeed(float animationSpeed) { mainUnitAnimator->speed = animationSpeed; }

}  // namespace qb

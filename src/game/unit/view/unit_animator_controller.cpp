/*
 * Translates the attack animator's clip events into calls on the player's controller. The end of
 * the lunge clip calls AttackEnd, and the end of the recovery clip calls AttackStunEnd.
 */
#include "game/unit/view/unit_animator_controller.h"

#include "game/unit/player_cube_controller.h"

namespace qb {

void UnitAnimatorController::OnAnimationEventEnter(int animationClipId) {
  // The flag is cleared as soon as the lunge clip begins.
  if (AnimationEvents{animationClipId} == AnimationEvents::AttackMove)
    return mainUnitAnimator->SetBool("isAttack", false);
  LogUnhandledClip(animationClipId);
}

void UnitAnimatorController::OnAnimationEventExit(int animationClipId) {
  switch (AnimationEvents{animationClipId}) {
    case AnimationEvents::AttackMove: return playerCubeController->AttackEnd();
    case AnimationEvents::AttackMoveStun: return playerCubeController->AttackStunEnd();
  }
  LogUnhandledClip(animationClipId);
}

}  // namespace qb

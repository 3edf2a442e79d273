#pragma once

#include "engine/anim/animator.h"
#include "game/unit/view/unit_animator_controller_base.h"

namespace qb {

class PlayerCubeController;

// The sink of the local unit's attack animator: it ends the lunge, and then the recovery.
class UnitAnimatorController final : public UnitAnimatorControllerBase {
 public:
  enum class AnimationEvents { AttackMove, AttackMoveStun };

  void OnAnimationEventEnter(int animationClipId) override;
  void OnAnimationEventExit(int animationClipId) override;

  void SetAnimatorSpeed(float animationSpeed) { mainUnitAnimator->speed = animationSpeed; }

  Ref<PlayerCubeController> playerCubeController;
  Ref<Animator> mainUnitAnimator;
};

}  // namespace qb

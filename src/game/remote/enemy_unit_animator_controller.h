#pragma once

#include "game/unit/view/unit_animator_controller_base.h"

namespace qb {

class Animator;
class EnemyCubeController;

// The sink of another unit's attack animator: it ends the lunge, and then the recovery.
class EnemyUnitAnimatorController final : public UnitAnimatorControllerBase {
 public:
  enum class AnimationEvents { AttackMove, AttackMoveStun };

  void OnAnimationEventEnter(int animationClipId) override;
  void OnAnimationEventExit(int animationClipId) override;

  void SetAnimatorSpeed(float animationSpeed);

  Ref<EnemyCubeController> enemyCubeController;
  Ref<Animator> mainUnitAnimator;
};

}  // namespace qb

#pragma once

#include <vector>

#include "engine/base/event.h"
#include "game/unit/effects/particle_set_controller.h"
#include "game/unit/view/animator_param.h"
#include "game/unit/view/unit_animator_controller_base.h"

namespace qb {

// The sink of a model's main animator, for hunters and survivors alike.
class MoxtarAnimationController final : public UnitAnimatorControllerBase {
 public:
  enum class AnimationEvents { Jump, JumpFall, JumpFallStan, CreateObj };

  void OnAnimationEventEnter(int animationClipId) override;
  void OnAnimationEventExit(int animationClipId) override;

  void SetAnimatorSpeed(float animationSpeed);

  // For models on show. On a hidden model they wait until it is shown.
  void PlayWinAnimation();
  void PlayRunAnimation();
  void StopRunAnimation();

  void SetParticleSet(Ref<ParticleSetController> value) { particleSetController = std::move(value); }
  void PlayParticle(ParticleSetController::ParticleType particleType, bool isSelfDestroy);

  Ref<Animator> mainUnitAnimator;

  // A warp is these three in a row: out of sight, down on the ground, up on the feet again.
  Event<> OnJumpExit;
  Event<> OnJumpFallExit;
  Event<> OnJumpFallStanExit;
  Event<> OnCreateObjEnter;
  Event<> OnCreateObjExit;

 private:
  void OnCreate() override;
  void OnEnable() override;

  void RunWhenEnabled(Action step);

  AnimatorParam<bool> topCharaAniParamIsRun;
  Ref<ParticleSetController> particleSetController;
  std::vector<Action> onEnableActions;
};

}  // namespace qb

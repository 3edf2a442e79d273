/*
 * Passes the ends of a model's clips on as events and drives its main animator. Win and run
 * requests go through RunWhenEnabled, which runs them at once on a live model and otherwise keeps
 * them for OnEnable to replay.
 */
#include "game/unit/view/moxtar_animation_controller.h"

#include <utility>

namespace qb {

// Object creation is the one clip whose start is passed on. Others are logged.
void MoxtarAnimationController::OnAnimationEventEnter(int animationClipId) {
  if (AnimationEvents{animationClipId} == AnimationEvents::CreateObj) return OnCreateObjEnter();
  LogUnhandledClip(animationClipId);
}

void MoxtarAnimationController::OnAnimationEventExit(int animationClipId) {
  switch (AnimationEvents{animationClipId}) {
    case AnimationEvents::Jump: return OnJumpExit();
    case AnimationEvents::JumpFall: return OnJumpFallExit();
    case AnimationEvents::JumpFallStan: return OnJumpFallStanExit();
    case AnimationEvents::CreateObj: return OnCreateObjExit();
  }
  LogUnhandledClip(animationClipId);
}

void MoxtarAnimationController::SetAnimatorSpeed(float animationSpeed) { mainUnitAnimator->speed = animationSpeed; }

void MoxtarAnimationController::PlayWinAnimation() {
  RunWhenEnabled([this] { mainUnitAnimator->SetBool("isWin", true); });
}

void MoxtarAnimationController::PlayRunAnimation() {
  RunWhenEnabled([this] { topCharaAniParamIsRun.SetValue(true); });
}

void MoxtarAnimationController::StopRunAnimation() {
  RunWhenEnabled([this] { topCharaAniParamIsRun.SetValue(false); });
}

void MoxtarAnimationController::PlayParticle(ParticleSetController::ParticleType particleType, bool isSelfDestroy) {
  particleSetController->PlayParticle(particleType, isSelfDestroy);
}

// Giving an initial value writes it as well, so the model starts out not running.
void MoxtarAnimationController::OnCreate() { topCharaAniParamIsRun = {mainUnitAnimator, "isRun", false}; }

void MoxtarAnimationController::OnEnable() {
  // The list is emptied before the steps run, so a step that queues another does not change the
  // list being walked.
  for (const Action& step : std::exchange(onEnableActions, {})) step();
}

// Waiting steps run in the order they came: a run followed by a stop ends in a stop.
void MoxtarAnimationController::RunWhenEnabled(Action step) {
  if (IsLive()) return step();
  onEnableActions.push_back(std::move(step));
}

}  // namespace qb

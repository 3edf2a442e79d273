/*
 * Carries state changes from an animator to the sink on the animator's own node. The sink is
 * looked up at each event, so a messenger holds nothing but its clip number, and without a sink
 * the event is dropped.
 */
#include "game/unit/view/unit_animator_controller_base.h"

#include "engine/anim/animator.h"
#include "engine/base/log.h"

namespace qb {

void UnitAnimatorControllerBase::LogUnhandledClip(int animationClipId) { Log::Info("error.{}", animationClipId); }

void AnimationClipMessenger::OnStateEnter(Animator& animator) const {
  if (auto* sink = animator.GetNode().Peek<UnitAnimatorControllerBase>()) sink->OnAnimationEventEnter(animationClipId);
}

void AnimationClipMessenger::OnStateExit(Animator& animator) const {
  if (auto* sink = animator.GetNode().Peek<UnitAnimatorControllerBase>()) sink->OnAnimationEventExit(animationClipId);
}

}  // namespace qb

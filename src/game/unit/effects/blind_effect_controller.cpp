/*
 * Scatters ink blots over the screen in a fresh random arrangement and times their stay. Creation
 * shuffles the blots, StartSplash plays the entry and sets a timer, and EndSplash, run by that
 * timer or called early, fades them and destroys the node. Left alone, a splash lasts 4 + 3 = 7
 * seconds.
 */
#include "game/unit/effects/blind_effect_controller.h"

#include "engine/anim/animator.h"
#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/ui/image.h"
#include "game/core/delay_action.h"

namespace qb {
namespace {

constexpr float SPLASH_SECONDS = 4;

}  // namespace

void BlindEffectController::OnCreate() {
  mapInk->SetSprite(At(inks, Random::Range(0, Count(inks)))->GetSprite());
  // The places are noted before the shuffle moves anything, one for each blot.
  for (const auto& ink : inks) splashImagePositions.push_back(ink->Position());
  ShuffleInks();
}

// The blots swap places and shift a little, so that no two splashes hide the same things.
void BlindEffectController::ShuffleInks() {
  std::vector<Ref<ui::Image>> unplaced = inks;
  for (const Vec2 place : splashImagePositions) {
    // Drawing from a shrinking copy gives each blot exactly one place, and `inks` itself keeps its
    // order.
    const auto ink = unplaced.begin() + Random::Range(0, Count(unplaced));
    const Vec2 jitter{Random::Range(-Margin, Margin), Random::Range(-Margin, Margin)};
    (*ink)->SetPosition(place + jitter);
    unplaced.erase(ink);
  }
}

void BlindEffectController::StartSplash() {
  GetNode().SetLocalPosition(Vec3(0));
  GetNode().SetLocalRotation(NO_ROTATION);
  GetNode().Get<ui::Box>()->SetPosition({0, 0});
  animationController->SetTrigger("in");
  endTimer = StartTask(DelayAction::Delay(SPLASH_SECONDS, [this] { EndSplash(); }));
}

void BlindEffectController::EndSplash() {
  // After an early call the timer must not fire as well, or it would start a second fade.
  endTimer.Stop();
  animationController->SetTrigger("out");
  StartTask(DelayAction::Delay(DestoryTime, [this] {
    if (IsDoomed()) return;  // it was ended twice in one frame
    onFadedOut();
    GetNode().Destroy();
  }));
}

}  // namespace qb

/*
 * Fades a box with routines that change its opacity a little each frame, over the time set by
 * `duration`. Showing the node starts a fade-in unless that is turned off.
 */
#include "game/core/widgets/ui_object_fader.h"

#include "engine/ui/box.h"
#include "engine/world/world.h"

namespace qb {

void UIObjectFader::OnCreate() { canvasGroup = GetNode().Get<ui::Box>(); }

void UIObjectFader::OnEnable() {
  if (!ignoreFade) FadeIn();
}

void UIObjectFader::FadeIn() {
  GetNode().Get<ui::Box>()->SetOpacity(0);
  StartRoutine(Brighten());
}

void UIObjectFader::FadeOut(Action callbackAct) { StartRoutine(Dim(std::move(callbackAct))); }

Routine UIObjectFader::Brighten() {
  const float speed = 1 / duration;
  for (float value = 0;;) {
    value += Time::Delta() * speed;
    canvasGroup->SetOpacity(value);
    if (canvasGroup->Opacity() >= 1) break;
    co_await NextFrame();
  }
  Call(onComplateFadeId);
}

Routine UIObjectFader::Dim(Action callbackAct) {
  const Ref<ui::Box> group = GetNode().Get<ui::Box>();
  const float speed = 1 / duration;
  // Starts from full opacity, whatever the box has at that moment.
  for (float value = 1;;) {
    value -= Time::Delta() * speed;
    group->SetOpacity(value);
    if (group->Opacity() <= 0) break;
    co_await NextFrame();
  }
  // Hidden before the callback runs, so a callback that shows the node again has the last word.
  GetNode().SetActive(false);
  Call(callbackAct);
}

}  // namespace qb

#pragma once

#include "engine/base/event.h"
#include "engine/ui/ui_fwd.h"
#include "engine/world/component.h"

namespace qb {

// Fades the box on its node in whenever it is shown, and out on request.
class UIObjectFader : public Component {
 public:
  void FadeIn();
  // Hides the node at the end, then runs `callbackAct`.
  void FadeOut(Action callbackAct = {});

  bool ignoreFade = false;  // Showing does not fade in.
  float duration = 1;
  Ref<ui::Box> canvasGroup;
  Action onComplateFadeId;  // After every fade-in.

 private:
  void OnCreate() override;
  void OnEnable() override;

  Routine Brighten();
  Routine Dim(Action callbackAct);
};

}  // namespace qb

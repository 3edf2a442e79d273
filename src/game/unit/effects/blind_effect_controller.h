#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/ui/ui_fwd.h"
#include "engine/world/component.h"

namespace qb {

class Animator;

// The ink that covers the screen of a blinded player: it lands, stays for four seconds, fades and removes itself.
class BlindEffectController : public Component {
 public:
  static constexpr int Margin = 100;       // how far a blot may land from its place
  static constexpr float DestoryTime = 3;  // seconds of fading

  void StartSplash();
  void EndSplash();  // begins the fade, at once

  // Just before the splash destroys itself. The in-match screen listens, to forget its oldest splash.
  Event<> onFadedOut;

  // Set by the template.
  std::vector<Ref<ui::Image>> inks;
  Ref<ui::Image> mapInk;
  Ref<Animator> animationController;  // has the triggers "in" and "out"

 protected:
  void OnCreate() override;

 private:
  void ShuffleInks();

  std::vector<Vec2> splashImagePositions;
  RoutineHandle endTimer;
};

}  // namespace qb

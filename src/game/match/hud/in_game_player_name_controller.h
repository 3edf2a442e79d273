#pragma once

#include <string>

#include "engine/ui/ui_fwd.h"
#include "engine/world/component.h"

namespace qb {

class Camera;

// The name tag of another player's unit, shown during the count-down.
class InGamePlayerNameController : public Component {
 public:
  void ActivePlayerName(const std::string& name);  // a long one is cut
  void FadeOut();                                  // narrows to nothing, then hides

  Ref<Camera> playerFollowCamera;  // the one it faces; the unit sets it

  Ref<ui::Label> text;
  Ref<Node> nameBase;
  Ref<ui::Canvas> canvas;
  float fadeDuration = 0.3f;

 private:
  void OnFrame() override;

  Routine Narrow();
};

}  // namespace qb

#pragma once

#include "engine/anim/clip_player.h"

namespace qb {

// A treasure's icon on the in-match screen, which is ticked off when the treasure is freed.
class TreasureIconController : public Component {
 public:
  void Initialize() { checkMarkAnimation->GetNode().SetActive(false); }
  void Release() { checkMarkAnimation->GetNode().SetActive(true); }

  Ref<ClipPlayer> checkMarkAnimation;  // plays when shown
};

}  // namespace qb

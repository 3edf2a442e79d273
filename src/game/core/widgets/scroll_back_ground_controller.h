#pragma once

#include "engine/ui/ui_fwd.h"
#include "engine/world/component.h"

namespace qb {

// A strip of background that rises for ever. Two of the same height, one above the other, leave no gap.
class ScrollBackGroundController : public Component {
 public:
  Ref<ui::Box> rect;

 private:
  void OnStep() override;
};

}  // namespace qb

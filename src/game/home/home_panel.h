#pragma once

#include "engine/ui/ui_fwd.h"
#include "engine/world/node.h"

namespace qb {

// One of the screens between which `OutGameUIManager` switches. Each has a canvas of its own.
class HomePanel : public Component {
 public:
  virtual void Open();
  virtual void Close();

  Ref<ui::Canvas> canvas;
};

}  // namespace qb

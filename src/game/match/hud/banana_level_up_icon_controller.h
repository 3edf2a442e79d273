#pragma once

#include "engine/ui/ui_fwd.h"
#include "engine/world/component.h"

namespace qb {

class ParticleEmitter;

// One of the bananas that a hunter needs for the next level. It sparkles as it is eaten.
class BananaLevelUpIconController : public Component {
 public:
  void changeToggle(bool isNowOn);

  Ref<ui::Image> bananaIcon;
  Ref<ParticleEmitter> particle;

 private:
  bool isOn = false;
};

}  // namespace qb

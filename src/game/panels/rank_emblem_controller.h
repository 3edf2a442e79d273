#pragma once

#include <memory>

#include "engine/ui/ui_fwd.h"
#include "engine/world/component.h"

namespace qb {

class NumberDisplayController;
class SpriteAtlas;

// A battle rank at a glance: the rank's emblem, the section's number, and a blaze that grows with the tension level.
class RankEmblemController : public Component {
 public:
  // The values may come from another player. An unknown rank shows no emblem, a section is held to those that a rank
  // has, and only the levels 1 to 5 blaze.
  void Init(int rankId, int rankSection, int tensionLevel);

  Ref<ui::Image> rankEmblem;
  Ref<NumberDisplayController> emblemNum;
  Ref<Node> tensionParticle;
  std::shared_ptr<SpriteAtlas> emblemAtlas;
};

}  // namespace qb

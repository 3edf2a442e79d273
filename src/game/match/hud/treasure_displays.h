#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/ui_fwd.h"
#include "engine/world/component.h"

namespace qb {

class ClipPlayer;
struct Sprite;

// The markers of the treasures that are still to be freed, on the minimap.
class MinimapTreasureIconsController : public Component {
 public:
  void Init(int stageId);  // shows all of them, at their places on that stage
  void Release(int treasureId);

  std::vector<Ref<ui::Image>> treasureIcons;  // by treasure id

 private:
  std::optional<int> currentStageId;
};

// Tells the hunters which treasure they have just lost.
class LostTreasureCutInController : public Component {
 public:
  void PlayCutIn(int tureasureId);

  Ref<ui::Image> gemImage;
  Ref<ClipPlayer> cutinAnimation;
  std::vector<std::shared_ptr<Sprite>> gemSprites;  // by treasure id
};

}  // namespace qb

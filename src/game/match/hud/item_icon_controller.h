#pragma once

#include <memory>

#include "engine/ui/ui_fwd.h"
#include "engine/world/component.h"

namespace qb {

struct ItemParamater;
struct Sprite;

// The picture of a skill or an item; empty for an unknown id.
std::shared_ptr<Sprite> SkillIconSprite(int iconId);

// An item's picture on its base, in a match and in the lottery.
class ItemIconController : public Component {
 public:
  void SetIcon(const ItemParamater& itemParam);
  void OpenSilhouette();  // all black, as a prize that is not revealed yet
  void CloseSilhouette();

  Ref<ui::Image> icon;
  Ref<ui::Image> iconBase;
};

// The button that uses an item.
class InGameItemButtonController : public Component {
 public:
  void Interactable();
  void UnInteractable();
  void SetIcon(const ItemParamater& itemParam) { itemIconController->SetIcon(itemParam); }

  Ref<ui::Button> button;
  Ref<ui::Box> itemIconCanvasGroup;
  Ref<ItemIconController> itemIconController;
};

}  // namespace qb

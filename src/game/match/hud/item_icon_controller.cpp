/*
 * Looks up skill pictures in a sprite atlas and puts them on an item's icon, directly or through
 * the button that holds it. Being usable changes two things together: whether the button takes
 * presses and how opaque its picture is.
 */
#include "game/match/hud/item_icon_controller.h"

#include "engine/ui/button.h"
#include "engine/world/resources.h"
#include "game/core/data/unit_records.h"

namespace qb {
namespace {

constexpr float UNUSABLE_OPACITY = 0.6f;

}  // namespace

std::shared_ptr<Sprite> SkillIconSprite(int iconId) {
  // Id 7 asks the atlas for skill_icon_7.
  return Resources::Load<SpriteAtlas>("Skill/SkillIcons")->GetSprite("skill_icon_" + std::to_string(iconId));
}

void ItemIconController::SetIcon(const ItemParamater& itemParam) { icon->SetSprite(SkillIconSprite(itemParam.iconId)); }

void ItemIconController::OpenSilhouette() {
  icon->SetColor(colors::BLACK);
  iconBase->SetColor(colors::BLACK);
}

void ItemIconController::CloseSilhouette() {
  icon->SetColor(colors::WHITE);
  iconBase->SetColor(colors::WHITE);
}

void InGameItemButtonController::Interactable() {
  button->SetInteractable(true);
  itemIconCanvasGroup->SetOpacity(1);
}

void InGameItemButtonController::UnInteractable() {
  button->SetInteractable(false);
  itemIconCanvasGroup->SetOpacity(UNUSABLE_OPACITY);
}

}  // namespace qb

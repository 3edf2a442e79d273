/*
 * Shows one item's icon and toggles its description, whose text SetUp stores and each opening tap
 * writes to the label.
 */
#include "game/home/top/hold_item_controller.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/data/game_datas.h"
#include "game/home/out_game_ui_manager.h"
#include "game/home/services.h"
#include "game/home/top/skill_texts.h"
#include "game/home/top/top_panel_manager.h"

namespace qb {

void HoldItemController::SetUp(int itemId) {
  const ItemParamater& item = GameDatas::ItemDatas[itemId];
  GetNode().SetActive(true);
  itemIcon->SetSprite(SkillIcon(item.iconId));
  flavorText = Localized(item.flavorText);
}

void HoldItemController::OnClickIcon() {
  if (itemFlavorTextPanel->IsActive()) return CloseFlavorPanel();
  home::Audio().PlaySE("POP_UP");
  // The closing calls come before the panel is activated, so they cannot shut the description that
  // this tap opens.
  outGameUIManager->CloseHoldItemFlavorPanel();
  topPanelManager->CloseFlaverTextPanel();
  itemFlavorText->SetText(flavorText);
  itemFlavorTextPanel->SetActive(true);
}

void HoldItemController::CloseFlavorPanel() {
  // The panel may be unset or gone, since this also runs whenever the component is disabled.
  if (itemFlavorTextPanel) itemFlavorTextPanel->SetActive(false);
}

bool HoldItemController::IsFlavorPanelOpen() const { return itemFlavorTextPanel && itemFlavorTextPanel->IsLive(); }

}  // namespace qb

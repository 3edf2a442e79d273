/*
 * Builds the list of gear or skins that the top panel opens as a pop-up. The list's controller
 * gets BuildGearRow to make its rows and reaches the top panel through four bound functions, while
 * the top panel keeps the controller and the title so that it can fill the list in.
 */
#include "game/home/top/gear_scroll_cell_controller.h"
#include "game/home/top/top_panel_manager.h"
#include "scenes/common/list_pop_up.h"
#include "scenes/home/top_panel.h"
#include "scenes/kit/kit.h"

namespace qb {
namespace {

void BuildGearRow(Node& root) {
  root.SetName("GearRow");
  auto& gear = root.Add<GearScrollCellController>();
  auto& row = ui::Box::On(root).Sized({AUTO, 240});
  gear.frame = Card(row, "Frame").Fill();
  Card(row, "Glaze", palette::GRAPE.WithAlpha(0.4f)).Fill();  // Warms the greys that the frame is tinted with.
  gear.outline = Highlight(row, "Worn", palette::ORANGE);

  // The cog carries the slot's number, and the lock hangs on its corner, so both keep their place
  // on it.
  auto& cog = Icon(row, "Cog", "gear", 170).At(Anchor::Left, {26, 4}).Tint(palette::SAND);
  gear.slotIdText = Text(cog, "Slot", "", styles::NUMBER).FontSize(68).At({0, 4});
  gear.lockPanel = Icon(cog, "Lock", "lock", 84).At(Anchor::BottomRight, {10, -10});

  // The name and the explanation end 370 from the right edge, clear of the button, which takes up
  // 336 of that: its width of 300 and a margin of 36.
  gear.gearNameBaseImage = Pill(row, "NameBase", colors::WHITE).Dock(Anchor::Top, 68, {220, 24, 370, 0});
  gear.gearNameText = Text(*gear.gearNameBaseImage, "Name", "", styles::BODY).Align(Anchor::Left).Fill({30, 4});
  gear.gearExplainText = Paragraph(row, "Explanation", "").FontSize(38).Align(Anchor::Left).Fill({236, 98, 370, 28});

  auto& button = TextButton(row, "Button", "", Hue::White, {300, 132}).At(Anchor::Right, {-36, 4});
  gear.gearEquipButton = Glazed(button, Hue::Cream).OnClick(gear, &GearScrollCellController::OnClickCell);
  gear.gearEquipButtonText = button.label;
}

}  // namespace

void BuildOutfitList(ui::Box& popUps, TopPanelManager& top) {
  const ListPopUp list = BuildListPopUp(popUps, "OutfitList", "", {1640, 980});
  list.close.OnClick(top, &TopPanelManager::OnClickCanselInputPopup);
  list.controller.gearScrollCellPrefab = BuildGearRow;
  // Each function holds a bare pointer to `top`, which must therefore outlive the controller.
  list.controller.topPanelManager = {
      .IsHoldSurvivor = std::bind_front(&TopPanelManager::IsHoldSurvivor, &top),
      .ChangeSurvivorSkin = std::bind_front(&TopPanelManager::ChangeSurvivorSkin, &top),
      .OpenGearUnlockPopUp = std::bind_front(&TopPanelManager::OpenGearUnlockPopUp, &top),
      .UpdateFlaverTextPanel = std::bind_front(&TopPanelManager::UpdateFlaverTextPanel, &top),
  };
  top.commonScrollPopUpPanel = list.controller;
  top.commonScrollPopUpTitle = list.title;
}

}  // namespace qb

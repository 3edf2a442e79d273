/*
 * Builds the buttons at the bottom right with which a player attacks, uses the skill and uses two
 * items. BuildActionButtons runs the builders, which create widgets on the screen and store
 * references to them in the InGameUIManager; clicks call methods of that same object. The buttons
 * start out of sight, the attack button through its group, and a hidden blocked sign lies on each
 * of them. Attack and skill also carry a cool-down shade.
 */
#include "engine/anim/clip_player.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/hud/item_icon_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/match/hud/hud.h"

namespace qb {
namespace {

constexpr char TILE[] = "Sprites/Hud/tile";

// The shade that a cool-down wipes off a button.
ui::Image& CoolDown(ui::Box& button, const std::string& shape) {
  auto& shade = Picture(button, "CoolDown", shape).Fill().Tint(palette::NIGHT.WithAlpha(0.66f));
  return shade.Swept(ui::Image::Sweep::Anticlockwise);
}

// The sign takes 80% of the button's width, for example 156.8 of the skill's 196, so the button
// must have its size before this runs.
ui::Image& BlockedSign(ui::Box& button) {
  return Icon(button, "Blocked", "Sprites/Hud/blocked", button.Size().x * 0.8f).Hidden().With(PopIn());
}

void BuildAttackButton(ui::Box& screen, InGameUIManager& hud) {
  auto& group = Area(screen, "Actions", {280, 280}).At(Anchor::BottomRight, {-60, 40}).Hidden();
  auto& button = RoundButton(group, "Attack", "Sprites/Hud/punch", palette::CORAL, 280);
  button.icon->Sized({190, 190});
  hud.actionButton = group;
  hud.attackButton = button.OnClick(hud, &InGameUIManager::OnClickAttackButton);
  hud.attackButtonAnimation = button.Attach<ClipPlayer>(Clip().Scale("", {{0, 1}, {0.15f, 1.14f}, {0.36f, 1}}).Loop());
  // These margins take 16 units off both width and height, so on the 280-unit button the shade is
  // 264 by 264 and its disc stays round.
  hud.attackButtonTimer = CoolDown(button, "Kit/disc").Fill({8, 4, 8, 12});
  hud.attackButtonDisableImage = BlockedSign(button);
}

// The button's own picture is the skill's.
void BuildSkillButton(ui::Box& screen, InGameUIManager& hud) {
  auto& button = screen.Add<ui::Button>("Skill").Sized({196, 196}).At(Anchor::BottomRight, {-384, 48}).Hidden();
  hud.skillButton = button.With(PopIn()).OnClick(hud, &InGameUIManager::OnClickSkillButton);
  hud.skillButtonTimer = CoolDown(button, TILE);
  hud.skillButtonDisableImage = BlockedSign(button);
}

// Stores the controller in `item`, which refers to the caller's own field, and returns the button
// so that the caller can add its click method and its place.
ui::Button& ItemButton(ui::Box& screen, std::string name, Color color, Ref<InGameItemButtonController>& item) {
  auto& button = RoundButton(screen, std::move(name), "", color, 180).At(Anchor::BottomRight).Hidden().With(PopIn());
  auto& base = Icon(button, "Base", TILE, 120).At({0, 7});
  auto& icon = base.Attach<ItemIconController>();
  icon.iconBase = base;
  icon.icon = Icon(base, "Picture", "", 112);
  item = button.Attach<InGameItemButtonController>();
  item->button = button;
  item->itemIconCanvasGroup = base;
  item->itemIconController = icon;
  return button;
}

}  // namespace

void BuildActionButtons(ui::Box& screen, InGameUIManager& hud) {
  BuildAttackButton(screen, hud);
  BuildSkillButton(screen, hud);

  auto& item = ItemButton(screen, "Item", palette::LEAF, hud.itemButton);  // each role's layout places it
  hud.itemButtonDisableImage = BlockedSign(item.OnClick(hud, &InGameUIManager::OnClickItemButton));
  auto& item2 = ItemButton(screen, "Item2", palette::GRAPE, hud.itemButton2).At({-380, 290});
  hud.itemButton2DisableImage = BlockedSign(item2.OnClick(hud, &InGameUIManager::OnClickItemButton2));
}

}  // namespace qb

// The unit info panel: a window on either side of the unit, which stays in view and within reach between them.
#include <fmt/format.h>

#include "game/home/top/flaver_text_controller.h"
#include "game/home/top/top_panel_manager.h"
#include "scenes/home/top_panel.h"
#include "scenes/kit/kit.h"

namespace qb {
namespace {

using Info = FlaverTextController;

// The wings stand at the sides of the screen. So on the narrowest they keep 400 units from the middle, clear of the
// widest hunters, whose arms reach about 350 as they sway, and on a wide one they keep clear of the daily bonus.
const Vec2 WING_SIZE{680, 720};
constexpr float WING_SIDE = 24;  // from the screen's side
constexpr float WING_Y = -4;
const Vec2 WIDE_BUTTON_SIZE{580, 124};
constexpr float WING_MARGIN = 44;
constexpr float WING_TOP = 92;

// `side` is -1 for the left, 1 for the right. `inset` moves it in from the wing's place.
ui::Box& AtSide(ui::Box& box, float side, float inset = 0) {
  return box.At(side < 0 ? Anchor::Left : Anchor::Right, {-side * (WING_SIDE + inset), WING_Y});
}

ui::Image& Wing(ui::Box& page, std::string name, std::string titleKey, float side) {
  auto& wing = Window(page, std::move(name), WING_SIZE);
  AtSide(wing, side);
  TitleRibbon(wing, std::move(titleKey), 520);
  return wing;
}

// Gives the wing, with room below its text for two buttons.
ui::Image& AboutWing(ui::Box& page, Ref<ui::Label>& flavor) {
  auto& wing = Wing(page, "About", "HOME_PROFILE", -1);
  auto& well = Well(wing, "Well").Fill({WING_MARGIN, WING_TOP + 6, WING_MARGIN, 334});
  flavor = Paragraph(well, "Flavor", "").FontSize(42).Fill({28, 18});
  return wing;
}

ui::Stack& SkillList(ui::Box& page) {
  auto& wing = Wing(page, "Skills", "HOME_SKILLS", 1);
  return Column(wing, "List", Anchor::Top, {0, -WING_TOP}).Gap(8);
}

ui::Image& SkillCard(ui::Box& list, int number, float height, float indent, Ref<ui::Label>& name,
                     Ref<ui::Label>& description) {
  auto& card = Card(list, fmt::format("Skill{}", number)).Sized({WING_SIZE.x - 2 * WING_MARGIN, height});
  name = Text(card, "Name", "", styles::STRONG).FontSize(40).Tint(palette::GRAPE).Align(Anchor::Left);
  name->Dock(Anchor::Top, 54, {indent, 12, 24, 0});
  description = Paragraph(card, "Description", "").Align(Anchor::TopLeft).Fill({indent, 64, 22, 22});
  return card;
}

void BuildMoxtarSkill(ui::Box& list, Info& info, int level) {
  const Info::SkillRow row = info.RowOf(level);
  auto& card = SkillCard(list, level, 186, 152, row.name, row.description);
  row.description->FontSize(32);
  row.icon = Icon(card, "Icon", "", 116).At(Anchor::TopLeft, {22, -20});
  auto& tag = Badge(card, "Level", "", palette::NIGHT).At(Anchor::BottomLeft, {16, 14}).Scaled(0.9f);
  BadgeLabel(tag).SetText(fmt::format("Lv.{}", level));
  row.gearMark = Icon(card, "GearMark", "gear", 68).Tint(palette::ORANGE).At(Anchor::TopLeft, {-10, 8}).With(Spin(60));
  if (level == 1) return;

  auto& menu = TextButton(card, "LevelUp", "SKILL_UNLOCK", Hue::Leaf, SMALL_BUTTON_SIZE).Hidden();
  (level == 2 ? info.levelUpMenu2 : info.levelUpMenu3) = menu.OnClick(info, &Info::OnClickLevelUpButton, level);
}

void BuildMoxtarPage(ui::Box& panel, Info& info, TopPanelManager& top) {
  auto& page = Group(panel, "MoxtarPage");
  info.moxtarPanel = page;

  auto& gear = IconTextButton(AboutWing(page, info.flaverText), "Gear", "gear", "", Hue::Cream, WIDE_BUTTON_SIZE);
  info.gearButton =
      Glazed(gear, Hue::Cream).At(Anchor::Bottom, {0, 194}).OnClick(top, &TopPanelManager::OnClickGearButton);
  info.gearButtonText = gear.label;
  info.gearIconText = Text(*gear.icon, "Slot", "", styles::NUMBER).FontSize(46).At({26, -22});

  auto& skills = SkillList(page);
  for (int level = 1; level <= Info::SKILL_COUNT; ++level) BuildMoxtarSkill(skills, info, level);
}

void BuildSurvivorPage(ui::Box& panel, Info& info, TopPanelManager& top) {
  auto& page = Group(panel, "SurvivorPage");
  info.survivorPanel = page;

  IconTextButton(AboutWing(page, info.flaverTextSurvivor), "Skins", "shirt", "HOME_SKINS", Hue::Teal, WIDE_BUTTON_SIZE)
      .At(Anchor::Bottom, {0, 194})
      .OnClick(top, &TopPanelManager::OnClickChangeSurvivorSkinButton);

  auto& skills = SkillList(page);
  SkillCard(skills, 1, 283, 32, info.skillNameSurvivor_1, info.skillTextSurvivor_1);
  SkillCard(skills, 2, 283, 32, info.skillNameSurvivor_2, info.skillTextSurvivor_2);
  for (const auto& description : {info.skillTextSurvivor_1, info.skillTextSurvivor_2}) description->FontSize(38);
}

// One of the two shows at the foot of either page's left wing.
void BuildHoldingButtons(ui::Box& panel, TopPanelManager& top) {
  auto& wing = AtSide(Area(panel, "Holding", WING_SIZE), -1).With(PopIn());
  top.purchaseButton = IconTextButton(wing, "Unlock", "lock", "UNLOCK_TEXT", Hue::Banana, WIDE_BUTTON_SIZE)
                           .At(Anchor::Bottom, {0, 56})
                           .OnClick(top, &TopPanelManager::OnClickPurchaseButton);

  auto& favorite = IconToggle(wing, "Favorite", "star", "star_empty", 104).Sized({440, 112});
  favorite.At(Anchor::Bottom, {0, 64}).pressed.Add(top, &TopPanelManager::OnClickFavoriteToggle);
  for (Node* star : favorite.GetNode().Children()) star->Get<ui::Box>()->At(Anchor::Left);
  Text(favorite, "Label", "HOME_FAVORITE", styles::STRONG).Align(Anchor::Left).Fill({128, 0, 0, 0});
  top.favoriteToggle = favorite;
}

}  // namespace

void BuildUnitInfo(ui::Box& screen, TopPanelManager& top) {
  auto& panel = Group(screen, "UnitInfo").Hidden();
  auto& info = panel.Attach<Info>();
  info.topPanelManager = top;
  top.flaverTextPanel = panel;
  top.flaverTextController = info;

  BuildMoxtarPage(panel, info, top);
  BuildSurvivorPage(panel, info, top);
  BuildHoldingButtons(panel, top);
  constexpr float CORNER_INSET = 22;  // The close button's middle stands that far in from the wing's corner.
  auto& corner = AtSide(Area(panel, "Corner", WING_SIZE - Vec2(2 * CORNER_INSET, 0)), 1, CORNER_INSET).With(PopIn());
  CloseButton(corner).OnClick(top, &TopPanelManager::CloseFlaverTextPanel);
}

}  // namespace qb

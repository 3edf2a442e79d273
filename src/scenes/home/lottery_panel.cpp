/*
 * Builds the lottery screen: a row of three stalls, a foot with buttons for rates and help, and a
 * window with the odds. Constants describe what differs in the stalls' looks, one function builds
 * what they share, and each stall then gets its own button and price. The manager is attached
 * first, because the builders store their labels in it and bind their clicks to its methods. The
 * reveal is built last and linked to both the manager and the top panel.
 */
#include "scenes/home/lottery_panel.h"

#include "engine/anim/clip_player.h"
#include "engine/anim/effect.h"
#include "engine/world/resources.h"
#include "game/core/define.h"
#include "game/home/lottery/gacha_anime_panel_manager.h"
#include "game/home/lottery/gacha_panel_manager.h"
#include "game/home/top/top_panel_manager.h"
#include "scenes/home/lottery_reveal.h"
#include "scenes/kit/kit.h"

namespace qb {
namespace {

using Lottery = GachaPanelManager;

// Three stalls and the two gaps of 40 between them take 3 * 676 + 80 = 2108 units, which a wider
// stall or a fourth one would add to.
const Vec2 STALL_SIZE{676, 840};
const Vec2 DRAW_BUTTON_SIZE{480, 144};
const Vec2 FOOT_BUTTON_SIZE{400, 116};

constexpr char PORTRAITS[] = "Sprites/MatchingIcons/MatchingIcons";

// Two sprites of one atlas, shown left and right of the machine in this order.
struct Samples {
  const char* atlas;
  std::array<const char*, 2> sprites;
  float size;
};

// One lottery: its machine, between two samples of what is in it.
struct Stall {
  const char* name;
  const char* titleKey;
  const char* textKey;
  Color color;
  Samples samples;
  // Before the window pops in. The stalls use 0, 0.06 and 0.12, so they appear from left to right.
  float delay;
};

constexpr Samples ITEMS{"Skill/SkillIcons", {"skill_icon_3", "skill_icon_8"}, 124};
constexpr Samples MOXTARS{PORTRAITS, {"matcing_img_moxtar_7", "matcing_img_moxtar_30"}, 220};
constexpr Samples SURVIVORS{PORTRAITS, {"matcing_img_human_0", "matcing_img_human_2"}, 220};

constexpr Stall NORMAL{"Normal", "GACHA_NORMAL", "GACHA_NORMAL_TEXT", palette::LEAF, ITEMS, 0};
constexpr Stall SPECIAL{"Special", "GACHA_SPECIAL", "GACHA_SPECIAL_TEXT", palette::CORAL, MOXTARS, 0.06f};
constexpr Stall SKIN{"Skin", "GACHA_SKIN", "GACHA_SKIN_TEXT", palette::SKY, SURVIVORS, 0.12f};

// Gives the window, whose foot is left free for the button.
ui::Box& BuildStall(ui::Box& parent, const Stall& stall) {
  auto& window = Window(parent, stall.name, STALL_SIZE).With(PopIn(stall.delay));
  // Clipped because the rays, 760 across, are wider than the display: 676 less an inset of 36 on
  // each side leaves 604.
  auto& display = Plate(window, "Display", stall.color.WithAlpha(0.35f)).Dock(Anchor::Top, 450, {36, 50}).Clipped();
  Sunburst(display, "Rays", 760, colors::WHITE);
  auto& machine = Picture(display, "Machine", "Lottery/machine_body").Sized({288, 384}).At({0, -22}).Tint(stall.color);
  Picture(machine, "Globe", "Lottery/machine_globe").Fill();
  // Flips after each sample: the first stands at x = -200, the second at 200. It also shifts their
  // bobbing, so they do not move in step.
  float side = -1;
  for (const char* sample : stall.samples.sprites) {
    // The picture comes from an atlas and not from the kit's icons, so the sprite is set
    // afterwards.
    Icon(display, "Sample", "", stall.samples.size)
        .At({side * 200, -100})
        .With(Bob(10, 2, side * 0.5f))
        .SetSprite(Resources::Load<SpriteAtlas>(stall.samples.atlas)->GetSprite(sample));
    side = -side;
  }
  TitleRibbon(window, stall.titleKey, 600);
  // Starts 200 units up to clear the draw button, which ends at 50 + 144 = 194. With its height of
  // 132 it reaches 332, just under the display's lower edge at 840 - 50 - 450 = 340.
  Paragraph(window, "Text", stall.textKey).Dock(Anchor::Bottom, 132, {44, 200});
  return window;
}

ui::Button& DrawButton(ui::Box& stall, Hue hue) {
  // It throbs about its middle.
  auto& place = Area(stall, "Place", DRAW_BUTTON_SIZE).At(Anchor::Bottom, {0, 50});
  return BlankButton(place, "Draw", hue, DRAW_BUTTON_SIZE);
}

ui::Label& Price(ui::Box& button, const std::string& currency) {
  auto& price = Row(button, "Price", Anchor::Center, {0, BUTTON_LIP / 2}).Gap(16);
  Icon(price, "Currency", currency, 88);
  // Only the amount is handed back, for the caller to fill at once or to keep for later changes.
  return PlainText(price, "Amount", "", styles::TITLE);
}

void BuildSpecialStall(ui::Box& stalls, Lottery& lottery) {
  auto& stall = BuildStall(stalls, SPECIAL);
  auto& button = DrawButton(stall, Hue::Banana).OnClick(lottery, &Lottery::OnClickAdsGachaButton);
  // The loop ends at the scale it starts from, so it repeats without a jump.
  button.Attach<ClipPlayer>(Clip().Scale("", {{0, 1}, {0.35f, 1.08f}, {0.7f, 1}}).Loop());
  lottery.specialGachaButton = button;
  // The free label and the paid group lie on the same button. Neither is hidden here: the manager
  // holds both and decides which one is seen.
  lottery.specialGachaOpen = Text(button, "Free", "GACHA_FREE", styles::TITLE).FontSize(64).Fill({30, 10, 30, 28});

  auto& paid = Group(button, "Paid");
  lottery.specialGachaLock = paid;
  lottery.specialGachaPriceText = Price(paid, "stone");
  // Part of the paid group, so it comes and goes with the price. The button's middle is 50 + 72 =
  // 122 units above the stall's foot, so 250 more puts the countdown at 372, over the lower part
  // of the display.
  auto& countdown = Row(paid, "Countdown", Anchor::Center, {0, 250}).Gap(14).Padded({30, 4, 30, 8});
  // Loose keeps the pill out of the row's arrangement, so it can stretch behind the texts; it is
  // added first to be drawn beneath them.
  Pill(countdown, "Pill", palette::NIGHT).Fill().Loose();
  Text(countdown, "Caption", "GACHA_UNTIL_FREE", styles::CAPTION).FontSize(34);
  lottery.specialGachaCounter = PlainText(countdown, "Counter", "", styles::NUMBER).FontSize(48);
  // Hangs from the stall and not from the button, so the sparkles neither throb with it nor depend
  // on which of its two faces is shown.
  lottery.unlockSpecialGachaParticle =
      AddEffect(Area(stall, "Sparkles", {0, 0}).At({0, 110}).GetNode(), "Particles/Interface/Sparkles");
}

void BuildStalls(ui::Box& body, Lottery& lottery) {
  auto& stalls = Row(body, "Stalls", Anchor::Center, {0, 50}).Gap(40);
  auto& normal = DrawButton(BuildStall(stalls, NORMAL), Hue::Leaf).OnClick(lottery, &Lottery::OnClickGachaButton);
  lottery.gachaPriceText = Price(normal, "coin");
  BuildSpecialStall(stalls, lottery);
  auto& skin = DrawButton(BuildStall(stalls, SKIN), Hue::Sky).OnClick(lottery, &Lottery::OnClickHumanSkinGachaButton);
  // This price is a constant, so it is written once and the manager keeps no label for it.
  Price(skin, "stone").SetText(std::to_string(Define::HUMAN_SKIN_GACHA_PRICE_STONE));
}

// A lottery's odds for four grades from `firstGrade` up; grade 0 is an item. Gives the labels of the rates.
std::array<Ref<ui::Label>, 4> BuildOdds(ui::Box& parent, const Stall& stall, int firstGrade) {
  // The height is used up: four cards of 104 with gaps of 12 take 452 and the title ends at 104,
  // which leaves 34 of the 590 for the margin below. A fifth grade would need a taller well.
  auto& well = Well(parent, std::string(stall.name) + "Odds").Sized({580, 590});
  Text(well, "Title", stall.titleKey, styles::HEADING).Dock(Anchor::Top, 90, {GAP, 14}).Tint(stall.color);
  auto& rows = Column(well, "Rows", Anchor::Bottom, {0, GAP}).Gap(12);
  std::array<Ref<ui::Label>, 4> rates;
  // Counts up with the rows, so rates[i] belongs to grade firstGrade + i: 0 to 3 from 0, 1 to 4
  // from 1. Whoever fills the labels must keep that order.
  int grade = firstGrade;
  for (Ref<ui::Label>& rate : rates) {
    auto& row = Card(rows, "Grade" + std::to_string(grade)).Sized({530, 104});
    auto& prize = Row(row, "Prize", Anchor::Left, {28, 3}).Gap(0);
    if (grade == 0) Text(prize, "Item", "GACHA_RATES_ITEM");
    // Draws as many stars as the grade says, and so none for grade 0, which has its text instead.
    for (int star = 0; star < grade; ++star) Icon(prize, "Star", "star", 66);
    rate = PlainText(row, "Rate", "", styles::STRONG).At(Anchor::Right, {-28, 3});
    ++grade;
  }
  return rates;
}

void BuildRates(ui::Box& panel, Lottery& lottery) {
  auto& dimmer = Dimmer(panel, "RatePopUp").Hidden();
  // The manager holds the dimmer and not the window, which is why only the dimmer starts hidden:
  // showing it brings the window along.
  lottery.ratePopup = dimmer;
  auto& window = Window(dimmer, "Window", {1920, 940}, "GACHA_RATES").At({0, -50});
  auto& tables = Row(window, "Tables", Anchor::Top, {0, -124});
  lottery.normalGachaRateTexts = BuildOdds(tables, NORMAL, 0);
  lottery.specialGachaRateTexts = BuildOdds(tables, SPECIAL, 1);
  lottery.humanSkinGachaRateTexts = BuildOdds(tables, SKIN, 1);
  Paragraph(window, "Note", "GACHA_RATES_NOTE", styles::NOTE)
      .FontSize(42)
      .Dock(Anchor::Bottom, 140, {WINDOW_MARGIN, 64});
  CloseButton(window).OnClick(lottery, &Lottery::CloseGachaRatePopup);
}

void BuildFoot(ui::Box& body, Lottery& lottery) {
  // The stalls end at 50 - 420 = -370 and these buttons begin at -452 + 58 = -394, which leaves 24
  // units between them.
  auto& foot = Row(body, "Foot", Anchor::Center, {0, -452}).Gap(40);
  IconTextButton(foot, "Rates", "chart", "GACHA_RATES", Hue::Cream, FOOT_BUTTON_SIZE)
      .OnClick(lottery, &Lottery::OpenGachaRatePopup);
  IconTextButton(foot, "Help", "help", "GACHA_HELP", Hue::Cream, FOOT_BUTTON_SIZE)
      .OnClick(lottery, &Lottery::OnClickGachaTutorialButton);

  // One number for both sides: a square of 116 units, as high as a foot button.
  const Vec2 corner(FOOT_BUTTON_SIZE.y);
  TouchArea(Area(body, "LeftCorner", corner).At(Anchor::BottomLeft), "Hidden1")
      .OnClick(lottery, &Lottery::OnClickHidden1Button);
  TouchArea(Area(body, "RightCorner", corner).At(Anchor::BottomRight), "Hidden2")
      .OnClick(lottery, &Lottery::OnClickHidden2Button);
}

}  // namespace

GachaPanelManager& BuildLotteryPanel(ui::Box& screen, TopPanelManager& top) {
  auto& panel = Panel(screen, "LotteryPanel", "GACHA_TITLE", palette::GRAPE).Hidden();
  auto& lottery = panel.Attach<Lottery>();
  lottery.canvas = screen.FindCanvas();
  BackButton(panel).OnClick(lottery, &Lottery::OnClickReturnTopButton);
  auto& body = PanelBody(panel);
  BuildStalls(body, lottery);
  BuildFoot(body, lottery);
  BuildRates(panel, lottery);
  // Built on the screen after the panel, not inside it, so it lies over the panel and stays
  // independent of whether the panel is shown.
  lottery.gachaAnimePanelManager = BuildLotteryReveal(screen, lottery);
  lottery.gachaAnimePanelManager->topPanelManager = top;
  return lottery;
}

}  // namespace qb

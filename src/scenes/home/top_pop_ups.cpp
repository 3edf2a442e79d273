/*
 * Builds the pop-ups of the top panel under one hidden dimmer: the text entry, two pages for
 * rooms, the unlocking question and its result, the candidacy note, the outfit list and the rank
 * detail. The pop-ups built here are hidden on their own as well, so showing one takes the dimmer,
 * any group in between, and the pop-up itself. The manager gets a reference to each for that
 * purpose, and their buttons call back into it.
 */
#include "engine/anim/effect.h"
#include "game/home/top/top_panel_manager.h"
#include "scenes/home/top_panel.h"
#include "scenes/kit/kit.h"
#include "scenes/panels/rank_detail.h"

namespace qb {
namespace {

using Top = TopPanelManager;

constexpr int LONGEST_NAME = 12;
const Vec2 TEXT_WINDOW_SIZE{1200, 500};
constexpr float TEXT_WINDOW_Y = -150;  // Its foot stays above the menu.
constexpr float LOGO_WIDTH = 900;
constexpr float RIBBON_RISE = 60;      // A window's title ribbon stands this far above it.
constexpr float TOP_BAR_HEIGHT = 230;  // From the top of the screen to below the daily bonus, and its bob.
const Vec2 CHOICE_SIZE{480, 540};

// The cross calls the handler that the text, result and candidacy windows close with too, so that
// handler must cope with whichever of them is open.
ui::Image& ClosableWindow(ui::Box& parent, Top& top, std::string name, Vec2 size, std::string titleKey = "") {
  auto& window = Window(parent, std::move(name), size, std::move(titleKey)).Hidden();
  CloseButton(window).OnClick(top, &Top::OnClickCanselInputPopup);
  return window;
}

ui::Button& OkButton(ui::Box& window, std::string name = "Ok") {
  return TextButton(window, std::move(name), "COMMON_OK").At(Anchor::Bottom, {0, 72});
}

// The logo takes what room there is between the window's title and the top bar, up to `LOGO_WIDTH`: on a tall screen
// all of its size, on a wide one less, and it never reaches the daily bonus.
void BuildTextPage(ui::Box& pages, Top& top) {
  auto& page = Group(pages, "TextPage").Hidden();
  top.InputNamePopupPanel = page;
  auto& window = Window(page, "Window", TEXT_WINDOW_SIZE).At({0, TEXT_WINDOW_Y});
  CloseButton(window).OnClick(top, &Top::OnClickCanselInputPopup);
  top.inputPanelTitle = TitleRibbon(window, "");
  top.inputName = TextField(window, "Field", "").Limit(LONGEST_NAME).At({0, 60});
  OkButton(window, "Submit").OnClick(top, &Top::OnClickInputSubmitButton);

  // Comes to 160: the window's middle at -150, half its height of 500, and the ribbon's 60.
  const float bottom = TEXT_WINDOW_Y + TEXT_WINDOW_SIZE.y / 2 + RIBBON_RISE;  // above the middle of the screen
  auto& logo = Picture(page, "Logo", "Sprites/Banners/logo").KeepAspect();
  // Stretched between the middle and the top of the screen, so the height is half the screen less
  // 390. On a screen 1080 high that is 150: the logo's box runs from 160 above the middle to 310,
  // which leaves 230 for the top bar.
  logo.SetAnchors({0.5f, 0.5f}, {0.5f, 1});
  logo.Sized({LOGO_WIDTH, -(bottom + TOP_BAR_HEIGHT)}).At({0, (bottom - TOP_BAR_HEIGHT) / 2}).With(Bob(8, 3));
}

// A large tile. Its text is `key`, and its small print that key with "_NOTE".
ui::Button& Choice(ui::Box& row, std::string name, const std::string& icon, const std::string& key, Hue hue) {
  auto& tile = BlankButton(row, std::move(name), hue, CHOICE_SIZE);
  Icon(tile, "Icon", icon, 210).At(Anchor::Top, {0, -40});
  // Starts 256 down, just below the icon, which spans 40 to 250.
  Text(tile, "Label", key, styles::HEADING).Dock(Anchor::Top, 84, {28, 256, 28, 0});
  auto& plate = Plate(tile, "Plate", palette::CREAM).Dock(Anchor::Bottom, 140, {28, 0, 28, 46});
  Paragraph(plate, "Note", key + "_NOTE").FontSize(36).Fill({20, 10});
  return tile;
}

// Gives the row for its choices.
ui::Stack& ChoicePage(ui::Box& pages, Top& top, std::string name, std::string titleKey, float width, Ref<Node>& page) {
  // `page` receives the window, so the manager's field is set by the time the row is returned. The
  // width must hold the tiles and their gaps: three take 3 * 480 + 2 * 36 = 1512 of 1680, two take
  // 996 of 1200.
  auto& window = ClosableWindow(pages, top, std::move(name), {width, 760}, std::move(titleKey));
  page = window;
  RoundButton(window, "Help", "help", palette::SKY, 124)
      .At(Anchor::TopLeft, {-30, 34})
      .OnClick(top, &Top::OnClickRoomMatchRewardDescription);
  return Row(window, "Choices", Anchor::Bottom, {0, 80}).Gap(36);
}

void BuildInputPanel(ui::Box& popUps, Top& top) {
  // A level of its own between the dimmer and its three pages. They overlap in the middle of the
  // screen, so one at a time should be shown.
  auto& pages = Group(popUps, "InputPanel").Hidden();
  top.inputPanel = pages;
  BuildTextPage(pages, top);

  auto& ways = ChoicePage(pages, top, "RoomPage", "HOME_ROOM_TITLE", 1680, top.TeamGameSelectPanel);
  Choice(ways, "Create", "plus", "HOME_ROOM_CREATE", Hue::Orange).OnClick(top, &Top::OnClickCreateRoomButtton);
  Choice(ways, "Join", "people", "HOME_ROOM_JOIN", Hue::Sky).OnClick(top, &Top::OpenInputRoomPassPanel);
  Choice(ways, "Offline", "Sprites/Home/moxtar", "HOME_OFFLINE", Hue::Leaf)
      .OnClick(top, &Top::OnClickPlayButtonOffline);

  auto& kinds = ChoicePage(pages, top, "RoomKindPage", "HOME_ROOM_CREATE", 1200, top.TeamGameModeSelectPanel);
  Choice(kinds, "Team", "people", "HOME_TEAM_ROOM", Hue::Teal).OnClick(top, &Top::OnClickCreateTeamButton);
  Choice(kinds, "Custom", "gear", "HOME_CUSTOM_ROOM", Hue::Grape).OnClick(top, &Top::OnClickCreateCustomGameButton);
}

void BuildUnlockPopUp(ui::Box& popUps, Top& top) {
  auto& window = Window(popUps, "UnlockPopUp", {1200, 700}).Hidden();
  top.unlockPopup = window;
  top.unlockTitle = TitleRibbon(window, "", 960);
  // Ends 270 below the window's top, 20 above the well, which spans 290 to 450.
  top.unlockDescriptionText = Paragraph(window, "Question", "", styles::STRONG).Fill({80, 120, 80, 430});

  auto& prices = Row(Well(window, "Well").Sized({1020, 160}).At({0, -20}), "Prices").Gap(36);
  PriceTag(prices, "Coin", "coin", top.unlockPriceCoin, {380, 96});
  Icon(prices, "And", "plus", 72);
  PriceTag(prices, "Stone", "stone", top.unlockPriceStone, {320, 96});

  auto& answers = Row(window, "Answers", Anchor::Bottom, {0, 72}).Gap(48);
  TextButton(answers, "Cancel", "COMMON_CANCEL", Hue::Coral).OnClick(top, &Top::CloseUnlockPopUp);
  // Unlike Cancel, this button gets no action here; the manager keeps a reference to it.
  top.unlockSubmitButton = TextButton(answers, "Confirm", "UNLOCK_TEXT");
}

void BuildResultPopUp(ui::Box& popUps, Top& top) {
  auto& popUp = Group(popUps, "UnlockResult").Hidden();
  Sunburst(popUp, "Rays", 1900, palette::BANANA.WithAlpha(0.6f));
  auto& window = Window(popUp, "Window", {1200, 620}).At({0, -40});
  Icon(window, "Crown", "crown", 240).At(Anchor::Top, {0, 160}).With(Bob());
  // The group is kept and not the window, so that rays, window and confetti appear together.
  top.purchasResultPopup = popUp;
  top.purchasResultPopupText = Paragraph(window, "Message", "", styles::STRONG).Fill({80, 110, 80, 240});
  OkButton(window).OnClick(top, &Top::OnClickCanselInputPopup);
  AddEffect(popUp.GetNode(), "Particles/Interface/Confetti");
}

void BuildCandidacyPopUp(ui::Box& popUps, Top& top) {
  auto& window = Window(popUps, "CandidacyPopUp", {1400, 700}, "HOME_CANDIDACY").Hidden();
  Icon(window, "Icon", "Sprites/Home/human", 230).At(Anchor::Left, {90, 60}).With(Bob());
  // The left inset of 370 clears the picture, which ends at 90 + 230 = 320.
  Paragraph(window, "Message", "HOME_CANDIDACY_POPUP").Align(Anchor::Left).Fill({370, 120, 80, 240});
  OkButton(window).OnClick(top, &Top::OnClickCanselInputPopup);
  top.candidacySurvivorPopUp = window;
}

}  // namespace

void BuildTopPopUps(ui::Box& screen, TopPanelManager& top) {
  auto& popUps = Dimmer(screen, "TopPopUps").Hidden();
  top.popupPanelBase = popUps;
  BuildInputPanel(popUps, top);
  BuildUnlockPopUp(popUps, top);
  BuildResultPopUp(popUps, top);
  BuildCandidacyPopUp(popUps, top);
  BuildOutfitList(popUps, top);
  BuildRankDetail(popUps, top);
}

}  // namespace qb

/*
 * Builds the records screen: a leaderboard on the left, the player's own numbers on the right, and
 * two pop-ups over them. The code creates widgets, stores references to them in
 * RankingPanelManager and binds clicks to its methods; ranks, names and scores start empty. Lists
 * receive a builder function as their template rather than a finished row. Tabs report their
 * position as a number, so the order in which they are listed is part of the agreement with the
 * manager. The two role pages are the exception, since their tabs show and hide them directly.
 */
#include "scenes/panels/records_panel.h"

#include "engine/base/lists.h"
#include "game/core/audio_manager.h"
#include "game/panels/records/moxtar_used_count_cell_controller.h"
#include "game/panels/records/ranking_item_controller.h"
#include "game/panels/records/ranking_panel_manager.h"
#include "scenes/panels/panel_parts.h"

namespace qb {
namespace {

using Records = RankingPanelManager;

// The side column has this width and the board keeps it free on its right, plus half a GAP between
// the two.
constexpr float MY_DATA_WIDTH = 700;
constexpr float SHEET_MARGIN = 52;
constexpr float TAB_HEIGHT = 104;
constexpr float TAB_GAP = 10;
constexpr float MENU_HEIGHT = 140;
// In the order of the places, first to third. The position of a colour here is also the position
// of its pill in `item.medals`.
constexpr Color MEDAL_COLORS[] = {palette::BANANA, Color::Hex(0xD5DCE6), Color::Hex(0xF0A868)};

struct TabRow {
  const char* name;
  const char* key;
};

// A row of tabs. Each passes its position to `handler`.
std::vector<Ref<ui::Toggle>> AddTabs(ui::Stack& row, std::initializer_list<TabRow> tabs, Records& records,
                                     void (Records::*handler)(int)) {
  // The toggles come back in the order of `tabs`, so a caller can pick them by index.
  std::vector<Ref<ui::Toggle>> toggles;
  for (const auto& [name, key] : tabs) {
    auto& tab = Tab(row.Gap(TAB_GAP).Even(), name, key, {340, TAB_HEIGHT});
    // The count is taken before the tab is added, so it equals the tab's own position: 0 for the
    // first, 1 for the second. Reordering a list of tabs changes the number that the handler
    // receives.
    tab.OnClick(records, handler, Count(toggles)).label->FontSize(42);
    toggles.emplace_back(tab);
  }
  // Needs at least one tab, since front() of an empty vector is undefined.
  toggles.front()->SetOn(true);
  return toggles;
}

// --- Leaderboards.

void BuildRankingItem(Node& root) {
  auto& item = root.Add<RankingItemController>();
  auto& row = ListRow(root, "Place", 112);
  item.ownMark = Card(row, "Own", Color::Hex(0xD6EEFF)).Fill();
  // The pills lie on one spot, behind the rank's number, and none is hidden here. The number is
  // 124 wide and the pill 136, so the 6 extra units in the number's x centre it on the pill.
  for (const Color color : MEDAL_COLORS) {
    item.medals.emplace_back(Pill(row, "Medal", color).Sized({136, 72}).At(Anchor::Left, {GAP, 5}));
  }
  item.rankText = Text(row, "Rank", "").Sized({124, 72}).At(Anchor::Left, {GAP + 6, 6});
  // The right margin of 500 keeps a long name off the id, which is 200 wide, begins 284 from the
  // right edge and so reaches 484. The score in turn ends at 36 + 236 = 272.
  item.userNameText = Text(row, "Name", "").Align(Anchor::Left).Fill({190, 12, 500, 24});
  item.guidText = Text(row, "Id", "", styles::NOTE).FontSize(32).Sized({200, 72}).At(Anchor::Right, {-284, 6});
  item.scoreText = Text(row, "Score", "", styles::STRONG).FontSize(50).Align(Anchor::Right);
  item.scoreText->Sized({236, 72}).At(Anchor::Right, {-36, 6});
}

void BuildBoard(ui::Box& body, Records& records) {
  auto& sheet = Sheet(body, "Board").Fill({0, 0, MY_DATA_WIDTH + GAP / 2, 0});
  AddTabs(Row(sheet, "Boards").Dock(Anchor::Top, TAB_HEIGHT, SHEET_MARGIN),
          {{"Points", "RECORDS_POINTS"},
           {"Catches", "RECORDS_CATCHES"},
           {"PerfectWins", "RECORDS_PERFECT_WINS"},
           {"HomeRuns", "RECORDS_HOME_RUNS"}},
          records, &Records::OnClickRankingToggle);

  // The top margin is 52 + 104 + 12 = 168, which puts the list 12 below the tabs.
  auto& list = WellList(sheet, {SHEET_MARGIN, SHEET_MARGIN + TAB_HEIGHT + 12, SHEET_MARGIN, SHEET_MARGIN + 12});
  records.rankingScroll = list;
  records.rankingContent = *list.content;
  records.rankingItemPrefab = BuildRankingItem;

  // The notice hangs on the list's parent and not on its content, so it is not one of the rows and
  // does not scroll with them.
  auto& notice = Column(*list.ParentBox(), "Empty").With(FadeIn(0.8f));
  Icon(notice, "Trophy", "trophy", 220).With(Bob());
  Text(notice, "Text", "RECORDS_EMPTY", styles::BODY).Tint(palette::COCOA).Wrapped().Sized({1000, 150});
  records.emptyNotice = notice;
}

// --- The player's own numbers.

// A caption and its number. Gives the number's label.
ui::Label& Statistic(ui::Box& column, std::string name, const std::string& icon, std::string key) {
  // The icon ends at 14 + 60 = 74 and the value reaches 20 + 196 = 216 from the right, so the
  // caption's margins of 88 and 220 keep it clear of both.
  auto& line = Plate(column, std::move(name), palette::SAND).Sized({600, 80});
  auto& value = Text(line, "Value", "", styles::STRONG).FontSize(48).Align(Anchor::Right);
  Icon(line, "Icon", icon, 60).At(Anchor::Left, {14, 0});
  Text(line, "Caption", std::move(key)).FontSize(38).Align(Anchor::Left).Fill({88, 4, 220, 6});
  return value.Sized({196, 72}).At(Anchor::Right, {-20, 2});
}

// `top` is measured from the sheet's upper edge. The height is AUTO, so it follows the number of
// lines added.
ui::Stack& Lines(ui::Box& sheet, std::string name, float top) {
  return Column(sheet, std::move(name)).Gap(10).Even().Dock(Anchor::Top, AUTO, {SHEET_MARGIN, top, SHEET_MARGIN, 0});
}

// The parts are stacked by fixed offsets. Two lines of 80 with a gap of 10 take the overall block
// from 126 to 296, the role tabs run from 314 to 418, and both role pages start at 430. Another
// overall line would run into the tabs, so the offsets below would have to move with it.
void BuildMyData(ui::Box& side, Records& records) {
  // The bottom margin leaves room for the menu, which stands in the same side column.
  auto& sheet = Sheet(side, "MyData").Fill({0, 0, 0, MENU_HEIGHT + GAP / 2});
  Text(sheet, "Heading", "RECORDS_MY_DATA", styles::STRONG).FontSize(50).Dock(Anchor::Top, 72, {SHEET_MARGIN, 44});
  auto& overall = Lines(sheet, "Overall", 126);
  records.GpointCount = Statistic(overall, "Points", "banana", "RECORDS_POINTS");
  records.battleCount = Statistic(overall, "Matches", "Sprites/Hud/punch", "RECORDS_MATCHES");

  auto& hunter = Lines(sheet, "AsMoxtar", 430);
  records.moxtarWinCount = Statistic(hunter, "Wins", "trophy", "RECORDS_WINS");
  records.winRateMoxtar = Statistic(hunter, "WinRate", "chart", "RECORDS_WIN_RATE");
  records.moxtarGetCount = Statistic(hunter, "Catches", "medal", "RECORDS_CATCHES");
  records.homeRunCount = Statistic(hunter, "HomeRuns", "star", "RECORDS_HOME_RUNS");

  auto& survivor = Lines(sheet, "AsSurvivor", 430);
  records.humanWinCount = Statistic(survivor, "Wins", "trophy", "RECORDS_WINS");
  records.winRateHuman = Statistic(survivor, "WinRate", "chart", "RECORDS_WIN_RATE");
  records.humanPerfectWinCount = Statistic(survivor, "PerfectWins", "crown", "RECORDS_PERFECT_WINS");

  auto& roles = Row(sheet, "Roles").Gap(TAB_GAP).Even().Dock(Anchor::Top, TAB_HEIGHT, {SHEET_MARGIN, 314});
  // Ties a page to its tab. The lambda captures by reference, which is fine as long as it is
  // called just within this function.
  const auto pageTab = [&](std::string name, std::string key, ui::Box& page) -> ui::Toggle& {
    auto& tab = Tab(roles, std::move(name), std::move(key), {280, TAB_HEIGHT});
    tab.label->FontSize(42);
    // Hides the page and subscribes it to the tab, whose new state goes straight into SetActive.
    // No tab is switched on here, so both pages stay hidden until one of them changes.
    tab.changed.Add(page.Hidden(), &ui::Box::SetActive);
    tab.OnClick([] { AudioManager::Instance()->PlaySE("CHANGE_PANEL"); });
    return tab;
  };
  // The manager gets this tab alone; the survivor tab works through its subscription.
  records.toggleMyData1 = pageTab("Moxtar", "MOXTAR_NAME", hunter);
  pageTab("Survivor", "RECORDS_SURVIVOR", survivor);
}

void BuildMenu(ui::Box& side, Records& records) {
  auto& menu = Row(side, "Menu", Anchor::Bottom).Gap(GAP / 2);
  IconButton(menu, "Graph", "chart", Hue::Sky, MENU_HEIGHT).OnClick(records, &Records::OpenMoxtarUsedCountPanel);
  IconTextButton(menu, "Challenges", "medal", "CHALLENGES_TITLE", Hue::Banana, {520, MENU_HEIGHT})
      .OnClick(records, &Records::OpneChallengePanel);
}

// --- Pop-ups.

void BuildGraphCell(Node& root) {
  // The icon ends at 16 + 140 = 156, and the name and the gauge start to the right of that. Gauge
  // stores the bar that it creates in `cell.progressBar`.
  auto& cell = root.Add<MoxtarUsedCountCellController>();
  auto& row = ListRow(root, "Bar", 156);
  cell.moxtarIcon = Icon(row, "Icon", "", 140).At(Anchor::Left, {16, 6});
  cell.moxtarName = Text(row, "Name", "").FontSize(42).Align(Anchor::Left).Dock(Anchor::Top, 60, {170, 14, 210, 0});
  cell.usedCount = Text(row, "Count", "", styles::STRONG).Align(Anchor::Right);
  cell.usedCount->Sized({170, 64}).At(Anchor::TopRight, {-36, -12});
  Gauge(row, "Gauge", cell.progressBar, {500, 46}, palette::ORANGE).Dock(Anchor::Bottom, 46, {166, 0, 30, 30});
}

// The window is hidden within a dimmer that is hidden as well, so showing a pop-up takes both.
// Both pop-ups close through the same method of the manager.
ui::Image& PopUp(ui::Box& dimmer, std::string name, std::string titleKey, Records& records) {
  auto& window = Window(dimmer, std::move(name), {1760, 1060}, std::move(titleKey)).At({0, -GAP}).Hidden();
  CloseButton(window).OnClick(records, &Records::ClosePopUpPanel);
  return window;
}

// The top margin clears what stands above the lists: the graph's tabs reach 116 + 104 = 220, and
// the challenges' gauge 124 + 84 = 208.
const ui::Insets POP_UP_LIST_MARGIN{WINDOW_MARGIN, 232, WINDOW_MARGIN, WINDOW_MARGIN + 6};

void BuildGraph(ui::Box& dimmer, Records& records) {
  auto& window = PopUp(dimmer, "GraphPopUp", "RECORDS_GRAPH_TITLE", records);
  AddTabs(Row(window, "Graphs", Anchor::Top, {0, -116}),
          {{"Matches", "RECORDS_MATCHES"}, {"Catches", "RECORDS_CATCHES"}}, records,
          &Records::OnClickMoxtarGraphToggle);
  records.moxtarUsedCountPanel = window;
  // Two columns here, while the list of challenges keeps the default of one.
  records.moxtarUsedCountContent = *WellList(window, POP_UP_LIST_MARGIN, 2).content;
  records.moxtarUsedCountCellPrefab = BuildGraphCell;
}

void BuildChallenges(ui::Box& dimmer, Records& records) {
  auto& window = PopUp(dimmer, "ChallengePopUp", "CHALLENGES_TITLE", records);
  // Gauge fills in `records.percentageBar` itself; the returned box serves as the parent of the
  // trophy and the text.
  auto& gauge = Gauge(window, "Overall", records.percentageBar, {1100, 84}, palette::ORANGE).At(Anchor::Top, {0, -124});
  Icon(gauge, "Trophy", "trophy", 120).At(Anchor::Right, {56, 4});
  records.percentageText = Text(gauge, "Percentage", "", styles::CAPTION).FontSize(46).Fill({100, 0, 100, 2});
  records.challengePanel = window;
  records.challengeScrollContent = *WellList(window, POP_UP_LIST_MARGIN).content;
  records.challengeCellPrefab = BuildChallengeCell;
}

}  // namespace

// The controller is attached to the screen and not to the panel inside it, and the screen is what
// starts hidden.
RankingPanelManager& BuildRecordsPanel(ui::Box& screen) {
  auto& panel = Panel(screen.Hidden(), "Panel", "RECORDS_TITLE", palette::GRAPE);
  auto& records = screen.Attach<Records>();
  records.canvas = screen.FindCanvas();
  BackButton(panel).OnClick(records, &Records::OnClickBackButton);

  const auto seasons = AddTabs(
      Row(panel, "Seasons", Anchor::TopRight, {-SCREEN_MARGIN, -GAP}),
      {{"Current", "RECORDS_THIS_SEASON"}, {"Previous", "RECORDS_LAST_SEASON"}, {"AllTime", "RECORDS_ALL_TIME"}},
      records, &Records::OnClickSeasonToggle);
  // The indexes follow the order of the list above: this season, last season, all time.
  records.toggle1 = seasons[0];
  records.toggle2 = seasons[1];
  records.toggle3 = seasons[2];

  auto& body = PanelBody(panel);
  BuildBoard(body, records);
  auto& side = Group(body, "Side").Dock(Anchor::Right, MY_DATA_WIDTH);
  BuildMyData(side, records);
  BuildMenu(side, records);

  // Made after the body, as one shared base for both pop-ups.
  auto& dimmer = Dimmer(panel, "PopUpBase").Hidden();
  records.popUpPanelBase = dimmer;
  BuildGraph(dimmer, records);
  BuildChallenges(dimmer, records);
  return records;
}

}  // namespace qb

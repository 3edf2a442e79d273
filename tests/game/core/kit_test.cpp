/*
 * Builds the kit's widgets on one screen, touches a few of them and takes a picture. Two builders
 * fill the same panel body, with buttons, tabs and tags on the left and a window with input
 * controls and a list on the right. The test then finds the widgets by the names given there, so
 * renaming one breaks the paths below.
 */
#include "scenes/kit/kit.h"

#include "engine/world/scenes.h"
#include "support/game_driver.h"

namespace qb {
namespace {

void BuildButtonSamples(ui::Box& body) {
  auto& column = Column(body, "Buttons", Anchor::TopLeft).Align(Anchor::TopLeft);
  auto& tabs = Row(column, "Tabs").Gap(10);
  // Starts switched on, so that tapping Stones later proves that the tabs of a row exclude each
  // other.
  Tab(tabs, "Coins", "COIN_NAME", {300, 112}).SetOn(true);
  Tab(tabs, "Stones", "GSTONE_NAME", {300, 112});
  Tab(tabs, "Titles", "TITLE_NAME", {300, 112});
  auto& chunky = Grid(column, "Chunky", 2);
  TextButton(chunky, "Ok", "COMMON_OK");
  TextButton(chunky, "Cancel", "COMMON_CANCEL", Hue::Coral);
  IconTextButton(chunky, "Video", "video", "COMMON_WATCH_AD", Hue::Banana);
  TextButton(chunky, "Disabled", "COMMON_CLOSE").SetInteractable(false);
  auto& tiles = Row(column, "Tiles");
  AlertDot(MenuButton(tiles, "Titles", "trophy", "TITLE_NAME", Hue::Grape), "Alert");
  MenuButton(tiles, "Random", "gift", "RANDOM", Hue::Orange);
  IconButton(tiles, "Settings", "gear");
  IconButton(tiles, "Help", "help", Hue::Cream);
  RoundButton(tiles, "Banana", "banana", palette::CORAL, 200);
  auto& tags = Row(column, "Tags").Gap(48);
  // PriceTag fills this reference with the label it creates, so the amount can only be set after
  // the call.
  Ref<ui::Label> amount;
  PriceTag(tags, "Price", "coin", amount);
  amount->SetText("12800");
  Badge(tags, "New", "COMMON_NEW");
  TextButton(tags, "Small", "COMMON_CLOSE", Hue::Cream, SMALL_BUTTON_SIZE);
  Ref<ui::Image> fill;
  Gauge(column, "Gauge", fill, {880, 64}, palette::BANANA);
  fill->SetFillAmount(0.6f);
}

void BuildWindowSamples(ui::Box& body) {
  auto& window = Window(body, "Window", {1080, 960}, "LANGUAGE_SETTING").At(Anchor::BottomRight, {-20, 0});
  CloseButton(window);
  auto& column = Column(window, "Controls", Anchor::Top, {0, -120});
  TextField(column, "Name", "MOXTAR_NAME", {920, 124});
  auto& choices = Row(column, "Choices");
  SliderBar(choices, "Volume", 660).SetValue(0.4f);
  CheckBox(choices, "Check").SetOn(true);
  IconToggle(choices, "Favourite", "star", "star_empty");
  auto& list = ScrollList(Well(column, "Well").Sized({940, 470}), "List");
  // Five rows of 124 take at least 620 units, while the well is 470 high. NONE_NAME, the last,
  // therefore starts out of view, which the test relies on.
  for (const char* key : {"LANGUAGE_TYPE_JP", "LANGUAGE_TYPE_EN", "LANGUAGE_TYPE_KO", "RANDOM", "NONE_NAME"}) {
    auto& row = CardButton(*list.content, key, {AUTO, 124});
    Text(row, "Name", key, styles::STRONG).At(Anchor::Left, {40, 6});
    Text(row, "Note", "COIN_NAME", styles::NOTE).At(Anchor::Right, {-40, 6});
  }
  // Looks the row up by path and dereferences the result at once, so it must come after the loop
  // that builds the rows.
  Highlight(*ui::Find("List/LANGUAGE_TYPE_EN"), "Highlight");
}

// One screen with every widget of the kit: build/screens/kit.png is its catalogue.
TEST(Kit, EveryWidgetIsBuiltAndAnswersTouches) {
  GameDriver game;
  auto& panel = Panel(ScreenRoot(Scenes::ActiveRoot(), "Canvas"), "Panel", "LANGUAGE_SETTING");
  BackButton(panel);
  auto& body = PanelBody(panel);
  BuildButtonSamples(body);
  BuildWindowSamples(body);
  game.RunSeconds(0.5f);

  game.Tap("Tabs/Stones");
  EXPECT_TRUE(game.IsShown("Tabs/Stones/Lit"));
  EXPECT_FALSE(game.IsShown("Tabs/Coins/Lit"));
  // Mixes Japanese and Latin letters, so the picture shows both in one field. Any text at all must
  // hide the hint.
  game.Type("Controls/Name", "バナナ King");
  EXPECT_FALSE(game.IsShown("Name/Hint"));
  // The row exists but lies below the visible part of the list, so it cannot be touched yet.
  EXPECT_THROW(game.Tap("List/NONE_NAME"), std::runtime_error);
  game.Screenshot("kit");

  game.Drag("List/LANGUAGE_TYPE_KO", {0, 200});
  // Gives the list time to come to rest after the drag, so that the tap meets the row where it
  // stays.
  game.RunSeconds(1);
  EXPECT_NO_THROW(game.Tap("List/NONE_NAME"));
}

}  // namespace
}  // namespace qb

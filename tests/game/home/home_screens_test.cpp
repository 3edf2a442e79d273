// Walks through every page of the top panel in each language, and leaves a picture of each in build/screens.
#include "game/core/data/game_datas.h"
#include "home_fixture.h"

namespace qb {
namespace {

using namespace home;

class HomeScreens : public testing::TestWithParam<Viewer> {
 protected:
  // Call it after the tap that opens a page. The wait lets the page finish opening before the
  // check and the picture, and the page's name becomes part of the picture's file name.
  void Look(const std::string& page, std::string_view widget) {
    game.RunSeconds(0.7f);
    EXPECT_TRUE(game.IsShown(widget)) << page;
    game.Screenshot(fmt::format("home_{}_{}", GetParam().name, page));
  }

  HomeDriver game{GetParam().Options()};
};

TEST_P(HomeScreens, ShowEveryPage) {
  // Hunter 4 is left out on purpose: it is the one inspected below for the locked and unlock
  // pages.
  for (const int id : {1, 2, 3, 5}) Profile().AddAvatarId(id);
  for (const int id : {1, 4}) Profile().AddItemId(id);
  Profile().SetFavoriteMoxtar(2);
  Profile().SetNotFirstOpenGear(true);
  const int gear = GameDatas::GearsOf(2).front()->id;
  Profile().SetGearUnlock(gear);
  Profile().SetEquipGear(2, gear);
  Profile().AddHoldCustomTitle("Top");
  Profile().SetEquipTitle(-1, 0);
  // Enough to pay for the unlock that is confirmed further down.
  game.Earn(120000, 800);
  game.Enter();
  Look("top", "TopPanel/Play");

  game.Tap("Item1");
  Look("item", "ItemNote1");
  // The second tap closes the note again. Each page here is closed before the next is opened, so
  // that a tap does not land on something lying over its target.
  game.Tap("Item1");
  game.Tap("UnitName/Info");
  Look("info", "MoxtarPage");
  game.Tap("About/Gear");
  Look("gear", "GearRow");
  game.Tap("OutfitList/Close");

  game.Inspect(4);
  Look("locked", "Holding/Unlock");
  game.Tap("Holding/Unlock");
  Look("unlock", "UnlockPopUp");
  game.Tap("UnlockPopUp/Confirm");
  Look("unlocked", "UnlockResult");
  game.Tap("UnlockResult/Ok");

  game.Tap("TopPanel/Room");
  Look("rooms", "RoomPage");
  game.Tap("RoomPage/Create");
  Look("room_kinds", "RoomKindPage");
  game.Tap("RoomKindPage/Close");
  game.Tap("TopPanel/Player");
  Look("name", "TextPage");
  game.Tap("TextPage/Close");
  game.Tap("TopPanel/Candidacy");
  Look("candidacy", "CandidacyPopUp");
  game.Tap("CandidacyPopUp/Ok");

  game.Tap("TopPanel/Mode");
  Look("survivors", "TopPanel/Play");
  game.Tap("UnitName/Info");
  Look("survivor_info", "SurvivorPage");
  game.Tap("About/Skins");
  Look("skins", "OutfitList/Cell");
  game.Tap("OutfitList/Close");

  OutGameUIManager::Instance()->OpenNewsPanel();
  Look("news", "ListPopUp/Note/New");
}

// What opens over the top panel leaves its bar and its menu in view, and the unit room to sway, at every shape.
TEST(HomeLayout, PagesKeepClearOfTheBarsAndTheUnit) {
  // The reference shape itself, a much wider one and a squarer 4:3 one.
  for (const Vec2 screen : {Vec2{2208, 1242}, Vec2{1600, 720}, Vec2{1600, 1200}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    GameDriver::Options options;
    options.screenSize = screen;
    HomeDriver game(options);
    // Undoes the name given by the driver's constructor, so that entering brings up the name page
    // without a tap.
    Profile().AddUserName("");
    game.Enter();
    const auto clear = [&](const std::string& over, const std::string& under) {
      EXPECT_TRUE(game.Widget(over).ScreenRect().Intersection(game.Widget(under).ScreenRect()).IsEmpty())
          << over << " lies over " << under;
    };
    for (const char* under :
         {"DailyBonus/Take", "TopPanel/Player", "Menu/Mode", "Start/Candidacy", "Start/Room", "Start/Play"}) {
      for (const char* over : {"TextPage/Logo", "TextPage/Window/Ribbon", "TextPage/Window"}) clear(over, under);
    }
    // Giving a name closes the page, which frees the top panel for the second half of the test.
    game.Type("TextPage/Field", "Bo");
    game.Tap("TextPage/Submit");

    game.Tap("UnitName/Info");
    for (const char* under : {"DailyBonus/Take", "TopPanel/Player", "TopPanel/Rank", "Coins", "Stones"}) {
      for (const char* wing : {"MoxtarPage/About", "MoxtarPage/Skills"}) clear(fmt::format("{}/Ribbon", wing), under);
    }
    // The widest hunters' arms reach 350 units of the reference screen from its middle.
    const float unit = std::min(screen.x / 2208, screen.y / 1242);
    // The wings must stay 390 reference units from the middle, 40 more than the arms need. The
    // smaller ratio sets the scale: at 1600x720 it is 720 / 1242, about 0.58, so the gap must be
    // at least 226 pixels.
    EXPECT_GE(screen.x / 2 - game.Widget("MoxtarPage/About").ScreenRect().max.x, 390 * unit);
    EXPECT_GE(game.Widget("MoxtarPage/Skills").ScreenRect().min.x - screen.x / 2, 390 * unit);
  }
}

// The name generator prints each viewer through PrintTo, so the tests end in en, jp and ko.
INSTANTIATE_TEST_SUITE_P(Home, HomeScreens, testing::ValuesIn(VIEWERS), testing::PrintToStringParamName());

}  // namespace
}  // namespace qb

// The back key on the top panel closes whatever lies on top, one layer at a time, and only with nothing open asks
// whether to quit.
#include <functional>
#include <vector>

#include "game/core/data/game_datas.h"
#include "home_fixture.h"

namespace qb {
namespace {

using namespace home;

// The place in the carousel of a hunter that cannot be bought and that is not the one that is never unlocked here.
int UnbuyableHunterPlace() {
  int place = 0;
  // Hidden rows take no place in the carousel: a visible row, a hidden one and then the wanted one
  // give place 1.
  for (const MoxtarParamater& row : GameDatas::MoxtarDatas) {
    if (row.isNotBuy && row.id != 21 && !row.isHide) return place;
    if (!row.isHide) ++place;
  }
  // Without such a hunter the test fails here instead of inspecting a wrong place.
  throw std::logic_error("every hunter can be bought");
}

// One way to open something from the top panel. `name` goes into failure messages and picture
// names, and `open` must leave the first entry of `shown` in front.
struct Layers {
  const char* name;
  std::function<void(HomeDriver&)> open;
  std::vector<const char*> shown;  // what shows after each Escape in turn, from the top down
};

class TopBackKey : public testing::TestWithParam<Viewer> {
 protected:
  // Set before the visit: a held hunter for the gear cases, an item for Item0, and the mark that
  // the gear list has been opened before, without which a help page would come up in front of it.
  TopBackKey() {
    Profile().AddAvatarId(2);
    Profile().AddItemId(1);
    Profile().SetNotFirstOpenGear(true);
    game.Enter();
  }

  void Look(const std::string& name) {
    game.RunSeconds(0.5f);
    // The viewer's name keeps the pictures of one parameter from replacing those of another.
    game.Screenshot(fmt::format("back_key_{}_{}", GetParam().name, name));
  }

  // Needs a top panel with nothing open. The first Back brings the question and the second takes
  // it away again without quitting.
  void AsksToQuitAndGoesOn() {
    game.HitKey(Key::Back);
    // A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_EQ(game.Notice(), Localized("ASL_END_GAME"));
    game.HitKey(Key::Back);
    EXPECT_EQ(game.Notice(), "");
    EXPECT_FALSE(game.IsShown("PopUps"));
    EXPECT_TRUE(game.IsShown("TopPanel/Play"));
    EXPECT_FALSE(World::Current().IsQuitRequested());
  }

  // Built before the constructor's body runs, so the profile set up there is already this
  // driver's.
  HomeDriver game{GetParam().Options()};
};

TEST_P(TopBackKey, ClosesWhatLiesOnTopAndNothingElse) {
  const Layers cases[] = {
      {"rank", [](HomeDriver& g) { g.Tap("TopPanel/Rank"); }, {"RankDetail"}},
      {"rank_help",
       [](HomeDriver& g) {
         g.Tap("TopPanel/Rank");
         g.Tap("RankDetail/Help");
       },
       {"HelpViewer", "RankDetail"}},
      {"titles",
       [](HomeDriver& g) {
         g.Tap("TopPanel/Rank");
         g.Tap("OwnTitle/Part1");
       },
       {"TitleList", "RankDetail"}},
      {"info", [](HomeDriver& g) { g.Tap("UnitName/Info"); }, {"UnitInfo"}},
      {"item", [](HomeDriver& g) { g.Tap("Item0"); }, {"ItemNote0"}},
      {"unlock",
       [](HomeDriver& g) {
         g.Inspect(1);
         g.Tap("Holding/Unlock");
       },
       {"UnlockPopUp", "UnitInfo"}},
      {"refusal",
       [](HomeDriver& g) {
         g.Inspect(UnbuyableHunterPlace());
         g.Tap("Holding/Unlock");
       },
       {"CommonPopUp", "UnitInfo"}},
      {"gear",
       [](HomeDriver& g) {
         g.Inspect(2);
         g.Tap("About/Gear");
       },
       {"OutfitList", "UnitInfo"}},
      {"gear_unlock",
       [](HomeDriver& g) {
         g.Inspect(2);
         g.Tap("About/Gear");
         g.Tap("GearRow/Button");
       },
       {"UnlockPopUp", "OutfitList", "UnitInfo"}},
      {"skins",
       [](HomeDriver& g) {
         // Unlike gear, skins list one layer: once the list is closed the next Back already asks
         // to quit. The case also leaves the panel on the survivors, which the end of the loop
         // undoes.
         g.Tap("TopPanel/Mode");
         g.Tap("UnitName/Info");
         g.Tap("About/Skins");
       },
       {"OutfitList"}},
      {"name", [](HomeDriver& g) { g.Tap("TopPanel/Player"); }, {"TextPage"}},
      {"rooms", [](HomeDriver& g) { g.Tap("TopPanel/Room"); }, {"RoomPage"}},
      {"room_kinds",
       [](HomeDriver& g) {
         // The kind page takes the place of the room page, so one Back leads straight to the top
         // panel.
         g.Tap("TopPanel/Room");
         g.Tap("RoomPage/Create");
       },
       {"RoomKindPage"}},
      {"review", [](HomeDriver&) { Common().RequestReviewDebug(); }, {"ReviewPopUp"}},
  };
  for (const Layers& c : cases) {
    SCOPED_TRACE(c.name);
    c.open(game);
    for (size_t layer = 0; layer < c.shown.size(); ++layer) {
      // Also proves that the Back before it closed one layer and no more. If the layer is missing
      // the test stops, as later keys would land on something else.
      ASSERT_TRUE(game.IsShown(c.shown[layer]));
      Look(fmt::format("{}_{}", c.name, layer));
      game.HitKey(Key::Back);
      EXPECT_FALSE(game.IsShown(c.shown[layer]));
      // The question to quit must not come up while a layer is being closed, nor in place of one.
      EXPECT_NE(game.Notice(), Localized("ASL_END_GAME"));
    }
    Look(std::string(c.name) + "_closed");
    // Starts with a Back of its own, so a layer left open would show up here as a missing
    // question.
    AsksToQuitAndGoesOn();
    // Places in the carousel count on the side being shown, and the other cases expect the
    // hunters.
    if (game.Top().IsSurvivorMode()) game.Tap("TopPanel/Mode");
  }
}

// A notice that has only an OK waits for it, and so does the question's pop-up neither come over it nor quit.
TEST_P(TopBackKey, WaitsForTheOkOfANoticeWithoutACross) {
  // Exactly the price of the hunter at place 1, so that the unlocking below goes through to its
  // result.
  game.Earn(10000, 20);
  const struct {
    const char* name;
    std::function<void(HomeDriver&)> open;
    const char* shown;
    const char* ok;
  } cases[] = {
      {"candidacy", [](HomeDriver& g) { g.Tap("TopPanel/Candidacy"); }, "CandidacyPopUp", "CandidacyPopUp/Ok"},
      {"unlocked",
       [](HomeDriver& g) {
         g.Inspect(1);
         g.Tap("Holding/Unlock");
         g.Tap("UnlockPopUp/Confirm");
       },
       "UnlockResult", "UnlockResult/Ok"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.open(game);
    game.HitKey(Key::Back);
    EXPECT_TRUE(game.IsShown(c.shown));
    // An empty notice means that the question did not open behind or over this one.
    EXPECT_EQ(game.Notice(), "");
    game.Tap(c.ok);
    AsksToQuitAndGoesOn();
  }
}

TEST_P(TopBackKey, TheQuestionQuitsOnlyWithItsOk) {
  game.HitKey(Key::Back);
  Look("quit");
  game.HitKey(Key::Back);
  Look("quit_closed");
  EXPECT_EQ(game.Notice(), "");
  game.Tap("TopPanel/Rank");  // The game goes on.
  EXPECT_TRUE(game.IsShown("RankDetail"));
  // This Back closes the rank and the next one brings the question, whose OK quits.
  game.HitKey(Key::Back);
  game.HitKey(Key::Back);
  game.Tap("CommonPopUp/Ok");
  EXPECT_TRUE(World::Current().IsQuitRequested());
}

// Runs the tests above once for each of two viewers. The printed form of a viewer becomes part of
// the test name, so it may hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Home, TopBackKey, testing::Values(VIEWERS[0], VIEWERS[1]), testing::PrintToStringParamName());

}  // namespace
}  // namespace qb

/*
 * Plays the lottery through its real screens with scripted dice, and checks grades, prices,
 * refunds and what gets saved. A draw has three stages: Draw scripts the rolls and taps the
 * button, Reveal also skips the show, and Finish closes the result so that another draw can
 * follow. Because the script makes the lottery pick the first prize of a pool, FirstHunterOf and
 * SkinOf can predict it from the data tables. The profile carries over between draws of one
 * driver, so the order of the cases often matters.
 */
#include <gmock/gmock.h>

#include <deque>

#include "engine/anim/particle_emitter.h"
#include "engine/base/random.h"
#include "engine/platform/platform.h"
#include "engine/render/screen_capture.h"
#include "engine/world/screen.h"
#include "game/core/data/game_datas.h"
#include "game/home/home_fixture.h"
#include "game/home/out_game_manager.h"
#include "game/unit/view/unit_common_controller.h"
#include "support/damaged_record.h"
#include "support/full_disk.h"

namespace qb {
namespace {

using namespace home;
using testing::ElementsAre;
using testing::HasSubstr;

// Covers every draw a test makes at 1000 coins, 10 stones or 50 stones, so a refusal for lack of
// money can only come from a test that sets its own balance.
constexpr int RICH = 100'000;

class LotteryDriver : public HomeDriver {
 public:
  explicit LotteryDriver(int coins = RICH, int stones = RICH, Options options = {}) : HomeDriver(std::move(options)) {
    // Marks the page as already visited, which keeps the tutorial from covering the buttons. The
    // tutorial test uses a plain HomeDriver for that reason.
    Profile().SetNotFirstMoveGachaPanel(true);
    Earn(coins, stones);
  }

  void Visit() {
    Enter();
    Tap("TopPanel/Lottery");
  }

  // Draws with these percent rolls, and takes the first prize of the pool.
  void Draw(const std::string& lottery, std::deque<int> rolls = {}) {
    Random::Script([rolls](int low, int high, int) mutable {
      // Percent rolls are recognised by their upper bound of 101, which is exclusive, so they run
      // up to 100. Other requests, and percent rolls beyond the scripted ones, get the lowest
      // value, which picks the first entry of a pool.
      if (high != 101 || rolls.empty()) return low;
      const int roll = rolls.front();
      rolls.pop_front();
      return roll;
    });
    Tap(lottery + "/Draw");
    // The prize is settled during the tap, so the script can go before the show plays. Left in
    // place, it would steer later random calls too.
    Random::Script({});
  }
  void Reveal(const std::string& lottery, std::deque<int> rolls) {
    Draw(lottery, std::move(rolls));
    Tap("Reveal/Skip");
  }
  void Finish() { Tap("Result/Close"); }

  int Stars() const {
    // Counts the stars on view, which equals the grade of a hunter or skin; an item shows none.
    return std::ranges::count_if(std::array{"Star1", "Star2", "Star3", "Star4"},
                                 [this](const std::string& star) { return IsShown("Result/" + star); });
  }
  std::string Description() const { return IsShown("Result/Description") ? TextOf("Result/Description") : ""; }
};

// Skips hunters that the lottery does not give. There must be a row for the grade, since the
// result is dereferenced unchecked.
int FirstHunterOf(int grade) {
  return GameDatas::MoxtarDatas.Find([=](auto& row) { return row.rarity == grade && !row.isNotGacha; })->id;
}

const SurvivorSkinParamater& SkinOf(int grade) {
  return *GameDatas::SurvivorSkinDatas.Find([=](auto& row) { return row.rarity == grade && !row.isDefault; });
}

void HoldWithAllGear(int hunter) {
  Profile().AddAvatarId(hunter);
  for (const GearParamater* gear : GameDatas::GearsOf(hunter)) {
    // Extra gear is left out because duplicates do not unlock it. With the rest unlocked, the next
    // duplicate pays coins or stones instead.
    if (!gear->isEx) Profile().SetGearUnlock(gear->id);
  }
}

// The first roll chooses between hunter and item, the second the grade. A normal draw gives three
// stars up to 3, two up to 20 and one from 21. A special draw gives a hunter even on a first roll
// of 100, and four stars on a second roll of 1. Its three-star band ends at 10, or at 4 once a
// three-star hunter is held.
TEST(Lottery, GradesAHunterAtTheEdgesOfEachBand) {
  const struct {
    const char* lottery;
    bool holdsSuperRare;
    int first, second, grade;
  } cases[] = {
      {"Normal", false, 11, 1, 3},    {"Normal", false, 11, 3, 3},    {"Normal", false, 11, 4, 2},
      {"Normal", false, 1, 20, 2},    {"Normal", false, 11, 21, 1},   {"Special", false, 100, 1, 4},
      {"Special", false, 100, 10, 3}, {"Special", false, 100, 11, 2}, {"Special", true, 100, 2, 3},
      {"Special", true, 100, 4, 3},   {"Special", true, 100, 5, 2},   {"Special", true, 100, 20, 2},
      {"Special", true, 100, 21, 1},
  };
  LotteryDriver game;
  game.Visit();
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", c.lottery, c.first, c.second));
    // Overwrites the held hunters, so that earlier cases do not affect this one.
    Profile().SetString_VelquonData("AVATAR", c.holdsSuperRare ? fmt::format("[0,{}]", FirstHunterOf(3)) : "[0]");
    game.Reveal(c.lottery, {c.first, c.second});
    const int hunter = FirstHunterOf(c.grade);
    EXPECT_EQ(game.Stars(), c.grade);
    EXPECT_EQ(game.TextOf("Result/Name"), Localized(GameDatas::MoxtarDatas[hunter].name));
    // In the cases that hold a three-star hunter and draw three stars, the prize is that same
    // hunter, and it must not be listed twice.
    EXPECT_EQ(std::ranges::count(Profile().GetHoltAvatarId(), hunter), 1);
    game.Finish();
  }
}

TEST(Lottery, GradesASkinByAThirdRollAndPaysForADuplicate) {
  const struct {
    // The rows come in pairs of one grade: the first wins the skin, the second draws it again and
    // gets stones back. The pairs also mark the bands, 1 to 4, 5 to 25 and 26 to 100, so their
    // order must stay.
    int roll, grade, stonesBack;
  } cases[] = {{1, 3, 0}, {4, 3, 50}, {5, 2, 0}, {25, 2, 10}, {26, 1, 0}, {100, 1, 5}};
  LotteryDriver game;
  game.Visit();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.roll);
    const int before = Profile().GetHoldStone();
    game.Reveal("Skin", {1, 100, c.roll});
    EXPECT_EQ(game.Stars(), c.grade);
    EXPECT_EQ(game.TextOf("Result/Name"), SkinOf(c.grade).name);
    EXPECT_EQ(std::ranges::count(Profile().GetHoldSurvivorSkin(), SkinOf(c.grade).id), 1);
    // A draw costs 50 stones. A three-star duplicate returns all 50, so the balance does not
    // change.
    EXPECT_EQ(Profile().GetHoldStone(), before - 50 + c.stonesBack);
    EXPECT_EQ(game.Description().empty(), c.stonesBack == 0);
    game.Finish();
  }
}

TEST(Lottery, TakesExactlyItsPriceOrRefuses) {
  const struct {
    const char* lottery;
    int coins, stones;
    const char* refusal;
  } cases[] = {{"Normal", 1000, 0, "COIN_NOT_ENOUGH"},
               {"Special", 0, 10, "GSTONE_NOT_ENOUGH"},
               {"Skin", 0, 50, "GSTONE_NOT_ENOUGH"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lottery);
    LotteryDriver game(0, 0);
    // Uses up the free special draw, which would otherwise succeed without any stones.
    Profile().InitGachaCounter();
    game.Visit();
    // The currency that the lottery does not take stays at 0 instead of becoming -1.
    const std::pair oneShort{std::max(c.coins - 1, 0), std::max(c.stones - 1, 0)};
    // Emptied only after the visit, so that nothing credited on the way in can upset the exact
    // balance.
    Profile().DecrementCoin(Profile().GetHoldCoin());
    Profile().DecrementStone(Profile().GetHoldStone());
    game.Earn(oneShort.first, oneShort.second);
    game.Draw(c.lottery);
    EXPECT_EQ(game.Notice(), Localized(c.refusal));
    EXPECT_EQ(game.Purse(), oneShort);

    game.Tap("CommonPopUp/Ok");
    // Each comparison adds 1 or 0, which supplies just the missing coin or stone: 999 becomes
    // 1000.
    game.Earn(c.coins > 0, c.stones > 0);
    game.Reveal(c.lottery, {});
    EXPECT_EQ(game.Purse(), std::pair(0, 0));
    EXPECT_EQ(game.TextOf(c.coins > 0 ? "Coins/Amount" : "Stones/Amount"), "0");
  }
}

TEST(Lottery, TheSpecialDrawIsFreeAtFirstAndAfterFiveNormalOnes) {
  LotteryDriver game;
  game.Visit();
  const int stones = Profile().GetHoldStone();
  EXPECT_TRUE(game.IsShown("Special/Free"));
  game.Reveal("Special", {});
  game.Finish();
  EXPECT_EQ(Profile().GetHoldStone(), stones);

  game.Reveal("Special", {1, 100});
  game.Finish();
  EXPECT_EQ(Profile().GetHoldStone(), stones - 10);
  // The counter is read before each draw, so it shows 5, 4, 3, 2, 1, and the fifth normal draw
  // makes the special one free.
  for (int left = 5; left > 0; --left) {
    EXPECT_FALSE(game.IsShown("Special/Free"));
    EXPECT_EQ(game.TextOf("Special/Counter"), std::to_string(left));
    game.Reveal("Normal", {100, 100});
    game.Finish();
  }
  EXPECT_TRUE(game.IsShown("Special/Free"));
  EXPECT_TRUE(game.Widget("Special").GetNode().GetInChildren<ParticleEmitter>()->IsPlaying());
}

TEST(Lottery, AnItemCanBeSoldAtOnceAndAFourthPaysCoins) {
  LotteryDriver game;
  Profile().AddItemId(5);
  Profile().AddItemId(3);
  game.Visit();
  const int coins = Profile().GetHoldCoin();
  // 12 is the first roll past the hunter band, which ends at 11, so this draw gives an item.
  game.Reveal("Normal", {12, 1});
  EXPECT_EQ(game.Stars(), 0);
  EXPECT_EQ(game.Description(), "");
  EXPECT_FALSE(game.IsShown("Result/Share"));
  game.Tap("Result/Sell");
  EXPECT_FALSE(game.IsShown("Result/Sell"));
  EXPECT_THAT(Profile().GetHoldItemIds(), ElementsAre(5, 3));
  // The draw costs 1000 and the sale returns 100. Only the new item goes; the two older ones keep
  // their order.
  EXPECT_EQ(Profile().GetHoldCoin(), coins - 1000 + 100);
  game.Finish();

  // Fills the third and last slot. The next item is turned into 100 coins at once and offers
  // nothing to sell.
  Profile().AddItemId(4);
  game.Reveal("Normal", {12, 1});
  EXPECT_THAT(game.Description(), HasSubstr("100 Coins"));
  EXPECT_FALSE(game.IsShown("Result/Sell"));
  EXPECT_THAT(Profile().GetHoldItemIds(), ElementsAre(5, 3, 4));
  EXPECT_EQ(Profile().GetHoldCoin(), coins - 2000 + 200);
}

// A player goes on with a second tap on the skip button, or with one in the middle of the screen.
TEST(Lottery, TheTapsThatGoOnNeverSellTheItem) {
  for (const Viewer& viewer : VIEWERS) {
    SCOPED_TRACE(viewer.name);
    LotteryDriver game(RICH, RICH, viewer.Options());
    game.Visit();
    game.Draw("Normal", {50});
    // Measured while the button is still there, since the second tap has to land on the same spot
    // after the show has ended.
    const Vec2 skip = GameDriver::Reach(game.Widget("Reveal/Skip"));
    game.TapAt(skip);
    game.TapAt(skip);
    game.WaitFor("Result/Sell");
    // Halfway across the screen, at the height of the close button: it must close the result and
    // miss the sell button.
    game.TapAt({Screen::Size().x / 2, GameDriver::Reach(game.Widget("Result/Close")).y});
    EXPECT_FALSE(game.IsShown("Reveal"));
    EXPECT_THAT(Profile().GetHoldItemIds(), testing::SizeIs(1));
  }
}

TEST(Lottery, ADuplicateHunterUnlocksItsGearInOrder) {
  LotteryDriver game;
  const int hunter = FirstHunterOf(1);
  Profile().AddAvatarId(hunter);
  game.Visit();
  for (const GearParamater* gear : GameDatas::GearsOf(hunter)) {
    if (gear->isEx) continue;
    const auto [coins, stones] = game.Purse();
    game.Reveal("Normal", {1, 100});
    // Order ids start at 0, while the text counts from 1.
    EXPECT_THAT(game.Description(), HasSubstr(fmt::format("Gear {} unlocked", gear->orderId + 1)));
    EXPECT_TRUE(General().IsUnlockGear(hunter, gear->id));
    EXPECT_EQ(game.Purse(), std::pair(coins - 1000, stones));
    game.Finish();
  }
  // With no gear left to unlock, the same duplicate now pays 2000 coins.
  game.Reveal("Normal", {1, 100});
  EXPECT_THAT(game.Description(), HasSubstr("2000 Coins"));
}

TEST(Lottery, PaysForAHunterWithAllItsGearOnceHoweverTheShowEnds) {
  LotteryDriver game;
  for (int grade = 1; grade <= 4; ++grade) HoldWithAllGear(FirstHunterOf(grade));
  Profile().InitGachaCounter();
  game.Visit();
  // One row per grade from one star to four, each ending the show by the skip button, the Back key
  // or plain waiting. A roll of 4 pays 20 stones against a price of 10, so the balance rises by
  // 10.
  const struct {
    int roll, coins, stones;
    Action end;
  } cases[] = {{100, 2000, 0, [&] { game.Tap("Reveal/Skip"); }},
               {20, 0, 10, [&] { game.HitKey(Key::Back); }},
               {4, 0, 20, [&] { game.WaitFor("Result/Close"); }},
               {1, 0, 50, [&] { game.Tap("Reveal/Skip"); }}};
  for (const auto& c : cases) {
    const auto [coins, stones] = game.Purse();
    game.Draw("Special", {1, c.roll});
    c.end();
    // The label may still be counting up, but it must not pass the final amount, as it would if
    // the prize were paid twice. Four seconds later it has to match.
    EXPECT_LE(text::ToInt(game.TextOf("Stones/Amount")), stones - 10 + c.stones);
    game.RunSeconds(4);
    EXPECT_EQ(game.TextOf("Stones/Amount"), std::to_string(stones - 10 + c.stones));
    game.HitKey(Key::Back);
    EXPECT_EQ(game.Purse(), std::pair(coins + c.coins, stones - 10 + c.stones));
  }
  game.HitKey(Key::Back);
  game.WaitFor("TopPanel/Play");
}

TEST(Lottery, QuittingDuringTheShowForfeitsNothing) {
  LotteryDriver game;
  HoldWithAllGear(FirstHunterOf(1));
  game.Visit();
  const auto [coins, stones] = game.Purse();
  game.Draw("Normal", {1, 100});
  // Price and payout are both stored before the show starts, so a restart in the middle of it
  // still leaves the player 1000 coins up.
  EXPECT_FALSE(Prefs().HasUnsavedChanges());
  game.Restart();
  EXPECT_EQ(game.Purse(), std::pair(coins - 1000 + 2000, stones));
}

// The home screen shows what could be read, the player hears once that the rest was reset, and the lottery works.
TEST(Lottery, DrawsAfterARecordWasDamagedAndSaysSoOnce) {
  LotteryDriver game(5000, 100);
  Profile().GetGachaCounter();
  DamageRecord("STONE");
  DamageRecord("GachaCounter");
  game.Restart();
  game.Enter();
  EXPECT_EQ(game.TextOf("Coins/Amount"), "5000");
  EXPECT_EQ(game.TextOf("Stones/Amount"), "0");
  EXPECT_EQ(game.Notice(), Localized("PROFILE_PART_RESET"));
  game.Tap("CommonPopUp/Ok");
  game.Tap("TopPanel/Lottery");
  // The damaged counter must not block the draw: 1000 of the 5000 coins that survived are taken.
  game.Draw("Normal", {1, 100});
  EXPECT_TRUE(game.IsShown("Reveal/Skip"));
  EXPECT_EQ(game.Purse(), std::pair(4000, 0));
  game.RunSeconds(2);
  EXPECT_EQ(game.Notice(), "");
  EXPECT_TRUE(game.TakeFailures().empty());

  game.Restart();
  game.Enter();
  EXPECT_EQ(game.Notice(), "");
  EXPECT_EQ(game.Purse(), std::pair(4000, 0));
}

// None of the draw stays, and the player learns why; after a restart the balances are what the screen said.
TEST(Lottery, ADrawThatCannotBeSavedIsNotMade) {
  for (const char* lottery : {"Normal", "Special", "Skin"}) {
    SCOPED_TRACE(lottery);
    LotteryDriver game;
    game.Visit();
    const PreferenceValues before = Prefs().All();
    {
      // The disk is full only within this block, so the notice and the restart that follow run
      // with room to write.
      const FullDisk fullDisk;
      game.Draw(lottery, {1, 1, 1});
    }
    EXPECT_EQ(game.Notice(), Localized("SAVE_FAILED_NO_ROOM"));
    EXPECT_FALSE(game.IsShown("Reveal/Skip"));
    // Compares every stored value, so a used-up free draw or a prize left behind would show as
    // well as a wrong balance. The same check after the restart covers what is on disk.
    EXPECT_TRUE(Prefs().All() == before);
    EXPECT_EQ(game.TextOf("Coins/Amount"), std::to_string(RICH));
    EXPECT_EQ(game.TextOf("Stones/Amount"), std::to_string(RICH));
    game.Tap("CommonPopUp/Ok");
    game.Restart();
    EXPECT_TRUE(Prefs().All() == before);
  }
}

TEST(Lottery, ASaleThatCannotBeSavedKeepsTheItem) {
  LotteryDriver game;
  game.Visit();
  game.Reveal("Normal", {12, 1});
  // Taken after the draw and before the sale, because only the sale is to be undone.
  const IdList items = Profile().GetHoldItemIds();
  const int coins = Profile().GetHoldCoin();
  {
    const FullDisk fullDisk;
    game.Tap("Result/Sell");
  }
  EXPECT_EQ(game.Notice(), Localized("SAVE_FAILED_NO_ROOM"));
  EXPECT_EQ(Profile().GetHoldItemIds(), items);
  EXPECT_EQ(game.TextOf("Coins/Amount"), std::to_string(coins));
  game.Restart();
  EXPECT_EQ(Profile().GetHoldItemIds(), items);
  EXPECT_EQ(Profile().GetHoldCoin(), coins);
}

TEST(Lottery, GivesABorrowedSurvivorBackAsItCame) {
  LotteryDriver game;
  game.Enter();
  // Switches to the survivors first, so that the pool holds the model which the result screen
  // borrows.
  game.Top().OnClickChangeSelectMode();
  game.WaitFor("TopPanel/Lottery");
  game.Tap("TopPanel/Lottery");
  Node& model = *OutGameManager::Instance()->survivorObjectPool.at(SkinOf(2).survivorId);
  const auto state = [&] {
    return std::tuple(model.Parent().Get(), model.LocalPosition(), model.LocalScale(),
                      model.Get<UnitCommonController>()->WornSkin());
  };
  const auto before = state();

  // A third roll of 5 gives two stars, hence the first two-star skin, whose survivor is the model
  // being watched.
  game.Reveal("Skin", {1, 1, 5});
  EXPECT_TRUE(model.IsLive());
  EXPECT_NE(std::get<3>(state()), std::get<3>(before));
  game.Finish();
  EXPECT_TRUE(state() == before);
}

TEST(Lottery, SharesAHuntersNameAndPicture) {
  std::string shared;
  GameDriver::Options options;
  options.settings.storePage = "https://example.org/quellbrook";
  // Captures the string by reference, so it is declared before the game and outlives it.
  options.device.copyToClipboard = [&](const std::string& text) { shared = text; };
  LotteryDriver game(RICH, RICH, options);
  game.Visit();
  game.Reveal("Special", {});
  game.Tap("Result/Share");
  EXPECT_THAT(shared, HasSubstr(game.TextOf("Result/Name")));
  EXPECT_THAT(shared, testing::EndsWith("\nhttps://example.org/quellbrook"));
  EXPECT_THAT(ScreenCapture::TakeRequests(), ElementsAre(game.DataFolder() / "ss.png"));
}

TEST(Lottery, ShowsABeginnerTheTutorialOnce) {
  for (const bool isBeginner : {true, false}) {
    HomeDriver game;
    // Holding one hunter beyond the first is enough not to count as a beginner.
    if (!isBeginner) Profile().AddAvatarId(1);
    game.Enter();
    game.Tap("TopPanel/Lottery");
    game.RunSeconds(0.6f);
    EXPECT_EQ(game.IsShown("HelpViewer"), isBeginner);

    game.Restart();
    game.Enter();
    game.Tap("TopPanel/Lottery");
    game.RunSeconds(0.6f);
    EXPECT_FALSE(game.IsShown("HelpViewer"));
  }
}

TEST(Lottery, OnlyBothHiddenButtonsSwitchTheDebugMode) {
  LotteryDriver game;
  game.Visit();
  for (int tap = 0; tap < 30; ++tap) game.Tap("Hidden1");
  // Twenty taps on the second button are not enough even after thirty on the first; the 21st
  // switches the mode.
  for (int tap = 0; tap < 20; ++tap) game.Tap("Hidden2");
  EXPECT_FALSE(Profile().IsDebugMode());
  game.Tap("Hidden2");
  EXPECT_TRUE(Profile().IsDebugMode());
  EXPECT_EQ(game.Notice(), "Final Moxtar Mode Start");
}

using LotteryScreens = testing::TestWithParam<Viewer>;

// Leaves a picture of each in build/screens. The driver fails the test for a text that is missing.
TEST_P(LotteryScreens, ShowEveryPage) {
  LotteryDriver game(RICH, RICH, GetParam().Options());
  const auto look = [&](const char* page, float after) {
    game.RunSeconds(after);
    game.Screenshot(fmt::format("lottery_{}_{}", GetParam().name, page));
  };
  // Makes the two-star hunter a full duplicate, for the picture of that name further down.
  HoldWithAllGear(FirstHunterOf(2));
  game.Visit();
  look("free", 0.8f);
  game.Tap("Foot/Rates");
  look("rates", 0.4f);
  game.Tap("RatePopUp/Close");

  // A second roll of 2 gives a new three-star hunter. The waits add up, so the pictures fall about
  // 1.7, 2.15, 2.85 and 4.85 seconds into the show.
  game.Draw("Special", {1, 2});
  look("capsule", 1.7f);
  look("burst", 0.45f);
  look("silhouette", 0.7f);
  look("hunter", 2);
  game.Finish();
  look("paid", 0.6f);
  for (const auto& [name, lottery, roll] :
       {std::tuple("duplicate", "Normal", 5), std::tuple("item", "Normal", 50), std::tuple("skin", "Skin", 2)}) {
    // The same number serves for each roll. In the normal draw, 5 means a hunter and then two
    // stars, which is the one already held; 50 means an item.
    game.Reveal(lottery, {roll, roll, roll});
    look(name, 1.5f);
    game.Finish();
  }
}

INSTANTIATE_TEST_SUITE_P(Home, LotteryScreens, testing::ValuesIn(VIEWERS), testing::PrintToStringParamName());

}  // namespace
}  // namespace qb

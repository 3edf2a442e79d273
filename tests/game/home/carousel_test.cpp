/*
 * Drives the home screen's carousel of hunters and survivors the way a player would, through
 * drags, taps and keys, and reads back what the panels show. Each test prepares the profile,
 * enters the home screen, moves the carousel by touch or with Inspect, and checks the name, the
 * buttons and which pooled models are live. Profile changes made after entering need
 * RefleshMoxtarList before the carousel reflects them. The later tests cover the info texts in
 * each language and the row of held items.
 */
#include "engine/ui/scroller.h"
#include "game/core/data/game_datas.h"
#include "game/home/out_game_manager.h"
#include "game/home/top/skill_texts.h"
#include "home_fixture.h"

namespace qb {
namespace {

using namespace home;

constexpr int SECRET_MOXTAR = 25;
constexpr int HIDDEN_MOXTAR = 34;

// The ids come in the pool's own order, and the expected lists are compared in that order too.
IdList LiveModels(const OutGameManager::ModelPool& pool) {
  IdList ids;
  for (const auto& [id, model] : pool) {
    if (model->IsLive()) ids.push_back(id);
  }
  return ids;
}

int StarsShown() {
  return static_cast<int>(
      std::ranges::count_if(HomeDriver::Top().rarityStarImages, [](const auto& star) { return star->IsActive(); }));
}

TEST(Carousel, ADragClearsTheSelectionUntilTheNextUnitComesToRest) {
  HomeDriver game;
  game.Enter();
  game.RunSeconds(0.6f);
  game.PressAt({640, 400});
  game.Move({-30, 0}, 0.5f);
  EXPECT_EQ(game.TextOf("UnitName"), "Munch");
  // The first 30 units keep the selection; 200 more clear it, and with it the Play button, until
  // the carousel rests again.
  game.Move({-200, 0}, 1);
  EXPECT_EQ(game.TextOf("UnitName"), "");
  EXPECT_FALSE(game.IsUsable("TopPanel/Play"));

  game.Release();
  game.RunSeconds(1);
  EXPECT_EQ(game.TextOf("UnitName"), "Slipkin");
  EXPECT_EQ(StarsShown(), 1);
  EXPECT_TRUE(game.IsShown("TopPanel/Lock"));
  EXPECT_FALSE(game.IsUsable("TopPanel/Play"));
  EXPECT_FALSE(game.IsUsable("TopPanel/Room"));
  // Place 1 is centred, and models up to two places away are live: 0 to 3.
  EXPECT_EQ(LiveModels(OutGameManager::Instance()->moxtarObjectPool), (IdList{0, 1, 2, 3}));

  // A tap beside the centred unit opens nothing; one on the unit opens its info, and a second
  // there closes it.
  game.TapAt({950, 360});
  EXPECT_FALSE(game.IsShown("UnitInfo"));
  game.TapAt({640, 400});
  EXPECT_TRUE(game.IsShown("Holding/Unlock"));
  game.TapAt({640, 400});
  EXPECT_FALSE(game.IsShown("UnitInfo"));
}

// For half a second after a selection, moving on clears nothing.
TEST(Carousel, AQuickFlickLeavesNothingMeantForOneHunterToAnother) {
  HomeDriver game;
  game.Enter();
  ui::Scroller& scroller = *game.Top().scrollView->scroller;
  game.Inspect(0);
  // The scroll takes 0.2 seconds, inside that half second, so the info panel has to close although
  // the selection was not cleared on the way.
  scroller.ScrollTo(1, 0.2f);
  game.RunSeconds(1);
  EXPECT_FALSE(game.IsShown("UnitInfo"));

  scroller.JumpTo(0);
  scroller.ScrollTo(1, 0.3f);
  // Room is tapped while hunter 0 is still selected and the carousel is already sliding to 1. The
  // match must start with 0.
  game.Tap("TopPanel/Room");
  game.RunSeconds(1);
  game.Tap("RoomPage/Offline");
  game.HitKey(Key::Back);
  game.AwaitMatch();
  EXPECT_EQ(General().myMoxtarDataId, 0);
  EXPECT_EQ(game.Notice(), "");
}

TEST(Carousel, AHiddenHunterHasAPlaceOnlyOnceItIsHeld) {
  HomeDriver game;
  Profile().AddAvatarId(35);
  Profile().SetFavoriteMoxtar(35);
  Profile().SetNotFirstPlay(true);
  game.Enter();
  // Hunter 34 is not held and takes no place, so id 35 stands at index 34. Once 34 is held, the
  // neighbours of 35 are 33 and 34.
  EXPECT_EQ(game.Top().scrollView->GetCurrentIndex(), 34);
  game.Tap("UnitName/Info");
  EXPECT_EQ(game.TextOf("About/Flavor"), Localized(GameDatas::MoxtarDatas[35].flavorText));

  Profile().AddAvatarId(HIDDEN_MOXTAR);
  game.Top().RefleshMoxtarList(35);
  EXPECT_EQ(LiveModels(OutGameManager::Instance()->moxtarObjectPool), (IdList{33, 34, 35}));
  game.Tap("TopPanel/Play");
  game.AwaitMatch();
  EXPECT_EQ(General().myMoxtarDataId, 35);
}

TEST(Carousel, ASecretHunterGivesNothingAwayUntilItIsHeld) {
  HomeDriver game;
  game.Enter();
  game.Inspect(SECRET_MOXTAR);
  EXPECT_EQ(game.TextOf("UnitName"), Localized("LOCK_SECRET_MOXTAR_NAME"));
  EXPECT_TRUE(game.IsShown("SecretStar"));
  EXPECT_EQ(game.TextOf("About/Flavor"), Localized("MOXTAR_FLAVER_HIDDEN"));
  EXPECT_EQ(game.TextOf("Skill2/Name"), "？？？？");
  EXPECT_FALSE(game.IsUsable("About/Gear"));

  // Debug mode counts as holding the hunter, so after the refresh the real name and stars appear
  // and Play works.
  Profile().SetDebugMode(true);
  game.Top().RefleshMoxtarList(SECRET_MOXTAR);
  EXPECT_EQ(game.TextOf("UnitName"), "Grimhorn");
  EXPECT_EQ(StarsShown(), 4);
  EXPECT_TRUE(game.IsUsable("TopPanel/Play"));
}

TEST(Carousel, SelectingASurvivorReturnsToTheFavouriteHunter) {
  HomeDriver game;
  Profile().AddSurvivorId(2);
  Profile().AddAvatarId(20);
  game.Enter();
  game.Inspect(20);
  game.Tap("Holding/Favorite");
  // Leaves the carousel on 30, so that the later return to 20 can only come from the favourite.
  game.Inspect(30);
  game.Tap("TopPanel/Mode");
  EXPECT_EQ(game.TextOf("UnitName"), "Human");
  EXPECT_TRUE(LiveModels(OutGameManager::Instance()->moxtarObjectPool).empty());

  game.Inspect(2);
  EXPECT_FALSE(game.IsUsable("TopPanel/Room"));
  // With survivors on show, Play equips the chosen one and goes back to the hunters instead of
  // loading a match.
  game.Tap("TopPanel/Play");
  EXPECT_EQ(Profile().GetEquipSurvivor(), 2);
  EXPECT_FALSE(Common().IsLoading());
  EXPECT_EQ(game.Top().GetCurrentUnitId(), 20);
  EXPECT_TRUE(game.IsUsable("TopPanel/Room"));
  EXPECT_TRUE(LiveModels(OutGameManager::Instance()->survivorObjectPool).empty());

  game.Inspect(20);
  // A second tap on the favourite's button takes the mark away, and the favourite falls back to 0.
  game.Tap("Holding/Favorite");
  EXPECT_EQ(Profile().GetFavoriteMoxtar(), 0);
}

// A favourite survivor's id is read as a hunter's.
TEST(Carousel, SwitchingBackToAHunterThatIsNotHeldOpensNoRoom) {
  HomeDriver game;
  Profile().SetFavoriteMoxtar(2);
  game.Enter();
  game.Tap("TopPanel/Mode");
  game.Tap("TopPanel/Mode");
  EXPECT_EQ(game.Top().GetCurrentUnitId(), 2);
  EXPECT_FALSE(game.IsUsable("TopPanel/Room"));
}

// The driver fails the test for a text that is missing.
TEST(UnitInfo, EveryUnitAndGearHasItsTextsInEveryLanguage) {
  HomeDriver game;
  Profile().SetDebugMode(true);
  for (const SystemLanguage language : GameDatas::LocalizedLangData) {
    Profile().SetLanguageSetting(language);
    game.Restart();
    game.Enter();
    for (const MoxtarParamater& moxtar : GameDatas::MoxtarDatas) game.Top().UpdateFlaverTextPanel(moxtar.id);
    for (const GearParamater& gear : GameDatas::GearData) {
      // A brace left in the text would be a placeholder that was not filled in.
      EXPECT_FALSE(text::Contains(GearExplanation(gear), "{")) << gear.id;
      // Equips the gear directly, without unlocking it, so that the panel has to name the skills
      // of this gear.
      General().moxtarGearEquipDatas[gear.moxtarId] = gear.id;
      game.Top().UpdateFlaverTextPanel(gear.moxtarId);
      for (const char* name : {"Skill1/Name", "Skill2/Name", "Skill3/Name"})
        EXPECT_NE(game.TextOf(name), "") << gear.id;
    }
    game.Tap("TopPanel/Mode");
    for (const SurvivorParamater& survivor : GameDatas::SurvivorDatas) game.Top().UpdateFlaverTextPanel(survivor.id);
  }
}

TEST(HeldItems, AnUnknownOneDoesNotBarTheWayHome) {
  HomeDriver game;
  // The unknown id keeps its slot: 2 is second in the record, and its note opens from Item1.
  Profile().SetString_VelquonData("ITEM", "[999,2]");
  game.Enter();
  game.Tap("Menu/Settings");
  game.HitKey(Key::Back);
  game.Tap("Item1");
  EXPECT_EQ(game.TextOf("ItemNote1"), Localized(GameDatas::ItemDatas[2].flavorText));
}

TEST(HeldItems, ShowAsManyAsThereAreIconsAndOneDescriptionAtATime) {
  HomeDriver game;
  Profile().SetString_VelquonData("ITEM", "[1,2,3,4]");
  game.Enter();
  game.Tap("UnitName/Info");
  game.Tap("Item0");
  EXPECT_FALSE(game.IsShown("UnitInfo"));
  game.Tap("Item2");
  EXPECT_FALSE(game.IsShown("ItemNote0"));
  EXPECT_EQ(game.TextOf("ItemNote2"), Localized(GameDatas::ItemDatas[3].flavorText));

  // The argument is a place in the list, not an item id. Selling place 3 and then 0 removes ids 4
  // and 1 for 100 coins each and leaves two icons. In the other order, place 3 would no longer
  // exist.
  game.Top().OnClickItemSaleButton(3);
  game.Top().OnClickItemSaleButton(0);
  EXPECT_EQ(game.Purse(), std::pair(200, 0));
  EXPECT_TRUE(game.IsShown("Item1"));
  EXPECT_FALSE(game.IsShown("Item2"));
  EXPECT_FALSE(game.IsShown("ItemNote2"));
}

}  // namespace
}  // namespace qb

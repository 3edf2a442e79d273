/*
 * Buys and equips things from the unit pages: hunters, survivors, gear and skins. The tests fill
 * the purse with exactly what a purchase should cost, inspect a place in the carousel, tap through
 * the pop-ups, and then compare the purse, the held ids and what is shown. An empty purse at the
 * end thus proves the price. Pop-ups block what lies beneath them, so a result or refusal is
 * dismissed before the next step.
 */
#include "engine/base/lists.h"
#include "engine/ui/interface.h"
#include "game/core/data/game_datas.h"
#include "home_fixture.h"
#include "support/full_disk.h"

namespace qb {
namespace {

using namespace home;

// Takes a place in the carousel and not an id. What follows the confirmation, a result or a
// refusal, is left open for the caller to check and dismiss.
void Buy(HomeDriver& game, int place) {
  game.Inspect(place);
  game.Tap("Holding/Unlock");
  game.Tap("UnlockPopUp/Confirm");
}

TEST(Unlock, AHunterCostsBothCurrenciesOrNothing) {
  struct Case {
    std::pair<int, int> purse;
    const char* refusal;
  };
  // The hunter costs 10000 coins and 20 stones. A purse of 9999 and 19 lacks both and the notice
  // names the coins, so those are checked first; 10000 and 19 reaches the check of the stones.
  for (const auto& [purse, refusal] :
       {Case{{9999, 19}, "COIN_NOT_ENOUGH"}, Case{{10000, 19}, "GSTONE_NOT_ENOUGH"}, Case{{10000, 20}, nullptr}}) {
    HomeDriver game;
    game.Earn(purse.first, purse.second);
    game.Enter();
    Buy(game, 1);
    EXPECT_EQ(game.Notice(), refusal ? Localized(refusal) : "");
    EXPECT_EQ(game.Purse(), refusal ? purse : std::pair(0, 0));
    EXPECT_EQ(Contains(Profile().GetHoltAvatarId(), 1), !refusal);
    game.Tap(refusal ? "CommonPopUp/Ok" : "UnlockResult/Ok");
    game.WaitFor("TopPanel/Mode");
    // The carousel still stands on this hunter, and play is possible with a held one alone.
    EXPECT_EQ(game.IsUsable("TopPanel/Play"), !refusal);
  }
}

// The purchase is not made, and the screen says so, as the profile will after a restart.
TEST(Unlock, AFullDiskDoesNotPartThePriceFromTheHunter) {
  HomeDriver game;
  game.Earn(10000, 20);
  game.Enter();
  game.Inspect(1);
  // Opens the pop-up while there is still room, so that the purchase itself is what fails to save.
  game.Tap("Holding/Unlock");
  {
    const FullDisk fullDisk;
    game.Tap("UnlockPopUp/Confirm");
  }
  EXPECT_EQ(game.Notice(), Localized("SAVE_FAILED_NO_ROOM"));
  EXPECT_FALSE(game.IsShown("UnlockResult"));
  EXPECT_EQ(game.TextOf("Coins/Amount"), "10000");
  EXPECT_EQ(game.TextOf("Stones/Amount"), "20");
  // A full disk is told to the player and not reported as an internal failure.
  EXPECT_TRUE(game.TakeFailures().empty());
  game.Tap("CommonPopUp/Ok");
  game.WaitFor("TopPanel/Mode");
  // Reading the profile anew shows that neither the price nor the hunter reached the disk on its
  // own.
  game.Restart();
  EXPECT_EQ(game.Purse(), std::pair(10000, 20));
  EXPECT_EQ(Profile().GetHoltAvatarId(), (IdList{0}));
}

TEST(Unlock, BuysTheHunterItNamesThoughAnotherFingerDragsOn) {
  HomeDriver game;
  game.Earn(100000, 200);
  game.Enter();
  game.Inspect(1);
  // Finger 1 rests on the screen before the pop-up opens and then drags 280 to the right behind
  // it. Even if that turns the carousel, the purchase must stay with the hunter the pop-up was
  // opened for.
  game.PressAt({640, 400}, 1);
  game.Tap("Holding/Unlock");
  game.Move({280, 0}, 0.5f, 1);
  game.Release(1);
  game.RunSeconds(1);
  game.Tap("UnlockPopUp/Confirm");
  EXPECT_EQ(Profile().GetHoltAvatarId(), (IdList{0, 1}));
}

TEST(Unlock, SomeHuntersHaveRulesOfTheirOwn) {
  HomeDriver game;
  // Pays for the hunters at places 25 and 33 together, as the empty purse at the end shows.
  game.Earn(300000, 2450);
  game.Enter();
  // Tries to unlock a hunter that must not reach the purchase pop-up. Returns the notice and
  // dismisses it, or returns an empty string if the tap does nothing at all.
  const auto refusalOf = [&](int place) {
    game.Inspect(place);
    game.Tap("Holding/Unlock");
    EXPECT_FALSE(game.IsShown("UnlockPopUp")) << place;
    std::string notice = game.Notice();
    if (!notice.empty()) game.Tap("CommonPopUp/Ok");
    return notice;
  };
  Profile().SetBattleRank(2);
  EXPECT_EQ(refusalOf(25), Localized("CAN_NOT_DIRECT_PURCHASE_MOXTAR_2"));
  // Rank 3 is enough for place 25, where rank 2 was refused. Place 21 stays shut without a word.
  Profile().SetBattleRank(3);
  EXPECT_EQ(refusalOf(21), "");
  Buy(game, 25);
  game.Tap("UnlockResult/Ok");

  // Holding these hunters is not enough for place 33: it is still refused until the survivors that
  // can be bought are held too.
  for (const MoxtarParamater& moxtar : GameDatas::MoxtarDatas) {
    if (!moxtar.isNotBuy && !moxtar.isNotGacha) Profile().AddAvatarId(moxtar.id);
  }
  EXPECT_EQ(refusalOf(33), Localized("CAN_NOT_DIRECT_PURCHASE_KING_MOXTAR"));
  for (const SurvivorParamater& survivor : GameDatas::SurvivorDatas) {
    if (!survivor.isNotBuy) Profile().AddSurvivorId(survivor.id);
  }
  Buy(game, 33);
  EXPECT_TRUE(Contains(Profile().GetHoltAvatarId(), 25) && Contains(Profile().GetHoltAvatarId(), 33));
  EXPECT_EQ(game.Purse(), std::pair(0, 0));
}

TEST(Unlock, ASurvivorTakesAPassBeforeAnyCurrency) {
  HomeDriver game;
  const std::pair price{GameDatas::SurvivorDatas[2].priceCoin, GameDatas::SurvivorDatas[2].priceStone};
  game.Earn(price.first, price.second);
  // The purse already holds the price of survivor 2, so if the first purchase took currency
  // instead of the pass, it would show below.
  Profile().IncrementFreeSuervivorPassCount();
  game.Enter();
  game.Tap("TopPanel/Mode");
  game.Inspect(1);
  game.Tap("Holding/Unlock");
  // With a pass in hand a pop-up comes before the purchase, and the price then shown is 0.
  game.Tap("CommonPopUp/Ok");
  EXPECT_EQ(game.TextOf("Prices/Coin"), "0");
  game.Tap("UnlockPopUp/Confirm");
  game.Tap("UnlockResult/Ok");
  EXPECT_EQ(game.Purse(), price);
  EXPECT_EQ(game.TextOf("UnitName"), "Grey");
  EXPECT_TRUE(game.IsUsable("TopPanel/Play"));

  // The pass is used up, so this one takes the whole purse. The purchase after it finds nothing
  // left and changes neither the purse nor the held ids.
  Buy(game, 2);
  game.Tap("UnlockResult/Ok");
  Buy(game, 5);
  EXPECT_EQ(game.Purse(), std::pair(0, 0));
  EXPECT_EQ(Profile().GetHoldSurvivorId(), (IdList{0, 1, 2}));
  EXPECT_FALSE(game.IsShown("TopPopUps"));
}

// The rows share one name, so a search finds a single row, and the others are reached by index
// through its parent. The gear list must be open.
ui::Box& GearButton(int row) {
  return *ui::Find("OutfitList/GearRow")->GetNode().Parent()->Child(row).Find("Button")->Get<ui::Box>();
}

TEST(Gear, UnlocksInOrderAndChangesTheSkillsShown) {
  HomeDriver game;
  // Pays for both pieces of gear together.
  game.Earn(8000, 40);
  game.Enter();
  game.Inspect(0);
  game.Tap("About/Gear");
  // The first opening of the gear list puts a help page in front, which one tap dismisses.
  game.WaitFor("HelpViewer/Next");
  game.Tap("HelpViewer/Next");
  // The second piece cannot be tapped until the first is unlocked, hence the order of the loop
  // below.
  EXPECT_FALSE(GearButton(1).IsLive());

  for (const int row : {0, 1}) {
    game.Tap(GearButton(row));
    game.Tap("UnlockPopUp/Confirm");
    game.Tap("CommonPopUp/Ok");
    game.RunSeconds(0.5f);
  }
  EXPECT_EQ(game.Purse(), std::pair(0, 0));

  game.Tap(GearButton(1));
  EXPECT_EQ(Profile().GetEquipGear(0), 101);
  EXPECT_EQ(game.TextOf("About/Gear/Label"), Localized("GEAR_NAME_2"));
  EXPECT_TRUE(game.IsShown("Skill1/GearMark"));
  EXPECT_FALSE(game.IsShown("Skill2/GearMark"));
  // A second tap on the equipped piece takes it off again.
  game.Tap(GearButton(1));
  EXPECT_EQ(game.TextOf("About/Gear/Label"), Localized("NON_EQUIP"));
}

TEST(Gear, CancellingReturnsToTheListOnlyFromAGear) {
  HomeDriver game;
  Profile().SetNotFirstOpenGear(true);
  game.Enter();
  game.Inspect(0);
  game.Tap("About/Gear");
  game.Tap(GearButton(0));
  game.Tap("UnlockPopUp/Cancel");
  // This tap works only if cancelling has led back to the list. The purse is empty, so confirming
  // is refused for lack of coins.
  game.Tap(GearButton(0));
  game.Tap("UnlockPopUp/Confirm");
  EXPECT_EQ(game.Notice(), Localized("COIN_NOT_ENOUGH"));
  game.Tap("CommonPopUp/Ok");

  // A purchase begun on the info page returns there when cancelled and must not bring up the gear
  // list of the earlier one.
  game.Inspect(1);
  game.Tap("Holding/Unlock");
  game.Tap("UnlockPopUp/Cancel");
  EXPECT_TRUE(game.IsShown("UnitInfo"));
  EXPECT_FALSE(game.IsShown("OutfitList"));
}

TEST(Skins, OnlyASurvivorThatIsHeldCanBeDressed) {
  HomeDriver game;
  Profile().AddHoldSurvivorSkin(8);
  Profile().AddHoldSurvivorSkin(9);
  game.Enter();
  game.Tap("TopPanel/Mode");
  // Survivor 0 is held from the start and 2 is not.
  for (const int survivor : {0, 2}) {
    game.Inspect(survivor);
    game.Tap("About/Skins");
    // The cells are siblings, so the last child is the last skin in the list.
    game.Tap(*game.Widget("OutfitList/Cell").GetNode().Parent()->Children().back()->Get<ui::Box>());
    // Survivor 0 puts on skin 1. Survivor 2 keeps 0 and a pop-up comes up instead.
    EXPECT_EQ(Profile().GetSurvivorEquipSkinList().At(survivor), survivor == 0 ? 1 : 0);
    EXPECT_EQ(game.IsShown("TopPopUps"), survivor == 2);
  }
}

}  // namespace
}  // namespace qb

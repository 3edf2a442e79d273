/*
 * What sets the survivors apart is tested here: the gauge that bananas, time, hunters and
 * treasures move, and the skill that fires when it overflows. Gauge values and buffs are set
 * directly where the way to them is not the point, and the game is run only where an effect needs
 * time or contact. The helpers at the top read the second item slot and bring treasures to the
 * survivor.
 */
#include "arena.h"
#include "game/core/data/game_datas.h"
#include "game/match/hud/item_icon_controller.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/match/stage/treasure_controller.h"
#include "game/profile/player_data_manager.h"

namespace qb {
namespace {

using Unit = PlayerCubeController;

// An empty slot is a null pointer and counts as not holding the item, so this can be asked before
// the skill has fired.
bool HoldsSecondItem(GrowthType effect) {
  const ItemParamater* item = Arena::Match().currentHoldItem2;
  return item && item->growthType == effect;
}

// Moves treasures 0 to count - 1 onto the survivor, one at a time, with two frames for each
// contact. A second call starts again at 0: after 3, a call with 4 adds just one new treasure.
void FreeTreasures(Arena& game, int count) {
  for (int id = 0; id < count; ++id) {
    game.Match().gameStageController->treasures[id]->GetNode().SetPosition(game.Local().Position());
    game.RunFrames(2);
  }
}

// The row number is the survivor's id. Each row is asked before every banana and once after the
// last, so firing one banana early fails as much as firing late.
TEST(SurvivorGauge, FiresEachSurvivorsSkillWhenItOverflows) {
  const struct {
    int bananas;
    std::function<bool(Unit&)> hasFired;
  } SURVIVORS[] = {
      {13, [](Unit& unit) { return unit.isSuperMode; }},
      {12, [](Unit&) { return HoldsSecondItem(GrowthType::randomWarpTrap); }},
      {9, [](Unit&) { return HoldsSecondItem(GrowthType::changeObjectEnemyMoxtarAndspawnAICopy); }},
      {9, [](Unit& unit) { return unit.changeCharacterObject && unit.moveSpeed == unit.defaultMoveSpeed; }},
      {13, [](Unit& unit) { return unit.HasShield(); }},
      {8, [](Unit&) { return Arena::Buff() == ItemBuffType::offensiveSuperMode; }},
      {13, [](Unit& unit) { return Count(unit.spawnAIList) == 1 && Arena::OtherHunter().changeCharacterObject; }},
      {5, [](Unit& unit) { return unit.GetUnitBodyScale().x == 2.5f && Count(Arena::Traps()) == 1; }},
  };
  ASSERT_EQ(Count(SURVIVORS), GameDatas::SurvivorDatas.Count());
  for (int id = 0; id < Count(SURVIVORS); ++id) {
    SCOPED_TRACE(id);
    Arena game = Arena::AsSurvivor(id);
    Unit& unit = game.Local();
    // The small head start carries a sum over the edge that would otherwise stop right on it. At a
    // rate of 1, twelve bananas give 0.961 and the thirteenth 1.041.
    unit.bananaIndicatorValue = 0.001f;
    for (int eaten = 0; eaten < SURVIVORS[id].bananas; ++eaten) {
      EXPECT_FALSE(SURVIVORS[id].hasFired(unit));
      unit.GetBanana(0.08f * unit.bananaIndicatorIncrementValueRate);
    }
    EXPECT_TRUE(SURVIVORS[id].hasFired(unit));
    // The surplus is dropped, so the gauge starts again from nothing.
    EXPECT_EQ(unit.bananaIndicatorValue, 0);
    game.RunSeconds(2);
  }
}

TEST(SurvivorGauge, DrainsWithTimeAndNearBurningHuntersAndFillsNearOthers) {
  Arena game = Arena::AsSurvivor();
  Unit& unit = game.Local();
  // Catches a single step of the gauge: it is set to 0.5 and the game runs until the value
  // differs, for 0.6 seconds at most. Longer runs would add several steps together.
  const auto nextChange = [&] {
    unit.bananaIndicatorValue = 0.5f;
    game.RunUntil([&] { return unit.bananaIndicatorValue != 0.5f; }, 0.6f);
    return unit.bananaIndicatorValue - 0.5f;
  };
  EXPECT_NEAR(nextChange(), -0.003f, 1e-6f);
  unit.humanBananaPowerUpNearMoxtars = {"a"};
  EXPECT_NEAR(nextChange(), 0.01f, 1e-6f);
  // Hunter "a" stays in the other list, so this also shows that a draining hunter outweighs a
  // filling one. The wide gear then softens the drain from 0.012 to 0.008.
  unit.humanBananaPowerDownNearMoxtars = {"b"};
  EXPECT_NEAR(nextChange(), -0.012f, 1e-6f);
  unit.humanBananaPowerDownGrowthType["b"] = GrowthType::burningWide_gear;
  EXPECT_NEAR(nextChange(), -0.008f, 1e-6f);
}

// An empty gauge makes this survivor slower than the usual 6.93, at about 5.61, and a well filled
// one faster, at about 7.76.
TEST(SurvivorGauge, SetsTheSpeedOfTheMohawk) {
  Arena game = Arena::AsSurvivor(5);
  Unit& unit = game.Local();
  EXPECT_NEAR(unit.moveSpeed, 6.93f * 0.81f, 1e-4f);
  unit.GetBanana(0.8f * 0.8f);
  EXPECT_NEAR(unit.moveSpeed, 6.93f * 1.12f, 1e-4f);
}

// Three treasures bring about 0.3 each, and the second life comes with the fourth. The other
// survivor must have used its item first, as the new one is seen by the used flag being cleared
// and by the effect of item 2, which was added to the player's data before the treasures were
// freed.
TEST(SurvivorSkills, TreasuresFillTheGaugeAndGiveTheGodASecondLifeAndTheNinjaAnItem) {
  {
    Arena game = Arena::AsSurvivor(4);
    FreeTreasures(game, 3);
    EXPECT_NEAR(game.Local().bananaIndicatorValue, 0.9f, 0.01f);
    EXPECT_FALSE(game.Local().HasRerays());
    FreeTreasures(game, 4);
    EXPECT_TRUE(game.Local().HasRerays());
  }
  Arena game = Arena::AsSurvivor(2, 0);
  PlayerDataManager::Instance()->AddItemId(2);
  game.Tap(*game.Hud().itemButton->button);
  EXPECT_TRUE(game.Local().isUsedItem);
  FreeTreasures(game, 3);
  EXPECT_FALSE(game.Local().isUsedItem);
  EXPECT_EQ(game.Match().currentHoldItemGrowthType, GrowthType::selfInvisible);
}

// The size is checked before each slip, so six must leave it at 1. A full gauge then has to give
// super mode, not the disguise that this survivor gets at its normal size.
TEST(SurvivorSkills, TheSeventhSlipOnItsBananasMakesTheImpostorLarge) {
  Arena game = Arena::AsSurvivor(3);
  for (int slip = 0; slip < 7; ++slip) {
    EXPECT_EQ(game.Local().GetUnitBodyScale().x, 1);
    game.Local().HitBananaTrap();
  }
  EXPECT_EQ(game.Local().GetUnitBodyScale().x, 2.5f);
  game.Local().GetBanana(1);
  EXPECT_TRUE(game.Local().isSuperMode) << "too large to pass for a banana";
}

// The disguise is put on first because the flight must bring the survivor's own body back into
// view. The share button may not appear when the jump ends, but only about a second later.
TEST(SurvivorFlight, IsMeasuredUntilTheBodyComesToRest) {
  OfflineMatch game({.role = MatchSetup::Role::Survivor, .areComputersStill = true});
  game.Local().ActiveSecretItemBuff(ItemBuffType::change);
  game.Local().ActiveRagdoll();
  EXPECT_TRUE(game.Local().GetPlayerUnitObject().IsActive());
  game.RunUntil([&] { return !game.Local().isHumanJumping; }, 20);
  EXPECT_FALSE(Arena::Hud().humanJumpShareButton->IsActive());
  game.RunSeconds(1.1f);
  EXPECT_TRUE(Arena::Hud().humanJumpShareButton->IsActive());
}

}  // namespace
}  // namespace qb

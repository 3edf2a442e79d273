/*
 * Skills and items are tested from tables that pair a kind with a Check, a function that moves the
 * game on and judges the outcome. A test builds a new Arena for each row, sets the skill off, and
 * hands the arena to the row's check, so no trap, copy or buff of one row can reach the next. The
 * checks come from small factories such as Lays and Warps, which capture their arguments by value
 * because the tables keep the checks long after the factory has returned. Hunters go through
 * growth and the skill button, survivors through the item button, and the remaining tests call
 * ActiveSkillEffect or let an automatic skill run.
 */
#include "arena.h"
#include "game/core/data/game_datas.h"
#include "game/match/hud/item_icon_controller.h"

namespace qb {
namespace {

using enum GrowthType;
using Unit = PlayerCubeController;

// Runs for as long as the effect takes, and says whether it came.
using Check = std::function<bool(Arena&)>;

// The whole list of traps is compared, so a missing trap, an extra one or one of another kind
// fails alike. Trails need time to be laid: seven slow traps are expected after 9 seconds, while a
// single trap is looked for without any wait.
Check Lays(TrapType kind, int count = 1, float seconds = 0) {
  return [=](Arena& game) {
    game.RunSeconds(seconds);
    return game.Traps() == std::vector(count, kind);
  };
}

// Reads the buff without running the game any further, so a short buff cannot end before it is
// seen.
Check Gives(ItemBuffType buff) {
  return [=](Arena& game) { return game.Buff() == buff; };
}

// The default of normal is a check too: a skill that only makes copies must not leave a buff on
// its user.
Check Copies(int count, ItemBuffType buff = ItemBuffType::normal) {
  return [=](Arena& game) {
    game.RunSeconds(1.1f);
    return Count(game.Local().spawnAIList) == count && game.Buff() == buff;
  };
}

// Expects the unit to stand at CENTER and face FORWARD, since the place is measured from there and
// not from the unit. Height is left out of the comparison, and the object may be at most 0.1 off
// the point 5 units ahead.
bool Builds(Arena& game) {
  // Read before time passes, because the hold is over within the 2 seconds that follow. A hunter
  // must be held while it builds and a survivor must not, which the comparison with isMoxtar
  // covers in one go.
  const bool isHeld = game.Local().isStop;
  game.RunSeconds(2);
  const auto objects = game.Match().spawnObjectContainer->Children();
  // What is built as a stage object lands in the container. If that is empty, the object was added
  // as an item, and the newest item is the one to measure.
  const Node& built = objects.empty() ? *game.Match().spawnedItems.back() : *objects.front();
  return !game.Local().isStop && isHeld == game.Local().isMoxtar &&
         Length(Flat(built.Position() - Arena::CENTER - FORWARD * 5.0f)) < 0.1f;
}

// Lands there, if a place is given, or else anywhere down on the stage.
Check Warps(float pointerScale, std::function<Vec3()> target = {}) {
  // The target is a function because the tables are filled before any match exists, so a position
  // can only be asked for once the warp is under way. Invincibility must be there at the start and
  // gone when the unit is free again.
  return [=](Arena& game) {
    Unit& unit = game.Local();
    const bool isSafe = unit.isInvincible;
    // An enabled collider on the pointer marks the moment to compare positions. Waiting until the
    // unit is released would be later than the landing.
    game.RunUntil([&] { return unit.jumpPointer && unit.jumpPointer->GetNode().Get<Collider>()->IsEnabled(); });
    const bool isThere = target ? Same(unit.Position(), target()) : unit.Position().y < 20;
    game.RunUntil([&] { return !unit.IsHeld(); });
    return isSafe && isThere && !unit.isInvincible && unit.jumpPointer->GetNode().LocalScale().x == pointerScale;
  };
}

Vec3 AtTheSurvivor() { return Arena::Match().humanUnit.Position(); }
// Measured from CENTER, where the skill was used. By the time Warps asks for the target the unit
// has already moved, and its own position would be the wrong starting point.
Vec3 AtTheNearTreasure() { return Arena::Match().GetNearTreasurePosition(Arena::CENTER); }
Vec3 AtTheFarTreasure() { return Arena::Match().GetFarTreasurePosition(Arena::CENTER); }

// The first tap, made by the test, only marks the spot. The check moves the hunter 30 units away,
// waits up to 6 seconds for the cooldown and taps again, which must bring it back to the marked
// point.
Check WarpsBack(float pointerScale, ItemBuffType buffOnLanding = ItemBuffType::normal) {
  return [=](Arena& game) {
    const Vec3 point = game.Local().Position();
    const bool isMarked = Lays(TrapType::point)(game);
    game.Place(game.Match().myUnit, point + RIGHT * 30.0f);
    game.RunUntil([&] { return !game.Hud().isSkillCoolDown; }, 6);
    game.Tap(*game.Hud().skillButton);
    // The order of the operands matters: Warps runs the game through the landing, and only then
    // must the mark be gone and the buff be there. Without a mark the warp is not tried at all.
    return isMarked && Warps(pointerScale, [point] { return point; })(game) && game.Traps().empty() &&
           game.Buff() == buffOnLanding;
  };
}

// The other hunter must be powered up in both cases. The flag says whether the user shares in it,
// and a user that gains it when it should not fails as well.
Check Rallies(bool itselfToo) {
  return [=](Arena& game) { return game.OtherHunter().isSuperMode && game.Local().isSuperMode == itselfToo; };
}

struct SkillRow {
  GrowthType kind;
  Check check;
};

// Through growth and the skill button.
const SkillRow HUNTER_SKILLS[] = {
    {trapSlow, Lays(TrapType::slow)},
    {trapStun, Lays(TrapType::stun)},
    {trapWall, Lays(TrapType::forwardWall)},
    {trapWallSG, Lays(TrapType::forwardWall_SG)},
    {trapBurning, Lays(TrapType::fire)},
    {trapBlind, Lays(TrapType::blind)},
    {spawnAICopyBurning, Copies(1)},
    {spawnAICopyTwice, Copies(2)},
    {spawnAIAndChangeObject, Copies(1, ItemBuffType::change)},
    {spawnAIAndChangeObject2, Copies(1, ItemBuffType::change)},
    {spawnBush, Builds},
    {spawnWall, Builds},
    {spawnWallSG, Builds},
    {spawnGoldenBanana, Builds},
    {selfInvisible, Gives(ItemBuffType::invisible)},
    {selfInvisibleSlow, Gives(ItemBuffType::invisibleSlow)},
    {changeObject, Gives(ItemBuffType::change)},
    {changeObjectNotSlow_gear, Gives(ItemBuffType::changeNotSlow)},
    {changeObjectBanana_gear, Gives(ItemBuffType::changeBanana)},
    {berserk, Gives(ItemBuffType::berserk)},
    {berserkNotStun_gear, Gives(ItemBuffType::berserkOnce)},
    {cunningMap, Gives(ItemBuffType::cunnningMap)},
    {cunningMapAll, Gives(ItemBuffType::cunnningMap)},
    {cunningMapEye, Gives(ItemBuffType::cunningMapEye)},
    {allMoxtarPowerUp, Rallies(true)},
    {allPartyPowerUp, Rallies(false)},
    {changeAttack, [](Arena& game) { return game.Local().isPlayingAction; }},
    {randomWarp, Warps(1)},
    {nearWarp, Warps(1, AtTheSurvivor)},
    {nearWarpWide_gear, Warps(1.5f, AtTheSurvivor)},
    {treasureJumpNear, Warps(1, AtTheNearTreasure)},
    {treasureJumpNearWide_gear, Warps(2, AtTheNearTreasure)},
    {treasureJumpFar, Warps(1, AtTheFarTreasure)},
    {pointWarpSet, WarpsBack(1)},
    {pointWarpSetWide_gear, WarpsBack(2)},
    {pointWarpSetAndBerserk_gear, WarpsBack(1, ItemBuffType::berserk)},
};

// Brought from home by the survivor, and used through the item button. In the order of their ids.
const SkillRow ITEMS[] = {
    {getThreeBananas, [](Arena& game) { return std::abs(game.Local().bananaIndicatorValue - 0.32f) < 0.005f; }},
    {changeObject, Gives(ItemBuffType::change)},
    {selfInvisible, Gives(ItemBuffType::invisible)},
    {spawnWall, Builds},
    {spawnAICopyTwice, Copies(2)},
    {spawnBush, Builds},
    {trapSlowContinuous, Lays(TrapType::slow, 7, 9)},
    {trapStunContinuous, Lays(TrapType::stun, 4, 9)},
    {randomWarp, [](Arena& game) { return Warps(1)(game) && game.Buff() == ItemBuffType::longSlow; }},
    {scaleUpSelf, Gives(ItemBuffType::scaleUp)},
    {superScaleUpSelf, Gives(ItemBuffType::superScaleUp)},
    {changeObjectBanana, Gives(ItemBuffType::changeBanana)},
    {cheatSuperMode, Gives(ItemBuffType::normal)},
    {randomWarpTrap, Lays(TrapType::randomWarp)},
    {changeObjectEnemyMoxtarAndspawnAICopy, Copies(1, ItemBuffType::changeObjectEnemyMoxtar)},
    {trapBlindContinuous, Lays(TrapType::blind, 6, 9)},
    {trapWallContinuous, Lays(TrapType::forwardWall, 4, 9)},
};

// One frame is run between the growth and the tap, so the skill button is pressed only after the
// game has updated with the new skill.
TEST(Skills, EveryHunterSkillHasItsEffect) {
  for (const SkillRow& row : HUNTER_SKILLS) {
    Arena game;
    game.Local().GrowthUp(row.kind, GrowthGrade::low);
    game.RunFrames();
    game.Tap(*game.Hud().skillButton);
    EXPECT_TRUE(row.check(game)) << static_cast<int>(row.kind);
  }
}

// The index in ITEMS serves as the item id, so a row out of place is caught by the comparison of
// kinds before the item is used. A differing number of rows stops the test at once, as the loop
// would otherwise leave items out or ask for ids that do not exist.
TEST(Skills, EveryItemHasItsEffectOnce) {
  ASSERT_EQ(Count(ITEMS), GameDatas::ItemDatas.Count());
  for (int id = 0; id < Count(ITEMS); ++id) {
    Arena game = Arena::AsSurvivor(0, id);
    ASSERT_EQ(game.Match().currentHoldItemGrowthType, ITEMS[id].kind);
    game.Tap(*game.Hud().itemButton->button);
    EXPECT_TRUE(ITEMS[id].check(game)) << id;
    // Comes after the check, so the item must still be spent when its effect has run, even for
    // trails that take 9 seconds.
    EXPECT_FALSE(game.Local().CheckEnableItemButton());
  }
}

// No hunter slot or item leads to these, so the effect is started directly, without growth or a
// button.
TEST(Skills, ThoseThatNoHunterOrItemHasWorkToo) {
  const SkillRow SPARE_SKILLS[] = {{throwSlow, Lays(TrapType::slow, 1, 1.1f)}, {spawnAttackAICopy, Copies(1)}};
  for (const SkillRow& row : SPARE_SKILLS) {
    Arena game;
    game.Local().ActiveSkillEffect(row.kind);
    EXPECT_TRUE(row.check(game)) << static_cast<int>(row.kind);
  }
}

// Nothing is tapped here. The three traps within 8 seconds must come from the skill alone.
TEST(Skills, AnAutomaticOneFiresWheneverItHasCooledDown) {
  Arena game;
  game.Local().GrowthUp(trapSlowAuto, GrowthGrade::low);
  EXPECT_TRUE(Lays(TrapType::slow, 3, 8)(game));
}

// The trail is stunned after 2.5 seconds and then given 6 more. Three traps must be all there are,
// where the same skill left alone lays seven in ITEMS.
TEST(Skills, AStunCutsATrailShort) {
  Arena game;
  game.Local().ActiveSkillEffect(trapSlowContinuous);
  game.RunSeconds(2.5f);
  game.Local().ActiveSecretItemBuff(ItemBuffType::stun);
  EXPECT_TRUE(Lays(TrapType::slow, 3, 6)(game));
}

TEST(Skills, AThirdCopyReplacesTheOldest) {
  Arena game;
  for (int use = 0; use < 3; ++use) game.Local().ActiveSkillEffect(spawnAICopy);
  ASSERT_EQ(Count(game.Local().spawnAIList), 2);
  // With two copies allowed, the third use pushes out number 0, so the list must begin with the
  // copy whose id ends in _1.
  EXPECT_THAT(game.Local().spawnAIList.front()->senderId, testing::EndsWith("_1"));
}

}  // namespace
}  // namespace qb

// Buffs, growth and auras of the units that the local player does not steer.
#include "engine/base/lists.h"
#include "field.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/unit/view/unit_common_controller.h"

namespace qb {
namespace {

using enum MatchSetup::Role;

constexpr int STEADY_HUNTER = 17;  // no level changes its speed or its size

// All buffs run one after another on the same unit, so anything that one leaves behind would show
// up in the checks of the next.
TEST(OtherUnitBuffs, RunOutOnTheCommanderAndLeaveNothingBehind) {
  using enum ItemBuffType;
  struct Case {
    ItemBuffType kind;
    int steps;
    float speedRate;
  };
  // Each row gives how many steps the buff lasts and the factor on the base speed of 6. For
  // example, `slow` walks at 6 * 0.45 = 2.7, and the three stuns and falls with factor 0 stand
  // still.
  constexpr Case CASES[] = {{superMode, 200, 1.3f}, {berserk, 500, 1.3f},       {slow, 200, 0.45f},
                            {invisible, 667, 0.6f}, {invisibleSlow, 667, 0.6f}, {change, 1000, 0.85f},
                            {stun, 143, 0},         {stunLong, 500, 0},         {downShort, 125, 0},
                            {scaleUp, 500, 1},      {changeSurvivor, 500, 1}};
  Field field(Hunter);
  field.SetEscapePoints({{0, 0, 90}, {60, 0, 90}});
  EnemyCubeController& unit = Field::Command(field.AddHunter({0, 0, 50}, 0, STEADY_HUNTER));
  field.game.RunFrames(2);
  for (const auto& [kind, steps, speedRate] : CASES) {
    SCOPED_TRACE(static_cast<int>(kind));
    ASSERT_TRUE(unit.ActiveSecretItemBuff(kind));
    // The buff must still hold two steps before its end and be gone two steps after it, which pins
    // its length without depending on the exact frame.
    field.game.RunFrames(steps - 2);
    EXPECT_EQ(unit.currentSecretItemBuffType, kind);
    EXPECT_FLOAT_EQ(unit.agent->speed, 6 * speedRate);

    field.game.RunFrames(4);
    EXPECT_EQ(unit.currentSecretItemBuffType, normal);
    EXPECT_EQ(unit.agent->speed, 6);
    // The agent must be back on the hunters' mesh, because the meshes are built for different body
    // sizes.
    EXPECT_EQ(unit.agent->agentType, Define::NAVMESH_AGENT_TYPE_ID_MOXTAR);
    EXPECT_EQ(unit.GetUnitBodyScale().x, 1);
    EXPECT_FALSE(unit.isHide || unit.isSuperMode || unit.IsHeld() || unit.changeCharacterObject);
    EXPECT_TRUE(unit.GetPlayerUnitObject().IsLive());
  }
}

TEST(OtherUnitBuffs, AreRefusedInSuperModeWhichACheatNeverLeaves) {
  Field field(Survivor);
  EnemyCubeController& unit = field.AddHunter({0, 0, 50});
  unit.ActiveSecretItemBuff(ItemBuffType::cheatSuperMode);
  // An ordinary end has no effect on this buff, so the stun that follows still meets super mode
  // and is refused.
  unit.EndBuffOrDebuff();
  EXPECT_FALSE(unit.ActiveSecretItemBuff(ItemBuffType::stun));
  EXPECT_FALSE(unit.isStun);
}

TEST(OtherUnitGrowth, ASurvivorsGaugeMustOverflow) {
  Field field(Hunter);
  EnemyCubeController& unit = field.AddSurvivor({});
  // A gauge at exactly 1 is full but does nothing yet. Only going past it starts super mode, and
  // the gauge then returns to 0 instead of keeping the extra 0.01.
  unit.GetBanana(1, nullptr);
  EXPECT_FALSE(unit.isSuperMode);
  unit.GetBanana(0.01f, nullptr);
  EXPECT_TRUE(unit.isSuperMode);
  EXPECT_EQ(unit.bananaIndicatorValue, 0);
}

TEST(OtherUnitGrowth, TreasuresTakePowersFromOneSkillAndGiveThemToTheOther) {
  Field field(Survivor);
  EnemyCubeController& holder = field.AddHunter({0, 0, 50});
  EnemyCubeController& gainer = field.AddHunter({20, 0, 50});
  holder.LevelUpMoxtar(1, GrowthType::treasurePower);
  gainer.LevelUpMoxtar(1, GrowthType::treasurePowerRev);
  // The tuples are compared exactly, so the expected speed is written as the same float product,
  // 1.23f * 6, and not as a rounded 7.38.
  const auto powers = [](const EnemyCubeController& unit) {
    return std::tuple(unit.GetUnitBodyScale().x, unit.moveSpeed, unit.attackMoveDistance);
  };
  const std::tuple plain(1.0f, 6.0f, 8), mighty(1.75f, 1.23f * 6, 12);
  // The two skills start in opposite states: the holder has its powers from the beginning, and the
  // gainer has none until the treasures are released.
  EXPECT_EQ(powers(holder), mighty);
  EXPECT_EQ(powers(gainer), plain);

  // The releases come in as remote ones. After all three, the two hunters have swapped their
  // powers.
  for (const int treasureId : {0, 2, 3}) field.Match().ReleaseTreasureHumanRemote(treasureId);
  EXPECT_EQ(powers(holder), plain);
  EXPECT_EQ(powers(gainer), mighty);
}

TEST(OtherUnitAuras, ReachTheLocalSurvivorOnlyInRange) {
  Field field(Survivor);
  EnemyCubeController& unit = field.AddHunter({0, 0, 20});
  unit.LevelUpMoxtar(1, GrowthType::burning);
  unit.LevelUpMoxtar(2, GrowthType::jammingMapDash_gear);
  // The distance is kept squared. The hunter at 20 gives 400, which is within 441, and the one at
  // 40 below gives 1600, which is outside.
  unit.bananaPowerUpDistance = 21 * 21;
  field.Run(1.2f);
  EXPECT_THAT(field.Local().humanBananaPowerDownNearMoxtars, testing::ElementsAre(unit.senderId));
  EXPECT_THAT(field.Local().humanBananaPowerUpNearMoxtars, testing::ElementsAre(unit.senderId));
  EXPECT_FLOAT_EQ(unit.moveSpeed, 6.6f);

  // This unit was not given to `Command`, so it moves to the reported position and stays there
  // while the auras are taken back.
  unit.SetTransformData({0, 0, 40}, {});
  field.Run(1.2f);
  EXPECT_TRUE(field.Local().humanBananaPowerDownNearMoxtars.empty());
  // Besides the hunter's id, the growth type noted with it has to be cleared, or the effect would
  // outlast the aura.
  EXPECT_TRUE(field.Local().humanBananaPowerDownGrowthType.IsEmpty());
  EXPECT_TRUE(field.Local().humanBananaPowerUpNearMoxtars.empty());
  EXPECT_EQ(unit.moveSpeed, 6);
}

TEST(OtherUnitAuras, DistanceSpeedDoesNotMoveAStunnedHunter) {
  Field field(Survivor);
  EnemyCubeController& unit = Field::Command(field.AddHunter({0, 0, 70}));
  unit.LevelUpMoxtar(1, GrowthType::distanceSpeed, GrowthGrade::hight);
  unit.ActiveSecretItemBuff(ItemBuffType::stun);
  // The stun lasts 143 steps, as in the table above. It still holds after 2 seconds and is over by
  // 2.5, when the skill's speed of 11.7 finally reaches the agent.
  field.Run(2);
  EXPECT_THAT(unit.Position(), IsNear(Vec3(0, 0, 70), 0.01f));
  field.Run(0.5f);
  EXPECT_FLOAT_EQ(unit.agent->speed, 11.7f);
}

}  // namespace
}  // namespace qb

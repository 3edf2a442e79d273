// The computer survivor: where it runs, and what it does with its item.
#include "engine/base/random.h"
#include "field.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/match/stage/treasure_controller.h"

namespace qb {
namespace {

using enum MatchSetup::Role;

// These are AI type ids, passed to AddSurvivor to choose how the survivor picks its destination.
constexpr int PLANNING = 0, BOLTING = 2;

// Where a survivor that stands at `position` decides to go.
Vec3 FirstDestination(Field& field, int aiTypeId, Vec3 position = {}) {
  EnemyCubeController& survivor = Field::Command(field.AddSurvivor(position, aiTypeId));
  // A single frame is enough for the survivor to decide, and the destination is read from its
  // agent before it has gone any distance.
  field.game.RunFrames(1);
  return survivor.agent->Destination();
}

TEST(PlanningSurvivor, TakesTheFarthestEscapePointThatNoHunterGuards) {
  Field field(Hunter);
  field.Local().isHide = true;  // and so left out of the scores
  // Seen from the origin, west is 60 away, north 50, east 40 and tooFar about 127. The hunter at x
  // = 30 stands 10 from east. West therefore wins as the farthest point that is neither out of
  // range nor guarded.
  const Vec3 west(-60, 0, 0), north(0, 0, 50), east(40, 0, 0), tooFar(-90, 0, 90);
  field.SetEscapePoints({east, tooFar, north, west});
  field.AddHunter({30, 0, 0});
  EXPECT_EQ(FirstDestination(field, PLANNING), west);

  // This hunter is hidden, yet standing 5 from west it still guards that point, so the choice
  // falls to north.
  field.AddHunter(west + Vec3(0, 0, 5)).isHide = true;
  EXPECT_EQ(FirstDestination(field, PLANNING), north);

  // With a hunter at its heels no way is clear.
  EXPECT_EQ(FirstDestination(field, PLANNING, {25, 0, 0}), east);
}

TEST(BoltingSurvivor, AlternatesBetweenTheItemPointsAwayFromOneHunter) {
  Field field(Hunter);
  // From the hunter at z = -10, best is 62 away and second about 60.5. The third item point lies
  // behind the hunter and is not chosen.
  const Vec3 best(0, 0, 52), second(8, 0, 50);
  field.SetItemPoints({{0, 0, -30}, second, best});
  field.AddHunter({0, 0, -10});
  EXPECT_EQ(FirstDestination(field, BOLTING), best);
  field.Run(1.1f);
  EXPECT_EQ(field.Match().humanUnit->enemyCubeController->agent->Destination(), second);
}

TEST(BoltingSurvivor, RunsFromTwoHuntersAtOnceButNotOffTheStage) {
  Field field(Hunter);
  field.Match().gameStageController->stageCenter->SetPosition({});
  // The hunters form two pairs with the same layout: one 10 to the west and one 20 to the south,
  // first of the origin and then of (70, 0, 0). At the origin both push equally, which gives (25,
  // 0, 25). The same step from x = 70 would end at (95, 0, 25), but the expected answer is 50
  // straight away from the nearer hunter, at (120, 0, 0).
  for (const Vec3 hunter : {Vec3(-10, 0, 0), Vec3(0, 0, -20), Vec3(60, 0, 0), Vec3(70, 0, -20)})
    field.AddHunter(hunter);
  EXPECT_THAT(FirstDestination(field, BOLTING), IsNear(Vec3(25, 0, 25), 0.01f));
  EXPECT_THAT(FirstDestination(field, BOLTING, {70, 0, 0}), IsNear(Vec3(120, 0, 0), 0.01f));
}

TEST(ComputerSurvivor, MakesTwoCopiesOnceThatAHunterFallsFor) {
  Field field(Hunter);
  EnemyCubeController& survivor = Field::Command(field.AddSurvivor({}));
  survivor.holdItemHumanAI = {GrowthType::spawnAICopyTwice, 35, 10};
  EnemyCubeController& hunter = field.AddHunter({0, 0, -20});
  // The clock goes from 8.5 to 9.7 with the hunter 20 away, and no copy appears. Once the hunter
  // is 15 away and the clock has run on to 12.7, there are two.
  field.Match().countTime = 8.5f;
  field.Run(1.2f);
  EXPECT_TRUE(survivor.spawnAIList.empty());
  hunter.SetTransformData(survivor.Position() - FORWARD * 15.0f, {});
  field.Run(3);
  ASSERT_EQ(survivor.spawnAIList.size(), 2u);

  // A third takes the place of the oldest.
  const Ref<EnemyCubeController> oldest = survivor.spawnAIList.front();
  survivor.ExecActiveSkill(GrowthType::spawnAICopy);
  field.game.RunFrames(1);
  // A Ref tests false once its object is gone, so this shows that the oldest copy was destroyed
  // and not just dropped from the list.
  EXPECT_FALSE(oldest);
  ASSERT_EQ(survivor.spawnAIList.size(), 2u);

  const Ref<EnemyCubeController> decoy = survivor.spawnAIList.back();
  // The id is copied now because it cannot be read from the decoy once that is gone, and the seat
  // is looked up by it below.
  const std::string decoyId = decoy->senderId;
  // With its AI stopped, the decoy stays where it is put and the new hunter, 30 behind it, can
  // catch it.
  decoy->StopAI();
  decoy->SetTransformData({-70, 0, -20}, {});
  Field::Command(field.AddHunter({-70, 0, -50}));
  field.game.RunUntil([&] { return !decoy; });
  EXPECT_EQ(survivor.spawnAIList.size(), 1u);
  EXPECT_FALSE(field.Match().FindSeat(decoyId));
  // Catching a copy frees its seat but does not count as catching the survivor.
  EXPECT_FALSE(field.Match().isEndGame);
}

TEST(ComputerSurvivor, DisguisesItselfOnlyUnseenAndKeepsStillWhileAHunterIsNear) {
  Field field(Hunter);
  field.AddWall({85, 3, -85}, {30, 6, 1});  // before the local hunter
  field.SetEscapePoints({{0, 0, 0}});
  EnemyCubeController& survivor = Field::Command(field.AddSurvivor({}));
  survivor.holdItemHumanAI = {GrowthType::changeObject, 40, 0};
  EnemyCubeController& hunter = field.AddHunter({0, 0, -20});
  field.Run(2);
  EXPECT_FALSE(survivor.isHide);

  Random::Script([](int, int high, int) { return high - 1; });  // a thing, and not a false hunter
  // The wall stands halfway between the two, so the hunter is as near as before but can no longer
  // see the survivor.
  field.AddWall({0, 3, -10}, {30, 6, 1});
  field.Run(2.2f);
  EXPECT_TRUE(survivor.isHide);
  EXPECT_EQ(survivor.agent->speed, 0);

  // The distance grows from 20 to 35, enough for the survivor to move again.
  hunter.SetTransformData({0, 0, -35}, {});
  field.Run(1.5f);
  EXPECT_FLOAT_EQ(survivor.agent->speed, 7.7f);
}

TEST(ComputerSurvivor, KnocksHuntersDownInSuperMode) {
  Field field(Hunter);
  EnemyCubeController& survivor = Field::Command(field.AddSurvivor({0, 0, 0}));
  field.SetEscapePoints({{0, 0, 90}});
  // Both hunters, at z = 8 and z = 16, stand on the straight way to the only escape point, so the
  // survivor runs into a computer unit and the local one.
  EnemyCubeController& hunter = field.AddHunter({0, 0, 8});
  field.Local().GetNode().SetPosition({0, 0, 16});
  survivor.ActiveSecretItemBuff(ItemBuffType::superMode);
  field.Run(2);
  EXPECT_TRUE(hunter.isDown);
  EXPECT_TRUE(field.Local().isDown);
}

TEST(ComputerSurvivor, FreesATreasureForAllToSee) {
  constexpr int REACH_TREASURE = 3;
  Field field(Hunter);
  EnemyCubeController& hunter = field.AddHunter({50, 0, 0});
  hunter.LevelUpMoxtar(1, GrowthType::treasurePowerRev);
  Node& treasure = field.Match().gameStageController->treasures[REACH_TREASURE]->GetNode();
  // Detached from its parent, the treasure does not depend on the state of the nodes above it when
  // it is put in the survivor's reach.
  treasure.SetParent(nullptr);
  treasure.SetPosition({0, 0, 10});

  EnemyCubeController& survivor = Field::Command(field.AddSurvivor({}));
  field.game.RunUntil([&] { return field.Match().releaseTreasureCount == 1; }, 3);
  EXPECT_FLOAT_EQ(survivor.bananaIndicatorValue, 0.3f);
  EXPECT_EQ(hunter.attackMoveDistance, 12);
}

}  // namespace
}  // namespace qb

// The computer hunter: what it notices, how it grows, and what its strike does.
#include "engine/physics/collider.h"
#include "field.h"
#include "game/match/stage/breakable_object_controller.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/match/stage/trap_controller.h"

namespace qb {
namespace {

using enum MatchSetup::Role;
using Define::PersistenceBuffType;

constexpr float TOWARDS = 180, AWAY = 0;  // of the origin, for a hunter to the north of it
constexpr int SLOW_TRAPPER = 11;          // from level 1
constexpr int NEAR_WARPER = 19;           // from level 3

TEST(ComputerHunter, SeesAheadAndSensesAllAround) {
  struct Case {
    float distance, yaw;
    bool isBehindWall, isFound;
  };
  // The pairs of rows enclose the limits: sight ends between 54 and 56, its half angle lies
  // between 65 and 75 degrees, and the sense for what is near ends between 19 and 21 in any
  // direction. The last row shows that a wall also blocks what is within the near distance.
  constexpr Case CASES[] = {{54, TOWARDS, false, true},      {56, TOWARDS, false, false},
                            {40, TOWARDS + 65, false, true}, {40, TOWARDS + 75, false, false},
                            {19, AWAY, false, true},         {21, AWAY, false, false},
                            {19, TOWARDS, true, false}};
  Field field(Survivor);
  Node& wall = field.AddWall({0, 3, 8}, {10, 6, 1});
  for (const auto& [distance, yaw, isBehindWall, isFound] : CASES) {
    wall.SetActive(isBehindWall);
    EnemyCubeController& hunter = Field::Command(field.AddHunter({0, 0, distance}, yaw));
    field.game.RunFrames(1);
    EXPECT_EQ(hunter.IsTracking(), isFound) << distance << " away, facing " << yaw;
    // The hunter is switched off so that it takes no part in the following cases.
    hunter.GetNode().SetActive(false);
  }
}

TEST(ComputerHunter, GivesUpSixSecondsAfterLosingSightAndAtOnceWhenTheSurvivorHides) {
  Field field(Survivor);
  field.Local().GetNode().SetPosition({0, 0, -50});
  EnemyCubeController& hunter = Field::Command(field.AddHunter({0, 0, 0}, TOWARDS));
  field.Run(0.1f);
  // The wall goes up right in front of the survivor and cuts the line of sight, so the six seconds
  // start to run here. The tracking checks fall 5.8 and 6.5 seconds later.
  Node& wall = field.AddWall({0, 3, -46}, {40, 6, 1});
  field.Run(5.8f);
  EXPECT_TRUE(hunter.IsTracking());
  field.Run(0.7f);
  EXPECT_FALSE(hunter.IsTracking());
  // Without a target the hunter heads for the only escape point of the field.
  EXPECT_EQ(hunter.agent->Destination(), Vec3(0, 0, 90));

  wall.Destroy();
  // From -33 to the survivor at -50 is 17, which is near enough to be noticed whatever way the
  // hunter faces.
  hunter.GetNode().SetPosition({0, 0, -33});
  field.game.RunUntil([&] { return hunter.IsTracking(); }, 0.4f);
  field.Local().ActiveSecretItemBuff(ItemBuffType::invisible);
  // Hiding takes effect within 0.4 seconds, without the six seconds of memory that a lost line of
  // sight leaves.
  field.Run(0.4f);
  EXPECT_FALSE(hunter.IsTracking());
  field.Run(3);
  // The hunter stands close enough to strike, but a hidden survivor must not be caught.
  EXPECT_FALSE(field.Match().isEndGame);
}

TEST(ComputerHunter, LevelsByTheClockAndUsesItsSkill) {
  Field field(Hunter);
  EnemyCubeController& hunter = Field::Command(field.AddHunter({}, 0, SLOW_TRAPPER));
  // Setting the clock saves playing through the early match. At 45 the hunter is due for level 1
  // at once, and the second level comes within the next 11 seconds.
  field.Match().countTime = 45;
  field.game.RunFrames(1);
  EXPECT_EQ(hunter.moxtarLevel, 1);
  field.Run(11);
  EXPECT_EQ(hunter.moxtarLevel, 2);
  ASSERT_EQ(field.Match().traps.size(), 3u);
  EXPECT_EQ(field.Match().traps[0]->trapType, TrapType::slow);
  EXPECT_EQ(hunter.currentSecretItemBuffType, ItemBuffType::normal) << "it fell into its own trap";
}

TEST(ComputerHunter, WarpsOntoASurvivorThatItCannotSeeAndHuntsOn) {
  Field field(Survivor);
  // At 80 and facing away, the survivor is beyond both sight and the near sense, so the hunter
  // reaches it by its warp alone.
  EnemyCubeController& hunter = Field::Command(field.AddHunter({0, 0, 80}, AWAY, NEAR_WARPER, 3));
  field.game.RunFrames(1);
  ASSERT_TRUE(hunter.isJumping);
  field.game.RunUntil([&] { return !hunter.isJumping; });
  EXPECT_THAT(hunter.Position(), IsNear(Vec3(0), 0.1f));
  // The warp only places the hunter. The catch must still follow from its normal hunt.
  field.game.RunUntil([&] { return field.Match().isMoxtarWin; });
}

TEST(ComputerHunter, SmashesWhatIsInItsWayAndWalksOn) {
  Field field(Hunter);
  const auto crate =
      field.Match().gameStageController->BreakableObjects->GetNode().GetInChildren<BreakableObjectController>();
  // The field has switched off the parent of the breakable objects, so the crate has to leave it
  // to become active.
  crate->GetNode().SetParent(nullptr);
  crate->GetNode().SetPosition({0, 0, 20});
  field.AddSurvivor({0, 0, 90});
  EnemyCubeController& hunter = Field::Command(field.AddHunter({}));
  field.game.RunUntil([&] { return crate->isBroken; }, 5);
  // The crate stands at 20 on the straight way to the survivor at 90. Getting past 40 shows that
  // the hunter doesn't stay stuck in its strike or at the remains.
  field.game.RunUntil([&] { return hunter.Position().z > 40; }, 8);
}

TEST(ComputerHunter, CatchesTheLocalSurvivorWhoThenFlies) {
  Field field(Survivor);
  EnemyCubeController& hunter = Field::Command(field.AddHunter({0, 0, 30}, TOWARDS));
  // The hunter starts 30 away in plain sight and has to do the tracking, the approach and the
  // strike by itself.
  field.game.RunUntil([&] { return field.Match().isEndGame; });
  EXPECT_EQ(field.Match().getterSenderId, hunter.senderId);
  EXPECT_TRUE(field.Local().isRagdoll);
  // The hunter's winning pose comes only after the catch has played out, so it is checked three
  // seconds later.
  field.Run(3);
  EXPECT_TRUE(hunter.animationController->GetBool("isWin"));
}

TEST(ComputerHunter, CatchesASurvivorThatItStandsOn) {
  Field field(Survivor);
  // Both stand at the origin, so the direction from one to the other has no length, and the catch
  // must not depend on it.
  Field::Command(field.AddHunter({}));
  field.game.RunUntil([&] { return field.Match().isMoxtarWin; }, 1);
}

TEST(ComputerHunter, CatchesByASolidContactToo) {
  for (const bool hasRerays : {false, true}) {
    Field field(Hunter);
    EnemyCubeController& survivor = field.AddSurvivor({});
    if (hasRerays) survivor.ActivePersistenceBuff(PersistenceBuffType::Rerays);
    EnemyCubeController& hunter = Field::Command(field.AddHunter({0, 0, 12}, TOWARDS));
    field.game.RunFrames(1);
    // The contact is reported directly, so the 12 between the two units doesn't matter. It has to
    // count as a catch just as a strike does.
    hunter.RelayOnCollisionEnter(*survivor.unitCollider);
    // With `Rerays` the catch makes the survivor revive and the match goes on. Without it the
    // survivor falls as a ragdoll and the hunters win.
    EXPECT_EQ(survivor.isReviving, hasRerays);
    EXPECT_EQ(survivor.isRagdoll, !hasRerays);
    EXPECT_EQ(field.Match().isMoxtarWin, !hasRerays);
  }
}

TEST(ComputerHunter, FailsAgainstAProtectedSurvivor) {
  struct Case {
    const char* name;
    void (*protect)(Field&);
    ItemBuffType hunterGets;
  };
  // Each row gives the protection and the buff that the failed strike earns the hunter. `Shield`
  // and super mode knock it down, while `Rerays` and the wall leave it unharmed.
  const Case CASES[] = {
      {"rerays", [](Field& f) { f.Local().ActivePersistenceBuff(PersistenceBuffType::Rerays); }, ItemBuffType::normal},
      {"shield", [](Field& f) { f.Local().ActivePersistenceBuff(PersistenceBuffType::Shield); },
       ItemBuffType::downShort},
      {"super", [](Field& f) { f.Local().ActiveSecretItemBuff(ItemBuffType::superMode); }, ItemBuffType::down},
      {"wall",
       [](Field& f) {
         // The thin wall stands at 1.2, between the survivor and the hunter coming from 9, and
         // stops the lunge just short of its target.
         f.AddWall({0, 3, 1.2f}, {20, 6, 0.2f});
       },
       ItemBuffType::normal},
  };
  for (const auto& [name, protect, hunterGets] : CASES) {
    SCOPED_TRACE(name);
    Field field(Survivor);
    // The survivor's back is turned to the hunter, so the protection has to work from behind as
    // well.
    field.Local().GetNode().SetRotation(Euler(0, 180, 0));
    EnemyCubeController& hunter = Field::Command(field.AddHunter({0, 0, 9}, TOWARDS));
    field.game.RunFrames(1);
    ASSERT_TRUE(hunter.isPlayingAction);
    // The protection comes only after the lunge has begun. Given earlier, it could change whether
    // the hunter strikes at all.
    protect(field);
    field.Run(1);
    EXPECT_FALSE(field.Match().isEndGame);
    EXPECT_EQ(hunter.currentSecretItemBuffType, hunterGets);
    // `Rerays` and `Shield` are used up by the one strike that they stop.
    EXPECT_TRUE(field.Local().persistenceBuffTypes.empty());
  }
}

TEST(ComputerHunter, SuffersTheSurvivorsTraps) {
  struct Case {
    TrapType trap;
    bool isImmune;
    ItemBuffType buff;
  };
  using enum ItemBuffType;
  // Immunity cancels the buff of the stun trap but not that of the fire trap, which still gives
  // `stunMili`. The blind trap leaves a computer hunter without any buff.
  constexpr Case CASES[] = {{TrapType::slow, false, slow},        {TrapType::stun, false, stun},
                            {TrapType::stun, true, normal},       {TrapType::fire, true, stunMili},
                            {TrapType::banana, false, stunShort}, {TrapType::blind, false, normal}};
  Field field(Hunter);
  EnemyCubeController& hunter = Field::Command(field.AddHunter({}));
  for (const auto& [kind, isImmune, buff] : CASES) {
    hunter.isInvalidTrap = isImmune;
    const Ref<TrapController> trap = field.Match().SetTrap(kind, hunter.Position(), /*isMoxtar=*/false);
    field.game.RunFrames(3);
    // The trap is used up in every case, even when the hunter is immune to it.
    EXPECT_FALSE(trap);
    EXPECT_EQ(hunter.currentSecretItemBuffType, buff);
    // Ends the buff so that the next trap meets a hunter in its normal state.
    hunter.EndBuffOrDebuff();
  }
}

TEST(ComputerHunter, IsCarriedOffByAWarpTrapWithoutARoomAndKeepsItsSkill) {
  Field field(Hunter);
  // The two points are 1 apart, so the tolerance of 1.5 around the first accepts either landing
  // place.
  field.SetEscapePoints({{0, 0, 90}, {1, 0, 90}});
  EnemyCubeController& hunter = Field::Command(field.AddHunter({}, 0, SLOW_TRAPPER));
  field.Match().SetTrap(TrapType::randomWarp, {}, /*isMoxtar=*/false);
  field.game.RunUntil([&] { return hunter.isJumping; }, 1.5f);
  // The agent is off during the flight, and its return marks the landing.
  field.game.RunUntil([&] { return hunter.agent->IsEnabled(); });
  EXPECT_THAT(hunter.Position(), IsNear(Vec3(0, 0, 90), 1.5f));
  EXPECT_FALSE(hunter.animationController->GetBool("isJumpStun"));

  // The skill begins at level 1, so this raise after the warp must still lead to traps being laid.
  hunter.LevelUpMoxtar(1);
  field.game.RunUntil([&] { return field.Match().traps.size() == 2; }, 1);
}

}  // namespace
}  // namespace qb

// A unit that another client moves.
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "field.h"
#include "game/match/stage/trap_controller.h"
#include "game/net/room_socket_controller.h"
#include "game/unit/view/unit_common_controller.h"

namespace qb {
namespace {

using enum MatchSetup::Role;

// Strikes are timed by the room's frame counter, so a deadline is a frame number and not a
// duration. A negative count gives one that has already passed.
int StepsFromNow(const Field& field, int steps) { return field.Match().roomSocketController->frameCounter + steps; }

TEST(FollowedUnit, GlidesToItsReportedPoseAndSquatsThere) {
  Field field(Hunter);
  EnemyCubeController& unit = field.AddSurvivor({0, 0, 0});
  unit.SetTransformData({10, 0, 0}, {0, 90, 0});
  field.game.RunFrames(1);
  // One frame covers 1.5 of the 10, so the unit glides instead of jumping to the reported place.
  EXPECT_NEAR(unit.Position().x, 1.5f, 0.01f);
  EXPECT_TRUE(unit.animationController->GetBool("isRun"));

  field.Run(1.5f);
  EXPECT_THAT(unit.Position(), IsNear(Vec3(10, 0, 0), 0.01f));
  EXPECT_NEAR(unit.GetNode().EulerAngles().y, 90, 0.1f);
  EXPECT_EQ(unit.animationController->StateName(), "Squat");
}

TEST(FollowedUnit, SnapsBeforeTheHuntersStartAndOnlyTurnsWhileDown) {
  Field field(Hunter);
  EnemyCubeController& unit = field.AddSurvivor({0, 0, 0});
  // Before the hunter starts, a reported position is taken over in full on the next frame, without
  // the glide.
  field.Match().roomSocketController->isStartGameTracker = false;
  unit.SetTransformData({10, 0, 0}, {});
  field.game.RunFrames(1);
  EXPECT_EQ(unit.Position().x, 10);

  unit.ActiveSecretItemBuff(ItemBuffType::down);
  unit.SetTransformData({20, 0, 0}, {0, 90, 0});
  field.Run(1);
  // While the unit is down, the reported 20 is ignored but the reported turn is still followed.
  EXPECT_EQ(unit.Position().x, 10);
  EXPECT_NEAR(unit.GetNode().EulerAngles().y, 90, 0.1f);
}

TEST(FollowedUnit, StrikesInTheTimeLeftAndDropsItsDisguise) {
  Field field(Survivor);
  EnemyCubeController& unit = field.AddHunter({30, 0, 0});
  // The disguise hides the unit itself, and the strike has to undo that at once, before any frame
  // runs.
  unit.ExecActiveSkillRemote(GrowthType::changeObject, {}, 2, 1);
  ASSERT_TRUE(unit.isHide);

  // The strike is fitted into the 30 steps left: it is still playing after 0.4 seconds and done by
  // 0.6.
  unit.RemoteAttackMoxtar(StepsFromNow(field, 30), {40, 0, 0}, {0, 90, 0});
  EXPECT_FALSE(unit.isHide);
  field.Run(0.4f);
  EXPECT_TRUE(unit.isPlayingAction);
  field.Run(0.2f);
  EXPECT_FALSE(unit.isPlayingAction);
  field.Run(2);
  // The unit strikes from the reported 40 and lunges 8 along its yaw of 90, which ends at 48. Its
  // own 30 plays no part.
  EXPECT_THAT(unit.Position(), IsNear(Vec3(48, 0, 0), 0.3f));
  EXPECT_TRUE(unit.unitCollider->IsTrigger());

  // Its player leaves before the next position, which would have ended the stop.
  ASSERT_TRUE(unit.isStop);
  // Handing the unit to the computer has to lift the stop, or it would stand at 48 for the rest of
  // the match.
  Field::Command(unit);
  field.Run(1);
  EXPECT_GT(Distance(unit.Position(), Vec3(48, 0, 0)), 3);
}

// Its player recovers faster than the replay does.
TEST(FollowedUnit, CutsItsLastStrikeShortForTheNext) {
  Field field(Survivor);
  EnemyCubeController& unit = field.AddHunter({30, 0, 0});
  // The second strike comes once after the first one's 51 steps have run out and once in the
  // middle of them. Both times it must end at 40 + 8 = 48, with nothing left over from the first.
  for (const float gap : {1.3f, 0.5f}) {
    unit.RemoteAttackMoxtar(StepsFromNow(field, 51), {30, 0, 0}, {0, 90, 0});
    field.Run(gap);
    unit.RemoteAttackMoxtar(StepsFromNow(field, 51), {40, 0, 0}, {0, 90, 0});
    field.Run(2);
    EXPECT_FALSE(unit.isPlayingAction);
    EXPECT_THAT(unit.Position(), IsNear(Vec3(48, 0, 0), 0.3f));
  }
}

TEST(FollowedUnit, OnlyTakesThePoseOfALateStrike) {
  Field field(Survivor);
  EnemyCubeController& unit = field.AddHunter({30, 0, 0});
  // With no time left, or with the deadline already passed, there is no lunge. The unit stands
  // exactly at 40 and not at 48.
  for (const int stepsLeft : {0, -20}) {
    unit.RemoteAttackMoxtar(StepsFromNow(field, stepsLeft), {40, 0, 0}, {0, 90, 0});
    field.Run(0.5f);
    EXPECT_FALSE(unit.isPlayingAction);
    EXPECT_EQ(unit.Position(), Vec3(40, 0, 0));
  }
}

TEST(FollowedUnit, WarpsOntoItsOneMarker) {
  Field field(Survivor);
  EnemyCubeController& unit = field.AddHunter({30, 0, 0});
  Ref<TrapController> firstMarker;
  for (const Vec3 landing : {Vec3(-50, 0, 0), Vec3(0, 0, 60)}) {
    unit.ExecActiveSkillRemote(GrowthType::nearWarp, landing, 0, 1.5f);
    if (!firstMarker) firstMarker = unit.jumpPointer;
    // The second warp moves the existing marker, so a hunter never leaves a trail of them behind.
    EXPECT_EQ(unit.jumpPointer, firstMarker);
    EXPECT_EQ(firstMarker->GetNode().Position(), landing + UP);
    EXPECT_TRUE(unit.isInvincible);
    // Invincibility covers the whole warp, and its end serves as the sign that the unit has
    // landed.
    field.game.RunUntil([&] { return !unit.isInvincible; });
    EXPECT_EQ(unit.Position(), landing);
    EXPECT_FALSE(unit.isJumping);
  }
}

TEST(FollowedUnit, ComesToRestAfterAWarpThatBeginsBeforeTheLastHasEnded) {
  Field field(Survivor);
  EnemyCubeController& unit = field.AddHunter({30, 0, 0});
  // The second warp begins once while the unit falls and once while it recovers from the landing.
  // The rest of the first warp must neither move the unit back nor leave its flags set.
  for (const char* clip : {"JumpFall", "JumpFallStan"}) {
    SCOPED_TRACE(clip);
    unit.ExecActiveSkillRemote(GrowthType::nearWarp, {-50, 0, 0}, 0, 1);
    field.game.RunUntil([&] { return unit.animationController->StateName() == clip; });
    unit.ExecActiveSkillRemote(GrowthType::nearWarp, {0, 0, 60}, 0, 1);
    field.Run(6);
    EXPECT_EQ(unit.Position(), Vec3(0, 0, 60));
    EXPECT_FALSE(unit.isInvincible || unit.animationController->GetBool("isJump"));
  }
}

TEST(FollowedUnit, StaysInvincibleInAWarpThatFollowsItsBrokenShield) {
  Field field(Hunter);
  EnemyCubeController& unit = field.AddSurvivor({0, 0, 0});
  unit.ActivePersistenceBuff(Define::PersistenceBuffType::Shield);
  // The shield breaks right before the warp. Whatever its end does to the invincibility, the flag
  // must hold while the unit is in the air and clear only when the warp is over.
  unit.EndPersistenceBuff(Define::PersistenceBuffType::Shield, /*isRemote=*/true);
  unit.ExecActiveSkillRemote(GrowthType::nearWarp, {50, 0, 0}, 0, 1);
  field.Run(0.6f);
  ASSERT_TRUE(unit.isJumping);
  EXPECT_TRUE(unit.isInvincible);
  field.game.RunUntil([&] { return !unit.isInvincible; });
}

// Each call must throw before it changes anything. A lookup made after the first assignment would
// leave the unit half changed, and the checks at the end would show it.
TEST(FollowedUnit, IsUnchangedByWhatDoesNotExist) {
  Field field(Survivor);
  EnemyCubeController& unit = field.AddHunter({30, 0, 0});
  // The unit is hidden first, so a failed disguise that reset the hiding or the map icon on its
  // way would be noticed.
  unit.ActiveSecretItemBuff(ItemBuffType::invisibleSlow);

  EXPECT_ANY_THROW(unit.ExecActiveSkillRemote(GrowthType::changeObject, {}, 999, 1));
  EXPECT_ANY_THROW(unit.ExecActiveSkillRemote(GrowthType::changeObjectEnemyMoxtar, {}, 999, 1));
  // Level 3 is reached elsewhere in these tests, and 4 is already past the end.
  EXPECT_ANY_THROW(unit.LevelUpMoxtar(4));
  EXPECT_ANY_THROW(unit.LevelUpMoxtar(2, GrowthType::speedFish, GrowthGrade::hight));
  // Both failed set-ups ask for a spawned computer player, and the second for a survivor.
  // `isSpawnAI` and `isMoxtar` below must still show the hunter as it was first set up.
  EXPECT_ANY_THROW(unit.SetUp(Seat({.moxtarDataId = 999, .isMoxtar = true}), true, 0));
  EXPECT_ANY_THROW(unit.SetUp(Seat({.survivorDataId = -1}), true, 0));

  EXPECT_TRUE(unit.isHide);
  EXPECT_FALSE(unit.minimapIcon->IsEnabled());
  EXPECT_EQ(unit.moxtarLevel, 0);
  EXPECT_FALSE(unit.isRegistSwampSlow);
  EXPECT_FALSE(unit.isSpawnAI);
  EXPECT_TRUE(unit.isMoxtar);
}

}  // namespace
}  // namespace qb

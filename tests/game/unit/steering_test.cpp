/*
 * Touches and keys are fed into a running match, and the resulting motion of the unit and the
 * camera rig is measured over simulated time. The left thumb drives the joystick and the right one
 * turns the view, and the two meet in the unit's direction, which follows the camera's yaw. Most
 * tests run offline in an Arena, while the one about position reports needs an OnlineMatch and
 * counts what its peer hears.
 */
#include "arena.h"
#include "engine/render/camera.h"
#include "game/profile/player_data_manager.h"
#include "game/unit/joystick2.h"
#include "support/online_match.h"

namespace qb {
namespace {

const Vec2 LEFT_THUMB{300, 300};
const Vec2 RIGHT_THUMB{800, 450};

// Gives the displacement, not the length of the path, and advances the game by 60 frames. Its
// length equals the speed only while the unit runs straight and unhindered.
Vec3 WayInOneSecond(Arena& game) {
  const Vec3 start = game.Local().Position();
  game.RunFrames(60);
  return game.Local().Position() - start;
}

float Pitch() { return Arena::Rig().GetNode().EulerAngles().x; }
float Yaw() { return Arena::Rig().GetNode().EulerAngles().y; }

// The stick gives a direction and not a speed: moved by 25 it stays under half deflection, moved
// by 300 it is clamped to 1, and the unit covers the same ground in both cases.
TEST(Steering, EachRoleHasItsSpeedAtAnyDeflectionAndItsCameraPose) {
  const struct {
    MatchSetup::Role role;
    float speed, pitch, distance, height;
  } ROLES[] = {{MatchSetup::Role::Hunter, 6, 33, 7.5f, 4.1f}, {MatchSetup::Role::Survivor, 6.93f, 42, 12, 6}};

  for (const auto& row : ROLES) {
    Arena game({.role = row.role});
    game.PressAt(LEFT_THUMB);
    EXPECT_TRUE(IsZero(WayInOneSecond(game))) << "a press alone is no deflection";

    game.Move({0, 25});
    EXPECT_LT(Length(game.Match().joystick->Position()), 0.5f);
    EXPECT_NEAR(WayInOneSecond(game).z, row.speed, 0.01f);
    game.Move({0, 300});
    EXPECT_NEAR(Length(game.Match().joystick->Position()), 1, 1e-4f);
    EXPECT_NEAR(WayInOneSecond(game).z, row.speed, 0.01f);

    const Node& rig = game.Rig().GetNode();
    EXPECT_NEAR(Pitch(), row.pitch, 0.01f);
    // Follows the line of sight from the rig and expects to meet a point above the unit. For a
    // hunter that is 7.5 units along the view and 4.1 above its position, which fixes the camera's
    // place together with its pitch.
    EXPECT_NEAR(Distance(rig.Position() + rig.Forward() * row.distance, game.Local().Position() + UP * row.height), 0,
                0.01f);

    game.Release();
    game.RunFrames();
    EXPECT_TRUE(IsZero(WayInOneSecond(game)));
  }
}

TEST(Steering, OneThumbTurnsTheCameraWhileTheOtherRunsWhereItLooks) {
  Arena game;
  game.PressAt(LEFT_THUMB, 0);
  game.Move({0, 80}, 0.1f, 0);
  game.PressAt(RIGHT_THUMB, 1);
  // At 0.35 degrees a pixel, 90 / 0.35 or about 257 pixels make a quarter turn. The wide tolerance
  // of 6 degrees applies to the turn alone, as the run is then compared with the yaw that was
  // really reached.
  game.Move({90 / 0.35f, 0}, 0.5f, 1);

  EXPECT_NEAR(Yaw(), 90, 6);
  EXPECT_NEAR(Pitch(), 33, 0.01f) << "a level drag does not tilt";
  EXPECT_NEAR(Angle(WayInOneSecond(game), Euler(0, Yaw(), 0) * FORWARD), 0, 0.1f);
  EXPECT_NEAR(game.Local().GetNode().EulerAngles().y, Yaw(), 0.1f);
  EXPECT_NEAR(game.Rig().GetCamera().fieldOfView, game.Rig().MovedFoV, 0.5f);

  game.Release(1);
  EXPECT_NEAR(Length(WayInOneSecond(game)), game.Local().moveSpeed, 0.01f) << "the stick outlasts the other finger";
}

// Both drags are long enough to run into a limit: downward the pitch must stop at 43 or below,
// upward at 0 or above.
TEST(Steering, TheCameraTiltsOnlyWithinItsLimits) {
  Arena game;
  game.PressAt(RIGHT_THUMB);
  game.Move({0, -400}, 1);
  EXPECT_THAT(Pitch(), testing::AllOf(testing::Gt(40), testing::Le(43)));
  game.Release();

  game.PressAt({800, 200});
  game.Move({0, 500}, 1);
  EXPECT_THAT(Pitch(), testing::AllOf(testing::Ge(0), testing::Lt(3)));
  // The difference of angles is used because a yaw a hair below zero may read as almost 360.
  EXPECT_NEAR(DeltaAngle(Yaw(), 0), 0, 0.01f);
}

TEST(Steering, WithCameraEffectsOffNothingWidensOrShakes) {
  Arena game;
  // Three frames in, the rig must have left its place, and eight frames later, about 0.18 seconds
  // after the start, it must be back exactly. The first call, with effects on, proves that the
  // second would notice a shake.
  const auto isShaken = [&] {
    const Vec3 rest = game.Rig().GetNode().Position();
    game.Local().ShakeCamera(0.15f, 1, 45);
    game.RunFrames(3);
    const bool moved = !Same(game.Rig().GetNode().Position(), rest);
    game.RunFrames(8);
    EXPECT_TRUE(Same(game.Rig().GetNode().Position(), rest));
    return moved;
  };
  EXPECT_TRUE(isShaken());
  PlayerDataManager::Instance()->SetDisableCameraEffect(true);
  EXPECT_FALSE(isShaken());

  game.HoldKey(Key::W);
  EXPECT_GT(WayInOneSecond(game).z, 5);
  EXPECT_EQ(game.Rig().GetCamera().fieldOfView, game.Rig().NonEffectFoV);
}

TEST(Steering, AHunterReportsItsPositionLessOftenFarFromTheSurvivorAndNotAtAllAtRest) {
  OnlineMatch match;
  match.Play();
  Arena::AddBlock(Arena::CENTER - UP, {400, 2, 400});
  // Puts both units back before it counts, so one measurement does not start where the last run
  // ended. The first 0.6 seconds are left out, and only reports from the following second count.
  // At rest there are none, nearby 8 to 10, and at 250 units one or two.
  const auto reportsInASecond = [&](float distance) {
    match.Place(match.Match().myUnit, Arena::CENTER);
    match.Place(match.Match().humanUnit, Arena::CENTER + UP * distance);
    match.game.RunSeconds(0.6f);
    const int before = Count(match.peer.HeardOf("move"));
    match.game.RunSeconds(1);
    return Count(match.peer.HeardOf("move")) - before;
  };
  EXPECT_EQ(reportsInASecond(5), 0);
  match.game.HoldKey(Key::W);
  EXPECT_NEAR(reportsInASecond(5), 9, 1) << "each pause ends on a frame, and the report waits for the next step";
  EXPECT_THAT(reportsInASecond(250), testing::AnyOf(1, 2));
}

// The pause before squatting is bracketed: 0.4 seconds after the key is let go it must not have
// begun, and at 0.7 it must.
TEST(Steering, ASurvivorThatStandsStillSquats) {
  Arena game = Arena::AsSurvivor();
  const auto state = [&] { return game.Local().animationController->StateName(); };
  game.HoldKey(Key::D);
  game.RunSeconds(1);
  EXPECT_EQ(state(), "Run");
  game.HoldKey(Key::D, false);
  game.RunSeconds(0.4f);
  EXPECT_NE(state(), "Squat");
  game.RunSeconds(0.3f);
  EXPECT_EQ(state(), "Squat");
}

}  // namespace
}  // namespace qb

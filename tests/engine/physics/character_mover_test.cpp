/*
 * Walks a CharacterMover into walls, stairs, slopes, triangles and clutter and checks where its
 * node ends up. The fixture sets the mover on a floor first; a test then adds obstacles and calls
 * Run, which plays the controller's part: it makes one Move per time step and carries the fall
 * over between calls. Expected positions are worked out from obstacle sizes, the mover's radius
 * and SPEED, so they hold for both builds.
 */
#include "engine/physics/character_mover.h"

#include "engine/base/random.h"
#include "support/physics_props.h"
#include "support/world_test.h"

namespace qb {
namespace {

constexpr float SPEED = 20;

struct Build {
  const char* name;
  float radius;
  float height;
};

class Mover : public WorldTest, public testing::WithParamInterface<Build> {
 protected:
  Mover() {
    AddFloor();
    // Half the height up puts the node's origin at the feet: y = 0 means standing on the floor.
    mover.SetCenter({0, GetParam().height / 2, 0});
    mover.Move(-UP);
  }

  // Runs as a player would: level while on the ground, falling while not. Gives the steps spent in the air.
  int Run(Vec3 direction, float seconds) {
    int airborne = 0;
    for (int step = 0; step < RoundToInt(seconds / Time::STEP); ++step) {
      // A distance per step, not a speed: it grows by Time::STEP for each step in the air and
      // returns to 0 on the ground.
      fall = mover.IsGrounded() ? 0 : fall + Time::STEP;
      mover.Move(Normalized(direction) * SPEED * Time::STEP - UP * fall);
      airborne += !mover.IsGrounded();
    }
    return airborne;
  }

  // A ramp that leaves the floor at z = 5 and rises along z.
  static void AddRamp(float degrees) {
    const Quat tilt = Euler(-degrees, 0, 0);
    // The pivot is the top front edge, so the block's middle lies 0.5 below it and 25 beyond it,
    // and the surface starts at floor level.
    AddBlock(Vec3(0, 0, 5) + tilt * Vec3(0, -0.5f, 25), {40, 1, 50}).GetNode().SetRotation(tilt);
  }

  const float radius = GetParam().radius;
  Node& node = Node::Create("Runner");
  CharacterMover& mover = node.Add<CharacterMover>(radius, GetParam().height);
  float fall = 0;
};

TEST_P(Mover, GlidesAlongAWallOfThinPanelsAndReportsIt) {
  // Panels 4 wide and 4 apart meet edge to edge; the run of 28.3 along x crosses seven seams, none
  // of which may catch the mover.
  for (float x = -40; x <= 60; x += 4) AddBlock({x, 4, 5}, {4, 8, 0.05f});
  auto& log = node.Add<ContactLog>();
  EXPECT_EQ(Run({1, 0, 1}, 2), 0);
  EXPECT_NEAR(node.Position().z, 5 - radius, 0.1);
  EXPECT_NEAR(node.Position().x, 2 * SPEED / std::sqrt(2), 0.2);
  EXPECT_THAT(log.Take(), testing::Contains("hit Block"));
  mover.Move({0, 0, 500});
  EXPECT_LT(node.Position().z, 5);
}

TEST_P(Mover, RestsInASharpCornerAndLeavesItAtOnce) {
  for (float side : {-1.0f, 1.0f}) AddBlock({0, 4, 20}, {0.5f, 8, 60}).GetNode().SetRotation(Euler(0, side * 20, 0));
  Run(FORWARD + 0.1f * RIGHT, 2);
  const Vec3 corner = node.Position();
  // The middle planes of both walls are radius + 0.3 away: half their thickness, 0.25, and a gap
  // of 0.05. For radius 0.75 that is 1.05 / sin 20° = 3.07 short of their crossing at z = 20.
  EXPECT_NEAR(corner.z, 20 - (radius + 0.3f) / std::sin(Radians(20)), 0.1);
  Run(FORWARD, 0.5f);
  EXPECT_LT(Distance(node.Position(), corner), 0.01);
  Run(-FORWARD, 0.5f);
  EXPECT_NEAR(node.Position().z, corner.z - SPEED / 2, 0.05);
}

TEST_P(Mover, TakesStairsBothWaysButNoLedgeAboveItsStepOffset) {
  // Tops at 0.95, 1.9 and 2.85, fronts at z = 5, 8 and 11. The ledge on the last stair rises 1.2
  // at z = 25 and must stop the mover.
  for (float stair : {1.0f, 2.0f, 3.0f}) AddBlock({0, 0.95f * (stair - 0.5f), 22 + 3 * stair}, {20, 0.95f, 40});
  AddBlock({0, 3.45f, 30}, {20, 1.2f, 10});
  EXPECT_EQ(Run(FORWARD, 2), 0);
  EXPECT_NEAR(node.Position().y, 2.85, 0.1);
  EXPECT_NEAR(node.Position().z, 25 - radius, 0.2);
  Run(-FORWARD, 1.5f);
  EXPECT_NEAR(node.Position().y, 0, 0.1);

  mover.SetStepOffset(0.1f);
  Run(FORWARD, 1);
  EXPECT_LT(node.Position().z, 5);
}

TEST_P(Mover, KeepsSpeedAndFootingOnASlope) {
  AddRamp(35);
  EXPECT_EQ(Run(FORWARD, 1), 0);
  EXPECT_NEAR(node.Position().z, SPEED, 0.05);
  EXPECT_GT(node.Position().y, 10);
  EXPECT_EQ(Run(-FORWARD, 1), 0);
  EXPECT_LT(Length(node.Position()), 0.1);
}

TEST_P(Mover, SlidesOffASlopeThatIsTooSteep) {
  AddRamp(60);
  Run(FORWARD, 2);
  EXPECT_LT(node.Position().y, 0.1);
  // The ramp is 9 * tan 60° = 15.6 high at z = 14, so the mover lands on it and must slide down
  // without counting as grounded.
  node.SetPosition({0, 20, 14});
  EXPECT_GT(Run({}, 3), 10);
  EXPECT_TRUE(mover.IsGrounded());
  EXPECT_LT(node.Position().y, 0.1);
}

TEST_P(Mover, CrossesAHillOfTriangles) {
  Node::Create("Hill").Add<MeshCollider>(TriangleMesh{{{-10, 0, 5}, {10, 0, 5}, {10, 0, 25}, {-10, 0, 25}, {0, 5, 15}},
                                                      {0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 4, 0}});
  EXPECT_EQ(Run(FORWARD, 0.75f), 0);
  EXPECT_NEAR(node.Position().y, 5, 0.1);
  EXPECT_EQ(Run(FORWARD, 0.75f), 0);
  EXPECT_NEAR(node.Position().z, 30, 0.05);
}

TEST_P(Mover, IsPushedClearWhenItGrowsBesideAWall) {
  AddBlock({0, 4, 5}, {20, 8, 1});
  Run(FORWARD, 1);
  mover.SetRadius(radius * 2);
  Run({}, 0.1f);
  EXPECT_NEAR(node.Position().z, 4.5 - radius * 2, 0.1);
  EXPECT_TRUE(mover.IsGrounded());
}

TEST_P(Mover, NeverLeavesOrSticksInAClutteredPen) {
  for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
    // 62 wide at a distance of 30, the walls overlap at the corners and leave no gap.
    AddBlock(Euler(0, yaw, 0) * Vec3(0, 15, 30), {62, 30, 0.2f}).GetNode().SetRotation(Euler(0, yaw, 0));
  }
  for (int i = 0; i < 30; ++i) {
    const Vec3 place = Euler(0, Random::Range(0.0f, 360.0f), 0) * FORWARD * Random::Range(8.0f, 30.0f);
    const Quat tilt = Euler(Random::Range(0.0f, 70.0f), Random::Range(0.0f, 360.0f), 0);
    AddBlock(place, {4, Random::Range(0.5f, 5.0f), 4}).GetNode().SetRotation(tilt);
  }
  for (int round = 0; round < 100; ++round) {
    const Vec3 start = node.Position();
    const Quat heading = Euler(0, Random::Range(0.0f, 360.0f), 0);
    float farthest = 0;
    for (Vec3 direction : {FORWARD, RIGHT, -FORWARD, -RIGHT}) {
      Run(heading * direction, Random::Range(0.2f, 1.0f));
      farthest = std::max(farthest, Distance(node.Position(), start));
      ASSERT_LT(std::max(std::abs(node.Position().x), std::abs(node.Position().z)), 30 - radius);
      ASSERT_GT(node.Position().y, 0);
    }
    ASSERT_GT(farthest, 1) << "stuck in round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(Physics, Mover, testing::Values(Build{"Slim", 0.75f, 3}, Build{"Stout", 1.7f, 5}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qb

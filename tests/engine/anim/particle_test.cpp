/*
 * Runs particle emitters described by small JSON styles and counts or locates what they have in
 * the air. Emitter builds a style from text and attaches it to a node; the tests then play it,
 * advance the world's clock and read the particles or paint them into a draw list. Playing or
 * querying an emitter also takes in those on its child nodes.
 */
#include "engine/anim/particle_emitter.h"
#include "engine/base/json.h"
#include "engine/base/random.h"
#include "support/world_test.h"

namespace qb {
namespace {

class Particles : public WorldTest {
 protected:
  ParticleEmitter& Emitter(Node& host, std::string_view json) {
    return host.Add<ParticleEmitter>(std::make_shared<ParticleStyle>(ParticleStyle::Read(ParseJsonOrThrow(json))));
  }

  Node& node = Node::Create("Effect");
};

TEST_F(Particles, AnEffectLivesUntilItsLastEmitterIsSpent) {
  auto& flash = Emitter(node, R"({"burst": 1, "life": 0.2})");
  // The smoke is born at 0.5 seconds, so after one second it is 0.5 old and stands at 4 * 0.5 - 2
  // * 0.5² / 2 = 1.75. It is spent at 1.5 seconds, and only then is the flash above it no longer
  // alive.
  auto& smoke = Emitter(node.AddChild("Smoke"), R"({"burst": 5, "delay": 0.5, "life": 1, "rise": 4, "gravity": 2})");
  EXPECT_FALSE(flash.IsAlive());
  flash.Play();
  RunSeconds(0.4f);
  EXPECT_FALSE(flash.IsPlaying());
  EXPECT_TRUE(smoke.Particles().empty());
  RunSeconds(0.6f);
  ASSERT_EQ(smoke.Particles().size(), 5u);
  EXPECT_NEAR(smoke.Particles()[0].position.y, 1.75f, 1e-3f);
  EXPECT_TRUE(flash.IsAlive());
  RunSeconds(0.6f);
  EXPECT_FALSE(flash.IsAlive());
}

TEST_F(Particles, ALoopRunsAtItsSpeedUntilStoppedAndIsClearedByHiding) {
  auto& stream = Emitter(node, R"({"loop": true, "rate": 10, "life": 1})");
  stream.Play();
  RunSeconds(5.05f);
  // Playing again must not restart the stream: ten a second, each living one second, keep ten in
  // the air.
  stream.Play();
  EXPECT_EQ(stream.Particles().size(), 10u);

  // At double speed a quarter of a second ages the particles by half a second. With no births
  // after Stop, five of the ten are left.
  stream.SetSimulationSpeed(2);
  stream.Stop();
  EXPECT_FALSE(stream.IsPlaying());
  RunSeconds(0.25f);
  EXPECT_EQ(stream.Particles().size(), 5u);
  node.SetActive(false);
  node.SetActive(true);
  EXPECT_FALSE(stream.IsAlive());
}

TEST_F(Particles, StoppedAsSoonAsTheyArePlayedAreNeverSeen) {
  auto& circle = Emitter(node, R"({"loop": true, "burst": 1})");
  circle.Play();
  circle.Stop();
  EXPECT_TRUE(circle.Particles().empty());
}

TEST_F(Particles, OfADustTrailStayBehindAndComeOnlyOnTheMove) {
  auto& dust = Emitter(node, R"({"loop": true, "rate": 10, "size": 0.01, "trail": true, "onlyMoving": true})");
  dust.Play();
  DrawList picture;
  const auto walk = [&](float unitsPerSecond, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      // The node moves before the frame runs, so that the emitter sees the movement in that frame.
      node.SetPosition(node.Position() + RIGHT * (unitsPerSecond * Time::STEP));
      RunFrames();
      picture.Clear();
      dust.Paint(picture, View());
    }
  };
  walk(6, 93);
  ASSERT_FALSE(picture.Vertices().empty());
  // The first vertex belongs to the oldest particle still alive. It stays where it was born, 6 *
  // 0.6 = 3.6, instead of following the node.
  EXPECT_NEAR(picture.Vertices().front().position.x, 3.6f, 0.05f);  // born 0.6 s into the walk
  walk(0, 90);
  EXPECT_TRUE(picture.Vertices().empty());
}

TEST_F(Particles, LeaveTheGamesRandomSourceAlone) {
  Random::Seed(7);
  auto& sparks = Emitter(node, R"({"burst": 20, "speed": [1, 9], "color": ["red", "blue"]})");
  sparks.Play();
  RunSeconds(0.5f);
  EXPECT_NE(sparks.Particles()[0].position, sparks.Particles()[1].position);
  // The next shared value must still be the first one of seed 7, although the sparks drew random
  // speeds of their own.
  EXPECT_EQ(Random::Value(), RandomStream(7).Value());
}

TEST_F(Particles, AMisspeltKeyIsAnError) { EXPECT_THROW(Emitter(node, R"({"brust": 3})"), std::runtime_error); }

}  // namespace
}  // namespace qb

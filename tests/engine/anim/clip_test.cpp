/*
 * Plays clips and timelines on a small node tree and checks the poses, cues and callbacks that
 * come out. Time moves only when RunSeconds advances it, so each test sets up its targets, starts
 * playback, runs for a while and then reads the nodes. Lamp takes driven values through a field
 * and through a setter, while Recorder logs when a timeline takes hold of it, lets it go and sets
 * its time.
 */
#include "engine/anim/clip_player.h"
#include "engine/anim/timeline.h"
#include "engine/world/scenes.h"
#include "support/world_test.h"

namespace qb {
namespace {

class Clips : public WorldTest {
 protected:
  Node& node = Node::Create("Subject");
};
using Timelines = Clips;

struct Lamp : Component {
  void SetHue(float value) { hue = value; }
  float brightness = 0;
  float hue = 0;
};

struct Recorder : TimeControl {
  void OnControlStart() override { calls += "start "; }
  void OnControlStop() override { calls += "stop "; }
  void SetTime(float seconds) override { time = seconds; }
  std::string calls;
  float time = -1;
};

TEST_F(Clips, PoseNodesAgainstTheirRestAndDriveProperties) {
  Node& hand = node.AddChild("Arm").AddChild("Hand");
  hand.SetLocalPosition({1, 0, 0});
  hand.SetLocalScale(2);
  const Lamp& lamp = hand.Add<Lamp>();
  const Curve ramp{{0, 0}, {1, 4, Ease::Linear}};
  // "Hand" and "Arm/Hand" reach the same node, and "Tail" matches none, which must not disturb the
  // other tracks. Moves add to the rest position and scales multiply the rest scale: halfway up
  // the ramp, (1, 0, 0) becomes (1, 2, 0), and 2 times 2 gives 4.
  auto& player = node.Add<ClipPlayer>(Clip()
                                          .Move("Hand", {{0, {0, 0, 0}}, {1, {0, 4, 0}, Ease::Linear}})
                                          .Scale("Arm/Hand", ramp)
                                          .Scale("Tail", ramp)
                                          .Drive("Hand", &Lamp::brightness, ramp)
                                          .Drive("Hand", &Lamp::SetHue, ramp));
  player.Play();
  RunSeconds(0.5f);
  player.Play();  // goes on undisturbed
  EXPECT_LT(Distance(hand.LocalPosition(), Vec3(1, 2, 0)), 1e-3f);
  EXPECT_NEAR(hand.LocalScale().x, 4, 1e-3f);
  EXPECT_NEAR(lamp.brightness, 2, 1e-3f);
  EXPECT_NEAR(lamp.hue, 2, 1e-3f);

  // At one second the clip ends by itself and leaves its last pose standing. Only Stop brings back
  // the rest pose.
  RunSeconds(0.5f);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(hand.LocalPosition(), Vec3(1, 4, 0));
  player.Stop();
  EXPECT_EQ(hand.LocalPosition(), Vec3(1, 0, 0));
  EXPECT_EQ(hand.LocalScale(), Vec3(2));
}

TEST_F(Clips, RaiseEachCueOnceALap) {
  // "Step" falls due at 0, 0.99, 1, 1.99 and 2 seconds, which gives 1, 2, 1, 2, 1 within 2.5
  // seconds. The 9 never arrives because the listener asks for another name.
  const Clip clip = Clip(1).Raise(0, "Step", 1).Raise(0.5f, "Other", 9).Raise(0.99f, "Step", 2).Loop();
  std::vector<int> heard;
  node.Add<ClipPlayer>(clip, ClipPlayer::Start::WhenShown).OnCue(node, "Step", [&](int n) { heard.push_back(n); });
  RunSeconds(2.5f);
  EXPECT_EQ(heard, (std::vector{1, 2, 1, 2, 1}));
}

TEST_F(Clips, ThatAreCosmeticArePosedOnlyForAPicture) {
  auto& player = node.Add<ClipPlayer>(Clip().Scale("", {{0, 1}, {0.5f, 3}}));
  player.isCosmetic = true;
  player.Play();
  RunSeconds(1);
  EXPECT_EQ(node.LocalScale(), Vec3(1));
  Animations::PoseForDrawing();
  EXPECT_EQ(node.LocalScale(), Vec3(3));
}

TEST_F(Timelines, DriveTheirControlsAndStopOnceForEachPlay) {
  Node& prize = node.AddChild("Prize");
  auto& recorder = prize.Add<Recorder>();
  int stops = 0, gongs = 0;
  // The control spans 1 to 1.5 seconds and counts from its own start, so at 1.2 seconds the
  // recorder reads 0.2.
  auto& timeline = node.Add<Timeline>(Clip(2).Show("Prize", 1).Call(1.5f, [&] { ++gongs; }));
  timeline.Control(recorder, 1, 1.5f).onStopped.Add([&](Timeline&) {
    ++stops;
    // Hiding the node from within the callback, like the later Stop, must not report a second
    // stop.
    node.SetActive(false);
  });

  timeline.Play();
  RunSeconds(0.9f);
  EXPECT_FALSE(prize.IsActive());
  EXPECT_EQ(recorder.calls, "");
  RunSeconds(0.3f);
  EXPECT_NEAR(recorder.time, 0.2f, 1e-3f);
  RunSeconds(2);
  timeline.Stop();
  EXPECT_EQ(recorder.calls, "start stop ");
  EXPECT_EQ(stops, 1);

  // Skipped at once, it still ends as it would have, but in silence.
  node.SetActive(true);
  timeline.Play();
  timeline.Stop();
  // The prize appears although its second was never reached, and the recorder still gets a start
  // paired with a stop. Only the call at 1.5 seconds is left out, so gongs stays at 1.
  EXPECT_TRUE(prize.IsActive());
  EXPECT_EQ(recorder.calls, "start stop start stop ");
  EXPECT_EQ(stops, 2);
  EXPECT_EQ(gongs, 1);
}

TEST_F(Timelines, StaySilentWhenTheirSceneCloses) {
  auto& timeline = node.Add<Timeline>(Clip(2));
  timeline.onStopped.Add([](Timeline&) { FAIL(); });
  timeline.Play();
  const Ref<Node> watched = node;
  Scenes::Register("Next", [](Node&) {});
  Scenes::Load("Next");
  // Longer than the two-second clip, so a timeline that outlived its scene would reach its end and
  // fail the test.
  RunSeconds(3);
  EXPECT_FALSE(watched);
}

}  // namespace
}  // namespace qb

/*
 * Runs small state machines on a node and checks their effect over simulated time. Each test first
 * fills the shared machine, then adds an animator that plays it, sets parameters and lets the
 * world run. Results are read from the node's position, the name of the state, or a diary that the
 * states write as they are entered and left.
 */
#include "engine/anim/animator.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/world_test.h"

namespace qb {
namespace {

// The callbacks are const but write through a reference, so the text must outlive the machine's
// use of it. Entries are appended, which makes their order part of what is checked.
struct Diary : StateBehaviour {
  Diary(std::string& text, std::string name) : text(text), name(std::move(name)) {}
  void OnStateEnter(Animator&) const override { text += "+" + name; }
  void OnStateExit(Animator&) const override { text += "-" + name; }
  std::string& text;
  std::string name;
};

struct SwitchOffOnExit : StateBehaviour {
  void OnStateExit(Animator& animator) const override { animator.SetEnabled(false); }
};

// A single key at time 0 holds the height for the whole clip. The empty path means the animator's
// own node.
Clip HeldAt(float height, float seconds = 1) { return Clip(seconds).Move("", {{0, {0, height, 0}}}); }

class Animators : public WorldTest {
 protected:
  Node& node = Node::Create("Subject");
  std::shared_ptr<StateMachine> machine = std::make_shared<StateMachine>();
  std::string diary;
};

TEST_F(Animators, AnnounceExitsAlsoWhenInterruptedOrHidden) {
  machine->Add("Idle").To("Build", {Fired("build")});
  machine->Add("Build", Clip(1)).With<Diary>(diary, "build").AtEnd("Idle");
  machine->Add("Stun").With<Diary>(diary, "stun").To("Idle", {Unless("isStun")});
  machine->Add("Jump", Clip(0.5f)).Uninterruptible().With<Diary>(diary, "jump").AtEnd("Idle");
  machine->FromAny("Jump", {Fired("jump")}).FromAny("Stun", {If("isStun")});
  auto& animator = node.Add<Animator>(machine);

  animator.SetTrigger("build");
  // Setting a parameter that no transition uses must do no harm.
  animator.SetBool("noSuchThing", true);
  RunSeconds(3);
  EXPECT_EQ(std::exchange(diary, ""), "+build-build");

  animator.SetTrigger("build");
  RunSeconds(0.2f);
  animator.SetBool("isStun", true);
  RunSeconds(0.2f);
  // Build was cut short after 0.2 s of its 1 s, and still has to report its exit before the stun
  // begins.
  EXPECT_EQ(std::exchange(diary, ""), "+build-build+stun");

  animator.SetTrigger("jump");
  RunSeconds(0.4f);
  // The stun is still set, but the jump lasts 0.5 s and cannot be interrupted, so it is still
  // running after 0.4 s.
  EXPECT_EQ(std::exchange(diary, ""), "-stun+jump");
  RunSeconds(0.2f);
  node.SetActive(false);
  node.SetActive(true);
  RunSeconds(0.2f);
  // The jump ends and the stun, still set, takes over. Hiding the node then ends the stun, which
  // does not return afterwards, so the parameter was reset as well.
  EXPECT_EQ(diary, "-jump+stun-stun");
  EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(Animators, ObeyTheirSpeedAndMayBeDisabledByACallback) {
  machine->Parameter("pace", 2);
  // The clip's 2 s are played at pace 2 times speed 2, so they take 0.5 s. The checks below lie at
  // that moment and just after it.
  machine->Add("Recover", Clip(2)).SpeedFrom("pace").With<SwitchOffOnExit>().AtEnd("Ready");
  machine->Add("Ready").To("Recover", {});
  auto& animator = node.Add<Animator>(machine);
  animator.speed = 2;
  RunSeconds(0.5f);
  EXPECT_TRUE(animator.IsEnabled());
  RunSeconds(0.05f);
  EXPECT_FALSE(animator.IsEnabled());
  // The change of state is completed although the exit callback disabled the animator on the way.
  // Ready would otherwise lead straight back to Recover.
  EXPECT_EQ(animator.StateName(), "Ready");
}

TEST_F(Animators, CrossFadeWithoutAJumpEvenWhenAFadeIsCutShort) {
  machine->Add("Low", HeldAt(0)).To("High", {Equals("level", 1)}, 1);
  machine->Add("High", HeldAt(10)).To("Rest", {Equals("level", 2)}, 1);
  machine->Add("Rest");
  auto& animator = node.Add<Animator>(machine);
  animator.SetInt("level", 1);
  RunSeconds(0.5f);
  EXPECT_NEAR(node.LocalPosition().y, 5, 0.01f);
  animator.SetInt("level", 2);
  RunSeconds(0.5f);
  // The second fade starts from the height of 5 that the first had reached, not from 10. Rest
  // moves nothing and so leads back to 0, and halfway there is 2.5.
  EXPECT_NEAR(node.LocalPosition().y, 2.5f, 0.01f);
  RunSeconds(0.6f);
  EXPECT_EQ(node.LocalPosition().y, 0);
}

TEST_F(Animators, HoldAScrubbedPoseAtSpeedZero) {
  machine->Add("scroll", Clip().Move("", {{0, {0, 0, 0}}, {2, {100, 0, 0}, Ease::Linear}}));
  auto& animator = node.Add<Animator>(machine);
  animator.speed = 0;
  for (const float share : {1.0f, 0.25f}) {
    animator.Play("scroll", share);
    // Checked before any frame has run, so Play itself must apply the pose. The share is a part of
    // the clip's length: 0.25 of 2 s is 0.5 s, which gives 25.
    EXPECT_EQ(node.LocalPosition().x, 100 * share);
    RunSeconds(1);
    EXPECT_EQ(node.LocalPosition().x, 100 * share);
  }
}

TEST_F(Animators, LeaveTheirPoseBehindWhenDisabledEvenIfNobodyLooked) {
  machine->Add("Crouch", HeldAt(-1));
  node.SetActive(false);
  auto& animator = node.Add<Animator>(machine);
  // Set while the node is inactive, so the animator never runs without it. With no camera in the
  // test the pose is not applied, until disabling the animator writes it at once.
  animator.isCosmetic = true;
  node.SetActive(true);
  RunSeconds(0.5f);
  EXPECT_EQ(node.LocalPosition().y, 0);
  animator.SetEnabled(false);
  EXPECT_EQ(node.LocalPosition().y, -1);
}

TEST_F(Animators, CarryADynamicBodyItsWholeWayAtEitherFrameRateUnlessAWallStopsIt) {
  // The path is one unit forward, multiplied by the "distance" parameter, so 12 carries the body
  // 12 units.
  machine->Add("Lunge", Clip().Travel({{0, Vec3(0)}, {1, FORWARD}})).TravelFrom("distance").AtEnd("Rest");
  machine->Add("Rest");
  Node::Create("Ground").Add<BoxCollider>(Vec3(100, 2, 100)).SetCenter({0, -1, 0});
  // Stands only in the lane at z = 20, with its near face at x = 6. A sphere of radius 1 therefore
  // stops with its centre at x = 5.
  Node::Create("Wall").Add<BoxCollider>(Vec3(1, 10, 4)).SetCenter({6.5f, 5, 20});

  struct Case {
    float lane;
    int framesPerSecond;
    float reach;
  };
  for (const auto& [lane, framesPerSecond, reach] : {Case{0, 60, 12}, {10, 30, 12}, {20, 60, 5}}) {
    Node& runner = Node::Create("Runner");
    // The quarter turn makes forward point along x, so the lanes run side by side.
    runner.SetPose({0, 0, lane}, Euler(0, 90, 0));
    runner.Add<SphereCollider>(1).SetCenter(UP);
    auto& animator = runner.Add<Animator>(machine);
    animator.rootBody = runner.Add<RigidBody>().KeepUpright().SetKinematic(false);
    animator.SetInt("distance", 12);
    // Two seconds at either rate: 120 frames of 1/60 s or 60 of 1/30 s.
    for (int frame = 0; frame < 2 * framesPerSecond; ++frame) world.RunFrame(1.0f / framesPerSecond);
    EXPECT_LT(Distance(runner.Position(), Vec3(reach, 0, lane)), 0.1f) << "in lane " << lane;
  }
}

}  // namespace
}  // namespace qb

/*
 * Checks which contact notices listeners get and what line and sphere queries find. The
 * table-driven part builds a fresh Scene in which a ball touches a trigger box, lets one frame
 * report the enter, changes one thing and compares the notices of the next frame. The remaining
 * tests place blocks at distances chosen so that a hit or a miss is decided by a small margin.
 */
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "support/physics_props.h"
#include "support/world_test.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// A listening ball of a kinematic body, at rest in a trigger box.
struct Scene {
  Scene() {
    carrier.Add<RigidBody>();
    box.SetTrigger(true);
  }

  Node& carrier = Node::Create("Carrier");
  Node& ballNode = carrier.AddChild("Ball");
  SphereCollider& ball = ballNode.Add<SphereCollider>(1.0f);
  ContactLog& log = ballNode.Add<ContactLog>();
  // The box spans x from 0.5 to 2.5 and the ball reaches x = 1, so they overlap by 0.5 from the
  // start.
  BoxCollider& box = AddBlock({1.5f, 0, 0}, Vec3(2));
};

struct ContactCase {
  const char* name;
  void (*act)(Scene&);
  std::vector<std::string> expected;
};

// Moving apart, shrinking or parting the layers gives an exit, but disabling, hiding, destroying
// or quieting the box ends the contact without a notice. Growing the ball or switching it off and
// on starts the contact anew: an enter with no exit before it.
const ContactCase CONTACT_CASES[] = {
    {"Resting", [](Scene&) {}, {"trigger stay Block"}},
    {"MovingInside",
     [](Scene& s) {
       s.carrier.SetPosition({1, 0, 0});
     },
     {"trigger stay Block"}},
    {"Teleported",
     [](Scene& s) {
       s.carrier.SetPosition({50, 0, 0});
     },
     {"trigger exit Block"}},
    {"OtherTeleported",
     [](Scene& s) {
       s.box.GetNode().SetPosition({50, 0, 0});
     },
     {"trigger exit Block"}},
    {"PastTheCorner",
     [](Scene& s) {
       // The nearest corner, (0.5, 1), is 0.8 away on both axes, which makes 1.13 and exceeds the
       // radius of 1, although the bounding boxes still overlap.
       s.carrier.SetPosition({-0.3f, 1.8f, 0});
     },
     {"trigger exit Block"}},
    {"Grown", [](Scene& s) { s.ball.SetRadius(2); }, {"trigger enter Block"}},
    {"ScaledAway", [](Scene& s) { s.carrier.SetLocalScale(0.4f); }, {"trigger exit Block"}},
    {"BothTriggers", [](Scene& s) { s.ball.SetTrigger(true); }, {"trigger stay Block"}},
    {"BothSolid", [](Scene& s) { s.box.SetTrigger(false); }, {"trigger exit Block", "collision enter Block"}},
    {"Disabled", [](Scene& s) { s.box.SetEnabled(false); }, {}},
    {"Reenabled",
     [](Scene& s) {
       s.ball.SetEnabled(false);
       s.ball.SetEnabled(true);
     },
     {"trigger enter Block"}},
    {"Hidden", [](Scene& s) { s.box.GetNode().SetActive(false); }, {}},
    {"Destroyed", [](Scene& s) { s.box.GetNode().Destroy(); }, {}},
    {"Quiet", [](Scene& s) { s.box.SetQuiet(true); }, {}},
    {"LayersPart",
     [](Scene& s) {
       LayerMatrix matrix;
       matrix.Allow(MaskOf({0}), MaskOf({0}));
       Physics::SetLayerMatrix(matrix);
       s.box.GetNode().SetLayer(18);
     },
     {"trigger exit Block"}},
    {"OwnBody", [](Scene& s) { s.carrier.Add<SphereCollider>(0.2f); }, {"trigger stay Block"}},
};

class ContactRules : public WorldTest, public testing::WithParamInterface<ContactCase> {};

TEST_P(ContactRules, GiveTheseNoticesOnTheNextStep) {
  Scene scene;
  auto& carrierLog = scene.carrier.Add<ContactLog>();
  RunFrames();
  ASSERT_THAT(scene.log.Take(), ElementsAre("trigger enter Block"));
  GetParam().act(scene);
  RunFrames();
  EXPECT_THAT(scene.log.Take(), ElementsAreArray(GetParam().expected));
  // Notices go to the node of the collider, not to the body that carries it.
  EXPECT_THAT(carrierLog.Take(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Physics, ContactRules, testing::ValuesIn(CONTACT_CASES),
                         [](const auto& info) { return info.param.name; });

using PhysicsTest = WorldTest;

TEST_F(PhysicsTest, AnItemHiddenByOneTakerNeverReachesTheNext) {
  struct Taker : Component, ContactListener {
    void OnTriggerEnter(Collider& item) override {
      ++taken;
      item.GetNode().SetActive(false);
      // A throwing listener must not stop the step; the failure is collected and counted at the
      // end of the test.
      throw std::runtime_error("butterfingers");
    }
    int taken = 0;
  };
  AddBlock({}, Vec3(2)).SetTrigger(true);
  auto& first = AddBlock({-1, 0, 0}, Vec3(1)).GetNode().Add<Taker>();
  auto& second = AddBlock({1, 0, 0}, Vec3(1)).GetNode().Add<Taker>();
  RunFrames(2);
  EXPECT_EQ(first.taken, 1);
  EXPECT_EQ(second.taken, 0);
  EXPECT_EQ(failures.Take().size(), 1u);
}

TEST_F(PhysicsTest, LinesGiveTheNearestHitAndSkipWhatTheyStartIn) {
  AddBlock({}, Vec3(2));
  BoxCollider& wall = AddBlock({0, 0, 20}, {200, 10, 2});
  wall.GetNode().SetLayer(9);
  Node& post = Node::Create("Post");
  post.SetPosition({0, 0, 10});
  // The scale doubles the capsule's radius to 2, which puts its near side at z = 8.
  post.SetLocalScale(2);
  Collider& trigger = post.Add<CapsuleCollider>(1.0f, 6.0f).SetTrigger(true);

  const auto hit = Physics::Linecast({}, {0, 0, 50});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &trigger);
  EXPECT_NEAR(hit->distance, 8, 1e-3);
  EXPECT_NEAR(hit->normal.z, -1, 1e-3);
  // The direction has length 3, yet the range is still 50 units. The mask passes over the post, so
  // the wall's face at z = 19 is hit.
  EXPECT_NEAR(Physics::Raycast({}, {0, 0, 3}, 50, MaskOf({9})).value().point.z, 19, 1e-3);
  EXPECT_FALSE(Physics::Raycast({}, FORWARD, 7.9f));

  post.SetPosition({2.1f, 0, 10});  // seen at once, without a step
  EXPECT_EQ(Physics::Linecast({}, {0, 0, 50}).value().collider, &wall);
}

TEST_F(PhysicsTest, ASphereFindsQuietTriggersThatLinesDoNot) {
  Collider& far = AddBlock({5.9f, 0, 0}, Vec3(2));
  Collider& bone = AddBlock({40, 0, 0}, Vec3(1)).SetTrigger(true).SetQuiet(true);
  AddBlock({5, 5, 0}, Vec3(2));  // its bounds reach the sphere's, but it does not
  AddBlock({1, 0, 0}, Vec3(1)).GetNode().SetLayer(3);
  RunFrames();
  bone.GetNode().SetPosition({0, 0, 3});
  // The order counts: the bone comes before the far block, which was made first. The block on
  // layer 3 is left out by the mask.
  EXPECT_THAT(Physics::OverlapSphere({}, 5, MaskOf({0})), ElementsAre(&bone, &far));
  EXPECT_FALSE(Physics::Linecast({}, {0, 0, 10}));
}

}  // namespace
}  // namespace qb

/*
 * Runs rigid bodies through explosions, rest, very high speed and joints, and checks the outcome
 * against worked numbers or wide limits. Bodies start kinematic, so a test must call
 * SetKinematic(false), directly or through Blast, before forces move them. Blast also turns the
 * ragdoll's quiet triggers into solid colliders, which is what lets a posed figure fall as a body.
 */
#include "engine/base/random.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "support/physics_props.h"
#include "support/world_test.h"

namespace qb {
namespace {

using Bodies = WorldTest;

RigidBody& AddCrate(Vec3 position, float mass = 1) {
  return AddBlock(position, Vec3(2)).GetNode().Add<RigidBody>(mass);
}

// A figure of six bones, each 1 from the one it hangs on, built small and scaled up as a model is.
std::vector<RigidBody*> AddRagdoll() {
  Node& model = Node::Create("Model");
  std::vector<RigidBody*> bones;
  const auto addBone = [&](RigidBody* parent, Vec3 offset) {
    Node& node = (parent ? parent->GetNode() : model).AddChild("Bone");
    // Divided by 8 here and scaled by 8 at the end, a bone hangs exactly 1 from its parent in the
    // world.
    node.SetLocalPosition(offset / 8.0f);
    node.Add<CapsuleCollider>(0.04f, 0.12f).SetCenter(offset / 20.0f).SetTrigger(true).SetQuiet(true);
    // The joint is added before its own node has a body, so it has to cope with that body arriving
    // on the next line.
    if (parent) node.Add<Joint>(*parent, Joint::Limits{.axis = offset});
    return bones.emplace_back(&node.Add<RigidBody>(2.5f));
  };
  RigidBody* spine = addBone(nullptr, UP * 3.0f);
  for (Vec3 limb : {UP, RIGHT, -RIGHT}) addBone(spine, limb);
  addBone(addBone(spine, -UP), -UP);
  model.SetLocalScale(8);
  return bones;
}

void Blast(Vec3 center) {
  for (const auto& collider : Physics::OverlapSphere(center, 13)) {
    if (const auto body = collider->AttachedBody()) {
      collider->SetTrigger(false);
      body->SetKinematic(false).AddExplosionForce(8000, center, 500, 0.5f);
    }
  }
}

TEST_F(Bodies, AnExplosionIsOneStepOfAFadingForceAndSparesKinematicBodies) {
  RigidBody& near = AddCrate({10, 0, 0}, 2).SetKinematic(false);
  RigidBody& beyond = AddCrate({0, 0, 41}).SetKinematic(false);
  RigidBody& fixed = AddCrate({-10, 0, 0});
  for (RigidBody* body : {&near, &beyond, &fixed}) body->AddExplosionForce(1200, {}, 40, 0);
  RunFrames(10);
  // The force fades to 1 - 10 / 40 = 0.75 at the crate's centre. Acting for one step of 1/60 s on
  // mass 2 it gives 900 / 60 / 2 = 7.5, and nine more frames must add nothing.
  EXPECT_NEAR(near.Velocity().x, 1200 * 0.75 / 60 / 2, 1e-3);
  EXPECT_EQ(Flat(beyond.Velocity()), Vec3(0));
  EXPECT_EQ(fixed.GetNode().Position(), Vec3(-10, 0, 0));
}

TEST_F(Bodies, ACrateSleepsOnTheFloorUntilTheirLayersPart) {
  LayerMatrix matrix;
  matrix.Allow(MaskOf({0}), MaskOf({0}));
  Physics::SetLayerMatrix(matrix);
  BoxCollider& floor = AddFloor();
  RigidBody& crate = AddCrate({0, 6, 0}).SetKinematic(false);
  auto& log = crate.GetNode().Add<ContactLog>();
  RunSeconds(4);
  EXPECT_NEAR(crate.GetNode().Position().y, 1, 0.05);
  // Exactly zero, not merely small: the crate is asleep. The move and the layer change below must
  // both wake it.
  EXPECT_EQ(crate.Velocity(), Vec3(0));
  EXPECT_EQ(log.Take().at(0), "collision enter Floor");

  crate.GetNode().SetPosition({30, 3, 0});
  RunSeconds(4);
  EXPECT_LT(Distance(crate.GetNode().Position(), Vec3(30, 1, 0)), 0.1);

  floor.GetNode().SetLayer(1);
  RunSeconds(1);
  EXPECT_LT(crate.GetNode().Position().y, -5);
}

TEST_F(Bodies, TheFastestBodyDoesNotSkipAThinWall) {
  AddBlock({0, 0, 21}, {100, 100, 0.1f});
  Node& ball = Node::Create("Ball");
  ball.Add<SphereCollider>(0.3f);
  ball.Add<RigidBody>().SetKinematic(false).AddImpulse(FORWARD * 1e6f);
  RunSeconds(0.5f);
  // The wall's face is at 20.95, so a ball of radius 0.3 resting against it has its centre at
  // 20.65.
  EXPECT_NEAR(ball.Position().z, 20, 1);
}

TEST_F(Bodies, ARagdollFliesInOnePieceAndComesToRest) {
  AddFloor(1000);
  const auto bones = AddRagdoll();
  RunFrames(5);
  Blast({0, 1, -3});
  float highest = 0;
  for (int step = 0; step < 15 * 60; ++step) {
    RunFrames();
    highest = std::max(highest, bones[0]->GetNode().Position().y);
    // Starts at 1 because the spine's local position is measured from the model, not from another
    // bone.
    for (size_t i = 1; i < bones.size(); ++i)
      ASSERT_NEAR(Length(bones[i]->GetNode().LocalPosition()) * 8, 1, 0.8) << step;
  }
  EXPECT_NEAR(Length(bones.back()->GetNode().LocalPosition()) * 8, 1, 0.05);
  EXPECT_GT(highest, 15);
  EXPECT_GT(bones[0]->GetNode().Position().z, 100);
  EXPECT_NEAR(bones[0]->GetNode().Position().y, 0.5, 0.5);
  EXPECT_LT(Length(bones[0]->Velocity()), 0.2);

  // Takes the bones away while their joints still link them; the next frames must run without
  // them.
  bones[0]->GetNode().Parent()->Destroy();
  RunFrames(2);
}

TEST(Physics, OneSeedGivesTheSamePositionsTwice) {
  const auto play = [] {
    // Both plays need a fresh world and the same seed, since the positions are compared for exact
    // equality.
    World world;
    Random::Seed(7);
    AddFloor(1000);
    auto bodies = AddRagdoll();
    for (int i = 0; i < 20; ++i) {
      bodies.push_back(
          &AddCrate({Random::Range(-6.0f, 6.0f), Random::Range(1.0f, 9.0f), Random::Range(2.0f, 8.0f)}, 20));
    }
    Blast({0, 1, -3});
    for (int step = 0; step < 300; ++step) world.RunFrame(Time::STEP);
    std::vector<Vec3> positions;
    for (const RigidBody* body : bodies) positions.push_back(body->GetNode().Position());
    return positions;
  };
  EXPECT_EQ(play(), play());
}

}  // namespace
}  // namespace qb

/*
 * Unit models are tested without a match: each is spawned into a bare world, its animator flags
 * are set, and the resulting states, layers, events and positions are read after some steps. The
 * fixtures build on one another, with UnitModelTest giving models and blocks, LungeTest a body
 * driven by the attack animation, and RagdollTest a survivor that is caught and blasted. The lunge
 * and ragdoll tests depend on physics, so they lay the ground before any unit moves.
 */
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/model/model.h"
#include "engine/world/resources.h"
#include "game/core/data/game_datas.h"
#include "game/unit/view/animation_shake.h"
#include "game/unit/view/moxtar_animation_controller.h"
#include "game/unit/view/ragdoll.h"
#include "game/unit/view/unit_common_controller.h"
#include "scenes/unit/unit_animators.h"
#include "scenes/unit/unit_models.h"
#include "support/world_test.h"

namespace qb {
namespace {

using testing::ElementsAre;

class UnitModelTest : public WorldTest {
 protected:
  // Must come before the first Spawn, which looks its template up by path, and before any contact
  // that the layers decide.
  UnitModelTest() {
    InstallLayerMatrix();
    RegisterUnitModels();
  }

  Node& Spawn(const std::string& path, float scale) {
    Node& model = Node::Instantiate(Resources::LoadTemplate(path));
    model.SetLocalScale(scale);
    return model;
  }

  void AddBlock(Vec3 center, Vec3 size) {
    Node& block = Node::Create("Block");
    block.SetLayer(layer::STAGE);
    block.SetPosition(center);
    block.Add<BoxCollider>(size);
  }

  // The block is 10 thick and centred at -5, so its upper face lies at 0, where the units stand.
  void AddGround() { AddBlock({0, -5, 0}, {900, 10, 900}); }
};

// Both flags must lead through the same three events in the same order. The stun set beforehand
// and the flags set during the warp must neither delay nor break it off, and once it is over
// "Down" must win among the flags still set.
TEST_F(UnitModelTest, WarpRunsToItsEndFromEitherFlagWhateverElseIsAsked) {
  for (const char* flag : {"isJump", "isJumpStun"}) {
    auto& animation = *Spawn("Moxtar/moxtar_001", 17).Get<MoxtarAnimationController>();
    Animator& animator = *animation.mainUnitAnimator;
    std::vector<std::string> heard;
    animation.OnJumpExit.Add([&] {
      heard.push_back("gone");
      // The flag is cleared from within the event, as the warp would otherwise be asked for again
      // when it ends.
      animator.SetBool(flag, false);
    });
    animation.OnJumpFallExit.Add([&] { heard.push_back("landed"); });
    animation.OnJumpFallStanExit.Add([&] { heard.push_back("up"); });

    animator.SetBool("isStun", true);
    RunFrames(5);
    animator.SetBool(flag, true);
    RunFrames(2);
    for (const char* other : {"isRun", "isAttack", "isDown", "isWin"}) animator.SetBool(other, true);
    RunSeconds(0.45f);
    EXPECT_THAT(heard, testing::IsEmpty()) << "the take-off effect comes at 0.4 s";
    RunSeconds(2.1f);
    EXPECT_THAT(heard, ElementsAre("gone", "landed", "up")) << flag;
    EXPECT_EQ(animator.StateName(), "Down");
  }
}

// No flag is cleared when the next is set, so "Run" has to win while "isSquat" is still true, and
// it has to come back after the object is placed.
TEST_F(UnitModelTest, RunningWinsOverSquattingAndPlacingAnObjectReportsBothEnds) {
  auto& animation = *Spawn("Survivor/survivor_001", 8).Get<MoxtarAnimationController>();
  Animator& animator = *animation.mainUnitAnimator;
  animator.SetBool("isSquat", true);
  RunFrames(3);
  EXPECT_EQ(animator.StateName(), "Squat");
  animator.SetBool("isRun", true);
  RunFrames(3);
  EXPECT_EQ(animator.StateName(), "Run");

  int exits = 0;
  // Clearing the flag on entry keeps the clip from starting over, so 2 seconds hold exactly one
  // exit.
  animation.OnCreateObjEnter.Add([&] { animator.SetBool("isCreateObj", false); });
  animation.OnCreateObjExit.Add([&] { ++exits; });
  animator.SetBool("isCreateObj", true);
  RunSeconds(2);
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(animator.StateName(), "Run");
}

// The calls reach an inactive model, and their outcome has to be kept until it is shown. The run
// that was started and stopped must leave no trace, and the win must play.
TEST_F(UnitModelTest, HiddenModelPlaysWhatItWasAskedOnceItIsShown) {
  Node& model = Spawn("Moxtar/moxtar_002", 1);
  auto& animation = *model.Get<MoxtarAnimationController>();
  model.SetActive(false);
  animation.PlayRunAnimation();
  animation.StopRunAnimation();
  animation.PlayWinAnimation();
  model.SetActive(true);
  RunFrames(2);
  EXPECT_EQ(animation.mainUnitAnimator->StateName(), "Win");
  EXPECT_FALSE(animation.mainUnitAnimator->GetBool("isRun"));
}

// Invisibility is a layer of the body, and the hiding calls in between must leave it alone. Only
// VisibleBody may bring back the layer that the model was given before.
TEST_F(UnitModelTest, OnlyVisibleBodyEndsInvisibility) {
  Node& model = Spawn("Survivor/survivor_001", 8);
  model.SetLayerRecursively(layer::ENEMY_HUMAN);
  RunFrames();
  auto& view = *model.Get<UnitCommonController>();
  const Node& body = view.skinnedMeshRenderer->GetNode();

  view.InvisibleBody();
  view.HideBody(false);
  view.ShowBody();
  EXPECT_EQ(body.Layer(), layer::INVISIBLE_UNIT);
  view.VisibleBody();
  EXPECT_EQ(body.Layer(), layer::ENEMY_HUMAN);
}

TEST_F(UnitModelTest, CopyWearsTheSkinButNotTheInvisibility) {
  auto& view = *Spawn("Survivor/survivor_005", 8).Get<UnitCommonController>();
  // Kept from before the change of skin, to prove that the copy has the new mesh and not the one
  // the model was spawned with.
  const auto ownLook = view.skinnedMeshRenderer->mesh;
  view.SetUpSurvivorSkin(GameDatas::SurvivorSkinDatas[9]);
  view.InvisibleBody();

  const auto& copy = *view.InstantiateCopy(Node::Create("Disguised")).Get<UnitCommonController>()->skinnedMeshRenderer;
  EXPECT_NE(copy.mesh, ownLook);
  EXPECT_EQ(copy.mesh, view.skinnedMeshRenderer->mesh);
  EXPECT_NE(copy.GetNode().Layer(), layer::INVISIBLE_UNIT);
  // A copy that lost the model's scale of 8 would be far too small to reach a height of about 3.
  EXPECT_NEAR(copy.WorldExtent().max.y, 3, 0.3f);
}

TEST(AnimationShakeTest, FadesToHalfAtTheEdgeOfItsRange) {
  using enum UnitCommonController::ShakeAnimationType;
  // The value fits a full strength of 0.5 that falls to half at 30 units: at 20 it is 0.5 * (1 -
  // 0.5 * 20 / 30), or 0.333. At 31 nothing is felt, and a jump shakes nothing even at distance 0.
  const auto felt = AnimationShake::Of(FallDown).FeltAt(20);
  ASSERT_TRUE(felt);
  EXPECT_NEAR(felt->magnitude, 0.333f, 0.001f);
  EXPECT_FLOAT_EQ(felt->duration, 0.2f);
  EXPECT_EQ(felt->speed, 45);
  EXPECT_FALSE(AnimationShake::Of(FallDown).FeltAt(31));
  EXPECT_FALSE(AnimationShake::Of(Jump).FeltAt(0));
}

// Notes the step in which each clip of the attack animator ends.
struct LungeClock : UnitAnimatorControllerBase {
  // The flag is dropped as soon as a clip begins, so the attack plays once instead of repeating.
  void OnAnimationEventEnter(int) override { GetNode().Get<Animator>()->SetBool("isAttack", false); }
  // Clip 0 is the lunge and clip 1 the recovery. Any other number makes at() throw rather than
  // write past the array.
  void OnAnimationEventExit(int clip) override { ends.at(clip) = Time::Now(); }

  std::array<float, 2> ends{};
};

class LungeTest : public UnitModelTest {
 protected:
  // Lunges along +x from the origin, and gives the seconds that the lunge took.
  float Lunge(Node& unit, int distance) {
    unit.SetLayer(layer::ENEMY_MOXTAR);
    unit.SetRotation(Euler(0, 90, 0));
    unit.Add<CapsuleCollider>(1.7f, 5.0f).SetCenter({0, 2.5f, 0});
    auto& clock = unit.Add<LungeClock>();
    Animator& animator = AddLungeAnimator(unit, unit.Add<RigidBody>(50.0f).KeepUpright().SetKinematic(false));
    animator.SetEnabled(true);
    // The distance is set before the attack flag, so it is in place when the lunge starts.
    animator.SetInt("attackMoveDistance", distance);
    animator.SetBool("isAttack", true);
    RunFrames();
    // Taken after one frame, when the animator has seen the flag, so the wait for that step is not
    // counted. The 2.2 seconds that follow leave room for the recovery as well.
    const float start = Time::Now();
    RunSeconds(2.2f);
    EXPECT_GT(clock.ends[1], clock.ends[0]) << "the recovery follows";
    return clock.ends[0] - start;
  }
};

TEST_F(LungeTest, TakesOneSecondAndCoversItsDistance) {
  AddGround();
  for (const int distance : {8, 10, 11, 12}) {
    Node& unit = Node::Create("Hunter");
    EXPECT_NEAR(Lunge(unit, distance), 1, Time::STEP / 2);
    EXPECT_NEAR(unit.Position().x, distance, 0.05f);
    EXPECT_NEAR(unit.Position().z, 0, 0.05f);
    // The next unit starts from the same origin, and one left standing could get in its way.
    unit.SetActive(false);
  }
}

TEST_F(LungeTest, StopsAtAWall) {
  AddGround();
  // The wall is 1 thick and centred at 5.5, so its near face is at 5. With a radius of 1.7 the
  // unit must stop at about 3.3 instead of 12.
  AddBlock({5.5f, 5, 0}, {1, 10, 20});
  Node& unit = Node::Create("Hunter");
  Lunge(unit, 12);
  EXPECT_NEAR(unit.Position().x, 5 - 1.7f, 0.2f);
}

class RagdollTest : public UnitModelTest {
 protected:
  // Has a hunter catch the survivor from behind and blast it with `force`; gives how far away it comes to rest.
  float Flight(const std::string& avatarId, float force) {
    Node& hunter = Node::Create("Hunter");
    hunter.SetLayer(layer::MY_MOXTAR);
    hunter.SetPosition({-3, 0, 0});
    hunter.Add<SphereCollider>(1.0f).SetTrigger(true);
    Node& model = Spawn("Survivor/survivor_" + avatarId, 8);
    model.SetLayerRecursively(layer::ENEMY_HUMAN);
    model.Get<Animator>()->SetBool("isRun", true);
    // The survivor runs for a moment first, so the ragdoll takes over from a running pose and not
    // from the one it was spawned in.
    RunSeconds(0.3f);

    auto& dismount = *model.Get<StairDismount>();
    dismount.ChangeRagdoll();
    RunSeconds(0.2f);
    const Vec3 wave{3, 0, 0};
    // Who is struck is settled here, but the blast comes a quarter of a second later, when the
    // body has moved on. Parts outside the sphere at this moment get no push, and the catch alone
    // already throws the body.
    const auto struck = Physics::OverlapSphere(wave, 13, LayerBit(layer::ENEMY_HUMAN));
    RunSeconds(0.25f);
    for (const auto& collider : struck) collider->AttachedBody()->AddExplosionForce(force, wave, 500, 0.5f);

    int steps = 0;
    // The body counts as settled after ten slow steps in total, which need not follow one another.
    // The limit of 900 steps ends the loop for a body that never rests, and the check on the time
    // then fails.
    for (int slowSteps = 0; slowSteps < 10 && steps < 900; ++steps) {
      RunFrames();
      slowSteps += Length(dismount.spine->Velocity()) <= 0.2f;
    }
    const Vec3 rest = dismount.spine->GetNode().Position();
    EXPECT_LT(steps * Time::STEP, 9) << "it settles";
    EXPECT_NEAR(rest.y, 0.5f, 0.7f) << "it lies on the ground";
    // The head must lie within 1.2 units of the spine, which a ragdoll with a broken joint would
    // not keep to.
    EXPECT_LT(Distance(model.FindDescendant("head")->Position(), rest), 1.2f) << "it holds together";
    model.SetActive(false);
    return rest.x;
  }
};

TEST_F(RagdollTest, FliesAwayFromTheHunterAndSettles) {
  AddGround();
  for (const auto& survivor : GameDatas::SurvivorDatas) {
    SCOPED_TRACE(survivor.avatarId);
    // From the middle of a stage that is no home run, but from half way out it is.
    const float own = Flight(survivor.avatarId, Define::MOXTAR_ATTACK_EXPLOSIVE_POWER_2);
    EXPECT_GT(own, Define::HOME_RUN_DISTANCE_FOREST - 60);
    EXPECT_LT(own, Define::HOME_RUN_DISTANCE_FOREST);
    EXPECT_GT(Flight(survivor.avatarId, Define::MOXTAR_ATTACK_EXPLOSIVE_POWER), 45);
    // Without any force, what remains is the throw from the catch itself, and that must still
    // carry the body more than 15 units.
    EXPECT_GT(Flight(survivor.avatarId, 0), 15) << "a catch too late for the blast";
  }
}

}  // namespace
}  // namespace qb

/*
 * Tries out a stage inside a running offline match: treasures, disguises, breakable objects,
 * traps, items, billboards and scenery that turns to glass. StageTest owns the match and offers
 * its manager and stage as references, with the computer players kept still. Many effects unfold
 * over frames, so a test typically acts, lets the game run for a set time and then looks; these
 * times are part of what is checked. A Ref that turns false tells that its object has been
 * destroyed.
 */
#include <set>

#include "engine/anim/particle_emitter.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/data/game_datas.h"
#include "game/core/layers.h"
#include "game/match/stage/breakable_object_broken_controller.h"
#include "game/match/stage/breakable_object_controller.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/match/stage/power_up_item_controller.h"
#include "game/match/stage/trap_controller.h"
#include "game/match/stage/treasure_controller.h"
#include "game/profile/player_data_manager.h"
#include "game/unit/player_follow_camera.h"
#include "support/match_fixture.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using BreakType = BreakableObjectController::BreakType;

const Vec3 OPEN_GROUND{0, 0, 47};  // on the forest's ring path

class StageTest : public testing::Test {
 protected:
  explicit StageTest(MatchSetup::Role role = MatchSetup::Role::Hunter)
      : game({.role = role, .areComputersStill = true}), match(game.Match()), stage(*match.gameStageController) {}

  // Gives the first unbroken object in child order, so a call after a Break moves on to the next
  // one. It returns null when none is left; the tests use the result directly and rely on the
  // stage holding enough of each type.
  Ref<BreakableObjectController> Intact(BreakType type) const {
    for (const auto& object : stage.BreakableObjects->GetNode().GetAllInChildren<BreakableObjectController>()) {
      if (object->breakType == type && !object->isBroken) return object;
    }
    return nullptr;
  }

  // Must stay ahead of the two references, which are initialised from it in declaration order.
  OfflineMatch game;
  InGameManager& match;
  GameStageController& stage;
};

class SurvivorStageTest : public StageTest {
 protected:
  SurvivorStageTest() : StageTest(MatchSetup::Role::Survivor) {}
};

TEST_F(StageTest, TreasureQueriesCountReleasedAndHiddenOnes) {
  // Released out of order, yet the remaining ids come back ascending. Valid ids run from 0 to 4,
  // so 5 throws.
  for (const int id : {3, 0, 2}) stage.ReleaseTreasure(id);
  EXPECT_THAT(stage.GetNonReleaseTreasureIds(), ElementsAre(1, 4));
  EXPECT_THROW(stage.ReleaseTreasure(5), std::exception);
  stage.ReleaseTreasureAll();
  EXPECT_THAT(stage.GetNonReleaseTreasureIds(), IsEmpty());

  stage.SetupTreasure(true);
  game.RunFrames(2);
  const Vec3 north{0, 0, 80};
  // The position queries still count a hidden treasure: number 0 is inactive and yet the nearest.
  EXPECT_FALSE(stage.treasures[0]->GetNode().IsActive());
  EXPECT_EQ(stage.GetNearTreasureId(north), 0);
  EXPECT_EQ(stage.GetFarTreasurePosition(north), stage.GetLandMarkObjectPosition(3));

  // Two treasures on one spot tie both as nearest and as farthest, and the lower id wins, 2 over
  // 4.
  stage.treasures[2]->GetNode().SetPosition({300, 0, 0});
  stage.treasures[4]->GetNode().SetPosition({300, 0, 0});
  EXPECT_EQ(stage.GetNearTreasureId({290, 0, 0}), 2);
  EXPECT_EQ(stage.GetFarTreasureId(north), 2);
}

TEST_F(SurvivorStageTest, OnlyTheStagesOwnTreasureIsSealedAndOnlyAtHighTension) {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  // Each draw now returns its low end, so the answers below come from the rules and not from
  // chance.
  Random::Script([](int low, int, int) { return low; });
  // No matches are recorded yet, so stage 0 is refused here although it gets its seal further
  // down.
  EXPECT_FALSE(stage.CheckSpawnFuinTreasure(0));

  for (int win = 0; win < 30; ++win) {
    profile.AddBattleResultMoxtarLast100();
    profile.UpdateLastRecordBattleResultMoxtarLast100(false, true, false, true, 5);
  }
  // The recorded matches now allow a seal, but not for a stage other than the match's own, and not
  // in a custom match.
  EXPECT_FALSE(stage.CheckSpawnFuinTreasure(1));
  match.matchingMode = Define::MatchingMode::Custom;
  EXPECT_FALSE(stage.CheckSpawnFuinTreasure(0));
  match.matchingMode = Define::MatchingMode::Normal;

  stage.SetUpTresureFuin();
  stage.ReleaseTreasure(0);
  // The flag can come up only if the seal was really placed on treasure 0.
  EXPECT_TRUE(match.isGetFuinTreasure);
  stage.SetupTreasure(false);
  EXPECT_FALSE(stage.treasures[0]->isFuin);

  // Once progress for stage 0 is stored, the same check refuses it.
  profile.AddFuinProgress(0);
  EXPECT_FALSE(stage.CheckSpawnFuinTreasure(0));
}

TEST_F(StageTest, EveryDisguiseBuildsAndNobodyDrawsTheirOwnSide) {
  std::set<int> ofHunters, ofSurvivors;
  // Each side has five choices. If the draws are about even, the chance of missing one in 200 is
  // near 5 × 0.8^200, so both sets should be complete.
  for (int draw = 0; draw < 200; ++draw) {
    ofHunters.insert(stage.GetChangeObjectRandom(true).first);
    ofSurvivors.insert(stage.GetChangeObjectRandom(false).first);
  }
  EXPECT_THAT(ofHunters, ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(ofSurvivors, ElementsAre(0, 2, 3, 4, 5));
  EXPECT_EQ(stage.GetChangeObjectBanana().first, 2);

  for (const Disguise& disguise : stage.changeObjectsAll) {
    const float height = Node::Instantiate(disguise.build).GetInChildren<MeshRenderer>()->WorldExtent().max.y;
    EXPECT_THAT(height, testing::AllOf(testing::Gt(2), testing::Lt(6))) << disguise.name;
  }
  game.RunFrames(2);
}

TEST_F(StageTest, BrokenCopiesAreReusedOnceTheyHaveGone) {
  const auto first = Intact(BreakType::Crush);
  const auto& copies = stage.breakableObjectBrokenPool[first->breakableObjectId];
  EXPECT_TRUE(first->Break());
  EXPECT_FALSE(first->Break());
  // The first copy is still in use, so this break has to add a second one. Both land in the same
  // pool because the next intact object shares the id.
  Intact(BreakType::Crush)->Break();
  ASSERT_EQ(copies.size(), 2u);

  const Node& piece = copies[0]->breakableObjectPieces.back()->GetNode();
  const Vec3 home = piece.LocalPosition();
  game.RunSeconds(2);
  // The object itself is gone, while its broken copy lives on with scattered pieces. The copy
  // becomes free during the next wait, 3.6 s after the break in all.
  EXPECT_FALSE(first);
  EXPECT_GT(Distance(piece.LocalPosition(), home), 1);
  EXPECT_GT(piece.Position().y, 0);
  game.RunSeconds(1.6f);

  const auto third = Intact(BreakType::Crush);
  third->Break();
  // Reuse must undo the last break: the pool does not grow, the copy moves to the new place and
  // its piece is back at its starting position.
  EXPECT_EQ(copies.size(), 2u);
  EXPECT_TRUE(copies[0]->isSpawned);
  EXPECT_EQ(copies[0]->GetNode().Position(), third->GetNode().Position());
  EXPECT_EQ(piece.LocalPosition(), home);
}

TEST_F(StageTest, ToppledThingsSinkAndExplosionsShakeANearbyCamera) {
  const auto stump = Intact(BreakType::None), camper = Intact(BreakType::Exprosive);
  // Scaling by 0.8 puts the unit a fifth of the way from the object towards the origin, near
  // enough to feel the blast.
  game.Place(match.myUnit, camper->GetNode().Position() * 0.8f);
  stump->Break();
  camper->Break();
  EXPECT_FALSE(stump->GetRigidbody()->IsKinematic());
  EXPECT_TRUE(stump->colliders[0]->GetNode().HasTag(tag::BROKEN_OBJECT));

  game.RunUntil([&] { return !camper; }, 2.4f);
  // The unit gets no input, so a camera that moves within the next two frames is shaking.
  const Vec3 eye = match.playerFollowCamera->GetNode().Position();
  game.RunFrames(2);
  EXPECT_NE(match.playerFollowCamera->GetNode().Position(), eye);
  // The fallen stump first stops colliding and is removed later, so it blocks nobody in between.
  EXPECT_EQ(stump->colliders[0]->GetNode().Layer(), layer::NON_COLLISION);
  EXPECT_NEAR(stump->GetNode().Position().y, 0, 0.3f);
  game.RunSeconds(1.5f);
  EXPECT_FALSE(stump);
}

TEST_F(StageTest, ABreakableBlushesOnlyWhileTheLocalUnitIsNear) {
  const Ref<BreakableObjectController> crate = Intact(BreakType::Crush);
  // Takes the lowest green over 60 frames because the colour pulses, and a single frame could
  // catch it untinted. A result of 1 means that no tint appeared.
  const auto palestGreenFrom = [&](float distance) {
    game.Place(match.myUnit, crate->GetNode().Position() - FORWARD * distance);
    match.playerFollowCamera->SetUp(true, match.myUnit->playerUnit, false);
    game.RunSeconds(1);  // a pulse that is under way ends
    float green = 1;
    for (int frame = 0; frame < 60; ++frame, game.RunFrames()) {
      green = std::min(green, crate->render->materials[0]->color.g);
    }
    return green;
  };
  EXPECT_LT(palestGreenFrom(7), 0.7f);
  EXPECT_EQ(palestGreenFrom(16), 1);
}

TEST_F(StageTest, ARenewedSetIsWholeAgain) {
  const auto count = [&] { return stage.BreakableObjects->GetNode().ChildCount(); };
  const int whole = count();
  Intact(BreakType::Crush)->Break();
  bool isReady = false;
  // The renewal reports through a callback that writes to a local variable, so the test has to
  // wait for it before returning.
  stage.ResetBreakableObjects(0, [&] { isReady = true; });
  EXPECT_FALSE(isReady);
  game.RunUntil([&] { return isReady; });
  EXPECT_EQ(count(), whole);
}

TEST_F(StageTest, ASkillWallRisesToBlockSightAndCanBeCrushed) {
  // The ray starts 4 units before the spot and is 8 long, so it crosses the wall's place halfway,
  // 2.8 units above the ground. A wall that has not risen that far lets it pass.
  const auto hit = [] { return Physics::Raycast(OPEN_GROUND + Vec3(0, 2.8f, -4), FORWARD, 8, layer::STAGE_MASK); };
  match.SetEffectObjectRemote(GrowthType::spawnWallSGOnTrap, OPEN_GROUND, Vec3(0));
  EXPECT_FALSE(hit());
  game.RunSeconds(1);
  ASSERT_TRUE(hit());
  EXPECT_TRUE(hit()->collider->GetNode().Get<BreakableObjectColliderController>()->Break());
  game.RunSeconds(0.2f);
  EXPECT_FALSE(hit());
}

TEST_F(StageTest, TrapsShowTheirCircleToTheirOwnSideAndWarpPointsCanBeRemoved) {
  for (const TrapParamater& row : GameDatas::TrapData) {
    const auto own = match.SetTrap(row.trapType, OPEN_GROUND, true),
               other = match.SetTrap(row.trapType, OPEN_GROUND, false);
    EXPECT_TRUE(own->trapObj);
    // The circle particle exists on both traps but plays only on the one set for the local side.
    EXPECT_TRUE(own->circleParticle->IsAlive());
    EXPECT_FALSE(other->circleParticle->IsAlive());
  }

  const auto point = match.SetTrap(TrapType::point, OPEN_GROUND, true);
  // Being hit does not use up a warp point; ForceRemoveTrap does, which shows once the frames have
  // run.
  point->HitPlayer(match.myUnit, false);
  game.RunFrames();
  ASSERT_TRUE(point);
  point->ForceRemoveTrap();
  game.RunFrames();
  EXPECT_FALSE(point);
}

TEST_F(StageTest, AnItemChangesItsModelWithItsType) {
  PowerUpItemController& item = *match.spawnedItems.back()->Get<PowerUpItemController>();
  item.SetItemType(ItemType::goldenBanana);
  // Gives the former model time to go, so that the single child is the new one.
  game.RunSeconds(0.3f);
  EXPECT_EQ(item.itemObj->ChildCount(), 1);
  EXPECT_EQ(item.itemObj->WorldScale(), Vec3(1.5f));
  EXPECT_EQ(item.currentObj->GetInChildren<MeshRenderer>()->materials[0], item.goldenMat);
  EXPECT_FLOAT_EQ(item.GetItemIndicatorValue(false), 0.08f);

  // A secret item has no model, and its indicator reads 1 instead of 0.08.
  item.SetItemType(ItemType::secret);
  EXPECT_FALSE(item.currentObj);
  EXPECT_EQ(item.GetItemIndicatorValue(false), 1);
}

TEST_F(StageTest, BillboardsShowTheRunningEventOfHighestPriority) {
  const DateTime now = WallClock::Now();
  const std::chrono::days day(1);
  // The second poster has the highest priority but starts tomorrow, so among the running ones
  // priority 2 beats 1.
  const auto before = std::exchange(GameDatas::KanbanScheduleData, {{"poster_0", now - day, now + day, 1},
                                                                    {"poster_1", now + day, now + 2 * day, 9},
                                                                    {"poster_2", now - day, now + day, 2}});
  stage.SetKanbanImage();
  // Restored before the assertions, because a failed ASSERT leaves the function at once and the
  // altered schedule would reach later tests.
  GameDatas::KanbanScheduleData = before;
  // With an empty list the loop below would pass without checking a thing.
  ASSERT_THAT(stage.kanbanList, testing::Not(IsEmpty()));
  for (const auto& billboard : stage.kanbanList) EXPECT_EQ(billboard->sprite->name, "poster_2");
}

TEST_F(StageTest, ATreeTurnsToGlassWhileTheCameraIsInIt) {
  const Node& tree = *stage.GetNode().FindDescendant("Tall")->Find("blossom");
  // The camera trails the unit, so a unit 7 units past the tree has the camera in the blossom, and
  // 20 units clears it. The second call also shows that the tree turns solid again.
  const auto opacityFrom = [&](Vec3 offset) {
    game.Place(match.myUnit, tree.Position() + offset);
    match.playerFollowCamera->SetUp(true, match.myUnit->playerUnit, false);
    game.RunSeconds(0.3f);
    return tree.Get<MeshRenderer>()->materials[0]->Opacity();
  };
  EXPECT_LT(opacityFrom(FORWARD * 7.0f), 0.5f);
  EXPECT_EQ(opacityFrom(FORWARD * 20.0f), 1);
}

TEST_F(StageTest, TheBackdropTurnsToGlassAroundASurvivorWhoLandsInIt) {
  const auto chunks = stage.GetNode().FindDescendant("Far")->GetAllInChildren<MeshRenderer>();
  const auto isGlass = [](const Ref<MeshRenderer>& chunk) { return chunk->materials[0]->Opacity() < 0.5f; };
  EXPECT_FALSE(std::ranges::any_of(chunks, isGlass));

  // A bare node takes the survivor's place as the camera's target.
  Node& body = Node::Create("Body");
  body.SetPosition({0, 0, 112});  // among the trees that ring the forest
  match.playerFollowCamera->player = body;
  match.TimeUp();
  game.RunSeconds(0.3f);
  // The fading is local: at least one chunk, but no more than four.
  EXPECT_THAT(std::ranges::count_if(chunks, isGlass), testing::AllOf(testing::Gt(0), testing::Lt(5)));
}

TEST_F(SurvivorStageTest, TheBoundaryHoldsARunnerButNotAFlyingSurvivor) {
  const Vec3 nearTheEdge{0, 0, -86};
  game.Place(match.myUnit, nearTheEdge, 180);
  match.playerFollowCamera->SetUp(false, match.myUnit->playerUnit, false);
  game.HoldKey(Key::W);
  game.RunSeconds(1.5f);
  // Heading 180 faces -z; the runner sets off at -86 and has to be stopped about 3 units on.
  EXPECT_NEAR(match.myUnit.Position().z, -89, 1);

  Node& limb = Node::Create("Limb");
  limb.SetPosition(nearTheEdge + Vec3(6, 3, 0));
  limb.SetLayer(layer::MY_HUMAN);
  limb.Add<SphereCollider>(0.5f);
  // In 3 s of free flight the limb would get to about -176. Passing -110 shows that the boundary
  // let it through, and a height above 0 that there is ground beyond.
  limb.Add<RigidBody>().SetKinematic(false).SetVelocity({0, 10, -30});
  game.RunSeconds(3);
  EXPECT_LT(limb.Position().z, -110);
  EXPECT_GT(limb.Position().y, 0);
}

}  // namespace
}  // namespace qb

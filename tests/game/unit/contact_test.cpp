/*
 * Puts the local unit in touch with walls, survivors, traps, crates, debris, items and a swamp,
 * and checks what becomes of both sides. The tests build an Arena, place things relative to its
 * centre or to the unit, and let frames run so that contacts take effect. The outcome is then read
 * from buffs, flags and positions. Where a test has a second half, Recenter brings the unit back
 * to the centre, and a held key must be released first or the unit walks off again.
 */
#include "arena.h"
#include "engine/physics/rigid_body.h"
#include "game/match/stage/breakable_object_controller.h"
#include "game/match/stage/game_stage_controller.h"

namespace qb {
namespace {

using Define::PersistenceBuffType;
using testing::ElementsAre;

// Attacks through the button, as a player would, and returns when the movement is over but the
// hunter is still held in its recovery.
void Lunge(Arena& game) {
  game.Tap(*game.Hud().attackButton);
  game.RunSeconds(1.1f);
}

TEST(Lunge, CarriesTheHunterItsReachAlongTheGroundAndThenHoldsItForTheRecovery) {
  Arena game;
  const int reach = game.Local().attackMoveDistance;
  Lunge(game);
  EXPECT_NEAR(Distance(game.Local().Position(), Arena::CENTER + FORWARD * static_cast<float>(reach)), 0, 0.4f);
  EXPECT_TRUE(game.Local().isStop);
  // That makes 1.85 s since the tap, by which time the recovery has ended.
  game.RunSeconds(0.75f);
  EXPECT_FALSE(game.Local().isStop);

  // The button has a cooldown that outlasts the recovery, and the second lunge has to wait for it.
  game.RunUntil([&] { return !game.Hud().isAttackCoolDown; });
  game.Recenter();
  // The wall is 2 thick, so its near face is at z = 6 and the unit's centre has to stop well short
  // of that.
  game.AddBlock(Arena::CENTER + FORWARD * 7.0f, {20, 20, 2});
  Lunge(game);
  EXPECT_LT(game.Local().Position().z, 3.2f) << "a wall stops it";
}

TEST(Lunge, WhatBecomesOfTheSurvivorThatItMeets) {
  using Prey = EnemyCubeController;
  // The defaults describe a survivor who gets away and a hunter without a buff, so a row names
  // just what differs from that.
  const struct {
    const char* name;
    std::function<void(Prey&)> prepare;
    bool isCaught = false;
    bool revives = false;
    ItemBuffType huntersBuff = ItemBuffType::normal;
  } CASES[] = {
      {.name = "plain", .prepare = [](Prey&) {}, .isCaught = true},
      {.name = "wall between",
       .prepare =
           [](Prey& prey) {
             Arena::AddBlock(Arena::CENTER + FORWARD * 5.0f, {20, 20, 0.2f});
             // This replaces the distance of 10 that was set before prepare ran. The wall reaches
             // from z = 4.9 to 5.1, between the two units.
             Arena::PlaceAhead(prey, 6);  // within the fists' reach
           }},
      {.name = "shield",
       .prepare = [](Prey& prey) { prey.ActivePersistenceBuff(PersistenceBuffType::Shield); },
       .huntersBuff = ItemBuffType::downShort},
      {.name = "revival",
       .prepare = [](Prey& prey) { prey.ActivePersistenceBuff(PersistenceBuffType::Rerays); },
       .revives = true},
      {.name = "super mode",
       .prepare =
           [](Prey& prey) {
             prey.ActiveSecretItemBuff(ItemBuffType::superMode);
             prey.isAI = false;  // a person's unit does not hit back on this client
           }},
  };
  for (const auto& row : CASES) {
    SCOPED_TRACE(row.name);
    Arena game;
    Prey& prey = game.OtherSurvivor();
    game.PlaceAhead(prey, 10);
    row.prepare(prey);
    // Only 1.1 s pass, so a survivor whose revival has begun is still in the middle of it.
    Lunge(game);

    EXPECT_EQ(prey.isRagdoll, row.isCaught);
    // Catching the one real survivor also wins the match for the hunters.
    EXPECT_EQ(game.Match().isMoxtarWin, row.isCaught);
    EXPECT_EQ(prey.isReviving, row.revives);
    EXPECT_EQ(game.Buff(), row.huntersBuff);
    // The shield and the revival are each used up by a single lunge.
    EXPECT_TRUE(prey.persistenceBuffTypes.empty());
  }
}

TEST(Lunge, OnlyItCatchesAndOnlyTheRealSurvivor) {
  Arena game;
  game.PlaceAhead(game.OtherSurvivor(), 2);
  game.RunSeconds(0.5f);
  EXPECT_FALSE(game.Match().isEndGame) << "a touch is no catch";

  // The real survivor is moved far behind the hunter, so that the lunge can meet nothing but the
  // copy.
  game.PlaceAhead(game.OtherSurvivor(), -50);
  const Ref<EnemyCubeController> copy =
      game.Match().SpawnAI({game.OtherSurvivor().senderId, Arena::CENTER}, 0, true, 0);
  // A copy that still ran its AI could walk out of the lunge's way.
  copy->StopAI();
  game.PlaceAhead(*copy, 7);
  Lunge(game);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(game.Match().isEndGame);
}

TEST(Lunge, AimAssistLeadsASurvivorWithinFourteenUnits) {
  // The survivor stands exactly to the right, so aiming straight at it would give a yaw of 90
  // degrees. The expected yaw is that of a point 4 further along +z, which for 13.9 is about 74
  // degrees. At 14.1 the hunter keeps facing forward.
  for (const auto& [distance, yaw] : {std::pair{13.9f, Degrees(std::atan2(13.9f, 4.0f))}, {14.1f, 0.0f}}) {
    Arena game;
    game.Local().GrowthUp(GrowthType::punchAssist_gear, GrowthGrade::low);
    game.Place(game.Match().humanUnit, game.Local().Position() + RIGHT * distance);
    game.Local().Attack();
    EXPECT_NEAR(game.Local().GetNode().EulerAngles().y, yaw, 0.1f);
  }
}

TEST(Traps, EachKindHasItsEffectAndIsUsedUp) {
  const std::pair<TrapType, ItemBuffType> CASES[] = {
      {TrapType::slow, ItemBuffType::slow},        {TrapType::stun, ItemBuffType::stun},
      {TrapType::banana, ItemBuffType::stunShort}, {TrapType::fire, ItemBuffType::stunMili},
      {TrapType::blind, ItemBuffType::normal},     {TrapType::forwardWall, ItemBuffType::normal},
  };
  for (const auto role : {MatchSetup::Role::Hunter, MatchSetup::Role::Survivor}) {
    Arena game({.role = role});
    // The survivor starts with a gauge to lose and the hunter with an empty one, so the final 0
    // tests the burning in one role and the lower limit in the other.
    game.Local().bananaIndicatorValue = game.Local().isMoxtar ? 0 : 0.5f;
    for (const auto& [trap, buff] : CASES) {
      game.StepOn(trap);
      EXPECT_EQ(game.Buff(), buff);
      EXPECT_THAT(game.Traps(), ElementsAre());
      // Each trap should meet a unit without a buff, or the last one's effect could be mistaken
      // for its own.
      game.Local().EndBuffOrDebuff();
    }
    EXPECT_EQ(game.Local().bananaIndicatorValue, 0) << "fire burns the gauge, but not below 0";
    // The six traps together leave a single effect on the HUD.
    EXPECT_EQ(game.Hud().uiEffectContainer->ChildCount(), 1);
    EXPECT_GE(game.Match().spawnObjectContainer->ChildCount(), 1);

    // StepOn sets traps of the other side, so this one is set directly, with the side not negated.
    game.Match().SetTrap(TrapType::stun, game.Local().Position(), game.Local().isMoxtar);
    game.RunFrames(2);
    EXPECT_EQ(game.Buff(), ItemBuffType::normal) << "its own side's";
  }
}

TEST(Traps, TheWarpTrapStunsAndThenCarriesTheUnitOff) {
  Arena game;
  game.StepOn(TrapType::randomWarp);
  EXPECT_TRUE(game.Local().isStun);
  game.RunUntil([&] { return game.Local().isJumping; }, 1.1f);
  game.RunUntil([&] { return !game.Local().IsHeld(); });
  // The arena's floor is at a height of 200, so a height below 20 means that the unit has come
  // down on the stage.
  EXPECT_LT(game.Local().Position().y, 20);
  EXPECT_FALSE(game.Local().isInvincible);

  game.Recenter();
  game.StepOn(TrapType::randomWarp);
  // The match ends while the unit is still stunned, between the trap and its warp.
  game.Match().TimeUp();
  game.RunSeconds(1.1f);
  EXPECT_FALSE(game.Local().isJumping) << "not once the match is over";
}

TEST(Shield, AbsorbsThreeTrapsOrKnocksOneHunterDown) {
  Arena game = Arena::AsSurvivor();
  PlayerCubeController& unit = game.Local();
  unit.ActivePersistenceBuff(PersistenceBuffType::Shield);
  // The shield has to be there before each of the three hits and gone after the last, which it
  // still absorbs.
  for (int hit = 0; hit < 3; ++hit) {
    EXPECT_TRUE(unit.HasShield());
    game.StepOn(TrapType::stun);
  }
  EXPECT_FALSE(unit.HasShield() || unit.isStun);
  // Losing the shield leaves a short invincibility, which has to pass before the shield is tried
  // on a hunter.
  EXPECT_TRUE(unit.IsInvincible());
  game.RunSeconds(0.6f);
  EXPECT_FALSE(unit.IsInvincible());

  unit.ActivePersistenceBuff(PersistenceBuffType::Shield);
  // Unlike a trap, one touch of a hunter takes the whole shield.
  game.PlaceAhead(game.OtherHunter(), 3);
  game.RunFrames(2);
  EXPECT_EQ(game.OtherHunter().currentSecretItemBuffType, ItemBuffType::downShort);
  EXPECT_FALSE(unit.HasShield());
}

TEST(Shield, TakesTheInvincibilityOfAWarpWithIt) {
  Arena game = Arena::AsSurvivor();
  PlayerCubeController& unit = game.Local();
  unit.ActivePersistenceBuff(PersistenceBuffType::Shield);
  unit.ActiveSkillEffect(GrowthType::nearWarp);  // onto its own place, where nothing wears the Shield down
  game.RunUntil([&] { return !unit.isJumping; });
  // The flag that the warp has set is still up after the landing, because the shield is still
  // there.
  EXPECT_TRUE(unit.isInvincible);

  unit.EndPersistenceBuff(PersistenceBuffType::Shield, false);
  // The wait covers the short invincibility that follows a lost shield. Had the warp's flag stayed
  // set, the unit would remain invincible after it.
  game.RunSeconds(0.6f);
  EXPECT_FALSE(unit.IsInvincible());
}

TEST(Breakables, GiveWayToALungeOrAGiantAndLendTheirShapeToTheChangeAttack) {
  const struct {
    GrowthType growth;
    bool lunges;
    int broken;
    ItemBuffType buff;
  } CASES[] = {
      {GrowthType::normal, false, 0, ItemBuffType::normal},
      {GrowthType::normal, true, 1, ItemBuffType::normal},
      {GrowthType::scaleUp, false, 1, ItemBuffType::normal},
      {GrowthType::destractDash, true, 1, ItemBuffType::superModeShort},
      {GrowthType::changeAttack, true, 1, ItemBuffType::changeByChangeAttack},
  };
  for (const auto& row : CASES) {
    SCOPED_TRACE(static_cast<int>(row.growth));
    Arena game;
    Node& crate = game.Match()
                      .gameStageController->BreakableObjects->GetNode()
                      .GetInChildren<BreakableObjectController>()
                      ->GetNode();
    crate.SetPosition(Arena::CENTER + FORWARD * 9.0f);
    game.Local().GrowthUp(row.growth, GrowthGrade::low);
    // The change attack is set off through the skill, the other lunges through the plain attack.
    if (row.lunges) row.growth == GrowthType::changeAttack ? game.Local().ExecActivateSkill() : game.Local().Attack();
    // Walking on brings the unit up against the crate even without a lunge. The first row thus
    // shows that a plain unit's touch does not break it, and the third that a giant's does.
    game.HoldKey(Key::W);
    game.RunSeconds(1.5f);
    EXPECT_EQ(game.Local().breakObjectCount, row.broken);
    EXPECT_EQ(game.Buff(), row.buff);
  }
}

TEST(Debris, IsKickedOutOfTheWayAndBlastedByALunge) {
  Arena game;
  const auto drop = [&](Vec3 offset) -> Node& {
    // The cube is 2 high and its centre 1 above the unit's feet, so it rests on the floor.
    Node& piece = game.AddBlock(game.Local().Position() + offset + UP, Vec3(2));
    piece.SetLayer(layer::BROKEN_OBJECT);
    piece.SetTag(tag::BROKEN_OBJECT);
    piece.Add<RigidBody>(5.0f).SetKinematic(false);
    return piece;
  };
  const Node& kicked = drop(FORWARD * 6.0f);
  game.HoldKey(Key::W);
  game.RunSeconds(1);
  game.HoldKey(Key::W, false);
  // Once kicked, the piece changes its layer and no longer blocks the way.
  EXPECT_EQ(kicked.Layer(), layer::NON_COLLISION);
  EXPECT_GT(kicked.Position().z, 6.1f);

  game.Recenter();
  const Node& near = drop({8, 0, 10});
  // Both pieces lie beside the lunge's path. The one 8 away is thrown beyond 10, and the one 20
  // away stays put.
  const Node& far = drop({20, 0, 10});
  Lunge(game);
  EXPECT_GT(near.Position().x, 10);
  EXPECT_NEAR(far.Position().x, 20, 0.1f);
}

TEST(Items, AGoldenBananaGivesSuperModeWhichThenPassesItemsBy) {
  Arena game = Arena::AsSurvivor();
  // In the second round the unit still has super mode from the first, so the buff is the same in
  // both. Whether the banana was taken shows in the item, which is inactive only after the first.
  for (const bool isTaken : {true, false}) {
    game.Match().SetEffectObject(GrowthType::spawnGoldenBanana, game.Local().Position(), {});
    game.RunSeconds(1);
    EXPECT_EQ(game.Buff(), ItemBuffType::superMode);
    EXPECT_NE(game.Match().spawnedItems.back()->IsActive(), isTaken);
  }
}

TEST(Swamp, SlowsAllButTheShark) {
  Arena game;
  Node& swamp = game.AddBlock(Arena::CENTER, {10, 4, 10});
  swamp.SetLayer(layer::ZONE);
  swamp.SetTag(tag::SLOW_OBJECT);
  // As a trigger the block reports the contact but does not push the unit out, so the unit can
  // stand inside it.
  swamp.Get<Collider>()->SetTrigger(true);
  PlayerCubeController& unit = game.Local();
  game.RunFrames(2);
  EXPECT_FLOAT_EQ(unit.moveSpeed, unit.defaultMoveSpeed * 0.77f);

  game.HoldKey(Key::W);
  // The swamp ends 5 from the centre, and two seconds of walking take the unit out of it.
  game.RunSeconds(2);
  game.HoldKey(Key::W, false);
  EXPECT_EQ(unit.moveSpeed, unit.defaultMoveSpeed);

  unit.GrowthUp(GrowthType::speedFish, GrowthGrade::low);
  game.Recenter();
  // Back in the swamp, the expected speed of 7.38 contains no factor of 0.77.
  EXPECT_FLOAT_EQ(unit.moveSpeed, 6 * 1.23f);
}

}  // namespace
}  // namespace qb

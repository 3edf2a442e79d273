/*
 * Starts and ends buffs on the local unit and checks their speed, length, messages and effect on
 * one another. A table of buffs drives the first two tests: one plays each row offline in an Arena
 * and measures it in frames, the other plays it in an online match and counts the events that a
 * peer hears. The remaining tests follow single cases in which a buff meets an attack, a warp, a
 * revival or another buff. ActiveSecretItemBuff can refuse a new buff, while ReceiveSecretItemBuff
 * stands for one that comes from another player.
 */
#include "arena.h"
#include "engine/physics/character_mover.h"
#include "support/online_match.h"

namespace qb {
namespace {

using enum ItemBuffType;

struct BuffRow {
  ItemBuffType kind;
  // The length in frames. The buff must still run after steps - 1 frames and be over after steps +
  // 1, so 200 is checked at 199 and 201. A row needs at least 61, because the speed is measured
  // over the first 60.
  int steps;
  // A factor on the unit's usual speed; 0 means that it cannot move at all.
  float speedRate;
  // The event that the room hears at the start, or null for a buff that begins without one.
  const char* startMessage;
  bool tellsEnd = true;
};

// For a hunter. A timer counts by subtraction in single precision, so some run a step longer than 1 / decrement.
constexpr BuffRow BUFFS[] = {
    {superMode, 200, 1.3f, "item_buff"},
    {offensiveSuperMode, 167, 1.3f, "item_buff"},
    {superModeMiddle, 167, 1.3f, "item_buff"},
    {superModeShort, 143, 1.3f, "item_buff"},
    {superModeMili, 118, 1.3f, "item_buff"},
    {berserkOnce, 250, 1.3f, "item_buff"},
    {change, 1000, 0.85f, "change_object"},
    {changeBanana, 1000, 0.75f, "change_object"},
    {changeNotSlow, 500, 1.1f, "change_object"},
    {changeObjectEnemyMoxtar, 1000, 1, "change_object_enemy_moxtar"},
    {changeSurvivor, 500, 1, "item_buff"},
    {invisible, 667, 0.6f, "item_buff"},
    {invisibleSlow, 667, 0.5f, "item_buff"},
    {slow, 200, 0.45f, "item_buff"},
    {longSlow, 400, 0.45f, "item_buff"},
    {stunLong, 200, 0, "item_buff"},
    {stun, 143, 0, "item_buff"},
    {stunShort, 100, 0, "item_buff"},
    {stunMili, 77, 0, "item_buff"},
    {down, 200, 0, "item_buff"},
    {downShort, 125, 0, "item_buff"},
    {scaleUp, 334, 1, "item_buff"},
    {superScaleUp, 112, 1, "item_buff"},
    {smell, 250, 1, "item_buff"},
    {confusion, 500, 1, "item_buff", false},
    {cunnningMap, 250, 1, nullptr, false},
    {cunningMapEye, 250, 1, nullptr, false},
    {speedUp, 500, 1, nullptr, false},
};

// The rows share one unit, so anything that a buff leaves behind would also upset the rows after
// it. The usual speed is read once, before the first buff.
TEST(Buffs, EachHasItsLengthAndSpeedAndLeavesTheUnitAsItWas) {
  Arena game;
  PlayerCubeController& unit = game.Local();
  const float speed = unit.moveSpeed;
  game.HoldKey(Key::W);
  for (const BuffRow& row : BUFFS) {
    SCOPED_TRACE(static_cast<int>(row.kind));
    game.Recenter();
    ASSERT_TRUE(unit.ActiveSecretItemBuff(row.kind));
    // The start is read here and not taken from CENTER, since W is held while Recenter runs its
    // five frames and the unit has already moved on.
    const float start = unit.Position().z;
    game.RunFrames(60);
    // Sixty frames are one second, so the distance covered equals the speed.
    EXPECT_NEAR(unit.Position().z - start, speed * row.speedRate, 0.02f);
    EXPECT_EQ(unit.isHide, IsCanceledBuff(row.kind));

    // Sixty frames have passed, and this brings the total to steps - 1, the last frame at which
    // the buff is checked as running.
    game.RunFrames(row.steps - 61);
    EXPECT_EQ(game.Buff(), row.kind);
    game.RunFrames(2);
    EXPECT_EQ(game.Buff(), normal);
    EXPECT_EQ(unit.moveSpeed, speed);
    EXPECT_FALSE(unit.IsHeld() || unit.isHide || unit.isSuperMode || unit.isBanAction || unit.changeCharacterObject);
    EXPECT_TRUE(unit.GetPlayerUnitObject().IsActive());
    EXPECT_EQ(unit.GetUnitBodyScale().x, 1);
    EXPECT_EQ(unit.characterController->Radius(), 1.7f);
  }
}

TEST(Buffs, TheRoomHearsOfEachStartAndEnd) {
  OnlineMatch match;
  match.Play();
  const auto counts = [&] {
    // Two frames give the messages time to reach the peer before they are counted.
    match.game.RunFrames(2);
    std::map<std::string, size_t> heard;
    for (const char* event : {"item_buff", "change_object", "change_object_enemy_moxtar", "end_item_buff"}) {
      // All four events get an entry, even with a count of 0. Comparing whole maps therefore also
      // catches a message of the wrong kind.
      heard[event] = match.peer.HeardOf(event).size();
    }
    return heard;
  };
  for (const BuffRow& row : BUFFS) {
    SCOPED_TRACE(static_cast<int>(row.kind));
    // The peer keeps what it has heard, so the counts grow from row to row and each row is
    // measured against a fresh reading.
    auto expected = counts();
    match.Local().ActiveSecretItemBuff(row.kind);
    if (row.startMessage) ++expected[row.startMessage];
    EXPECT_EQ(counts(), expected);
    match.Local().EndBuffOrDebuff();
    // For change, change_object and then end_item_buff go up by one. For confusion only item_buff
    // does, and for speedUp nothing.
    if (row.tellsEnd) ++expected["end_item_buff"];
    EXPECT_EQ(counts(), expected);
  }
}

TEST(Buffs, ANewOneReplacesTheOldUnlessTheUnitIsStunnedOrSuper) {
  Arena game;
  PlayerCubeController& unit = game.Local();
  unit.ActiveSecretItemBuff(change);
  EXPECT_TRUE(unit.ActiveSecretItemBuff(stun));
  EXPECT_FALSE(unit.isHide);
  // The stun has ended the disguise, but a stunned unit cannot start super mode itself. Further
  // down it does get super mode when that is received.
  EXPECT_FALSE(unit.ActiveSecretItemBuff(superMode));

  // The stun lasts 143 frames, so the indicator has dropped well below 1 before the second stun
  // fills it again.
  game.RunFrames(100);
  unit.ReceiveSecretItemBuff(stun);
  EXPECT_EQ(unit.buffIndicatorValue, 1) << "the same kind from another player starts again";
  unit.ReceiveSecretItemBuff(superMode);
  EXPECT_FALSE(unit.isStun);
  EXPECT_FALSE(unit.ActiveSecretItemBuff(stun));
}

TEST(Buffs, BerserkEndsInAStunThatNoOtherBuffCanStrand) {
  Arena game;
  PlayerCubeController& unit = game.Local();
  unit.ActiveSecretItemBuff(berserk);
  // The run ends just after berserk does. The stun that follows is why berserk is missing from the
  // table, whose rows must return to normal.
  game.RunFrames(252);
  EXPECT_EQ(game.Buff(), stunLong);

  unit.EndBuffOrDebuff();
  unit.ActiveSecretItemBuff(berserk);
  // Here berserk is replaced before its time is up, so its closing stun must not come on top of
  // the slow.
  unit.ReceiveSecretItemBuff(slow);
  EXPECT_EQ(game.Buff(), slow);
  EXPECT_FALSE(unit.isStun);
}

TEST(Buffs, AnAttackGivesADisguiseAwayAndTheSurvivorsShapeForbidsIt) {
  Arena game;
  PlayerCubeController& unit = game.Local();
  // The unit is enlarged first, so that the end of the survivor's shape has to bring back the
  // scale of 1.75 and not the plain 1.
  unit.GrowthUp(GrowthType::scaleUp, GrowthGrade::low);
  unit.ActiveSecretItemBuff(changeSurvivor);
  EXPECT_FALSE(unit.CheckEnableAttackButton());
  unit.EndBuffOrDebuff();
  EXPECT_EQ(unit.GetUnitBodyScale().x, 1.75f);
  EXPECT_EQ(unit.characterController->Height(), 5);

  unit.ActiveSecretItemBuff(change);
  game.Tap(*game.Hud().attackButton);
  EXPECT_FALSE(unit.isHide);
  EXPECT_EQ(unit.animationController->StateName(), "Attack");
}

TEST(Buffs, TheSurvivorsShapeDoesNotFreeAHunterFromItsLunge) {
  Arena game;
  PlayerCubeController& unit = game.Local();
  unit.Attack();
  // The shape is put on and taken off in the middle of the lunge, which must still run to its end.
  unit.ActiveSecretItemBuff(changeSurvivor);
  unit.EndBuffOrDebuff();
  game.RunUntil([&] { return !unit.isPlayingAction; });
  unit.ChangeAttack();
  game.RunSeconds(2);

  const Vec3 before = unit.Position();
  game.HoldKey(Key::W);
  game.RunSeconds(1);
  // A unit that was still held would stay in place in spite of the key.
  EXPECT_GT(Distance(before, unit.Position()), 5);
}

TEST(Buffs, NoDisguiseInterruptsAWarp) {
  Arena game = Arena::AsSurvivor();
  game.Local().ActiveSkillEffect(GrowthType::randomWarp);
  game.RunFrames(10);
  game.Local().ActiveSecretItemBuff(changeBanana);
  // This wait is the check: the warp must finish and let the unit go although a disguise began ten
  // frames into it.
  game.RunUntil([&] { return !game.Local().IsHeld(); });
}

TEST(Buffs, NoCopyIsEverImitated) {
  OnlineMatch match;
  match.Play("");
  for (int copy = 0; copy < 2; ++copy)
    match.Match().SpawnAI({.commanderSenderId = "11", .isMoxtarAI = true}, copy, true, 0);
  Random::Script([](int, int high, int) { return high - 1; });
  match.Local().ActiveSecretItemBuff(changeObjectEnemyMoxtar);
  match.game.RunFrames(2);
  // An underscore in the message is taken as the mark of a copy's id. With no message at all,
  // at(0) throws and the test fails.
  EXPECT_THAT(match.peer.HeardOf("change_object_enemy_moxtar").at(0).body.dump(),
              testing::Not(testing::HasSubstr("_")));
}

TEST(Buffs, ARevivalLastsFourSecondsAndEndsInSuperMode) {
  Arena game = Arena::AsSurvivor();
  PlayerCubeController& unit = game.Local();
  unit.ActivePersistenceBuff(Define::PersistenceBuffType::Rerays);
  unit.Reviving(false);
  game.RunSeconds(3.9f);
  // The revival has already used up the Rerays buff while the unit is still held. The checks at
  // 3.9 and 4.1 s enclose its end.
  EXPECT_TRUE(unit.isStop && unit.isInvincible && !unit.HasRerays());
  game.RunSeconds(0.2f);
  EXPECT_FALSE(unit.isStop || unit.isInvincible);
  EXPECT_EQ(game.Buff(), superModeShort);
}

TEST(Buffs, TheTrappersEyeNeedsTheSkillAndRunsOut) {
  Arena game;
  PlayerCubeController& unit = game.Local();
  unit.ActiveHiddenBuff(Define::HiddenBuffType::trapperEye);
  EXPECT_EQ(game.Buff(), normal);

  unit.GrowthUp(GrowthType::trapperEye, GrowthGrade::low);
  unit.ActiveHiddenBuff(Define::HiddenBuffType::trapperEye);
  EXPECT_EQ(game.Buff(), superModeMili);
  EXPECT_TRUE(game.OtherSurvivor().IsAliveStamp());
  // The hidden buff has a timer of its own, which is still running at 199 frames although
  // superModeMili is over after 118.
  game.RunFrames(199);
  EXPECT_FALSE(unit.currentHiddenBuffTimerDic.IsEmpty());
  game.RunFrames(2);
  EXPECT_TRUE(unit.currentHiddenBuffTimerDic.IsEmpty());
}

}  // namespace
}  // namespace qb

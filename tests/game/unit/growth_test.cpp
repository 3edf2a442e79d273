/*
 * Growth of hunters is played out in a real match: bananas are fed or growths granted straight
 * through GrowthUp, frames are run, and then the unit, its effects and the HUD are read back.
 * Growth takes hold over frames, so a check that depends on contact, distance or effects comes
 * after RunFrames or RunSeconds. The tests on game data walk the rows of GameDatas instead of
 * fixed names, so a new hunter or gear is covered without a change here. Where chance decides, the
 * draw is scripted before the match begins.
 */
#include "arena.h"
#include "game/core/data/game_datas.h"
#include "game/core/general_data_manager.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/unit/effects/particle_set_controller.h"

namespace qb {
namespace {

using enum GrowthType;
using enum GrowthGrade;

// Drops the stage's next banana on the unit, and says whether it was taken.
bool OfferBanana(Arena& game) {
  // The search result is dereferenced at once, so the stage must still have an active banana. An
  // eaten one turns inactive and is passed over by the next call, while a refused one stays active
  // and can be offered again.
  const Ref<Node> banana = *FindIf(game.Match().spawnedItems, [](const Ref<Node>& item) { return item->IsActive(); });
  banana->SetPosition(game.Local().Position() + UP);
  game.RunFrames(2);
  return !banana->IsActive();
}

// The level must hold until the last banana of its quota, since it is compared before each bite,
// and the icon of that level must then light up. At level 3 a banana is left lying until
// bananaDash gives the unit a new use for it.
TEST(Growth, BananasRaiseAHunterToLevelThreeAndThenStayOnTheGround) {
  Arena game;
  PlayerCubeController& unit = game.Local();
  for (int level = 0; level < 3; ++level) {
    for (int eaten = 0; eaten < unit.moxtarParamater->growthBananaCount[level]; ++eaten) {
      EXPECT_EQ(unit.moxtarLevel, level);
      EXPECT_TRUE(OfferBanana(game));
    }
    EXPECT_TRUE(game.Hud().moxtarSkillIcons[level]->IsActive());
  }
  EXPECT_EQ(unit.moxtarLevel, 3);
  EXPECT_FALSE(OfferBanana(game));

  unit.GrowthUp(bananaDash, low);
  // The refused banana still lies where the hunter stood, so the hunter is moved 20 units off and
  // the next offer starts with the two apart.
  game.Place(game.Match().myUnit, Arena::CENTER + RIGHT * 20.0f);
  game.RunFrames(2);
  EXPECT_TRUE(OfferBanana(game));
  EXPECT_EQ(game.Buff(), ItemBuffType::superModeShort);
}

// A slot whose grade its skill's row lacks, or an active skill without an icon, would fail here.
TEST(Growth, EveryHunterWithEveryGearCanTakeAllItsLevels) {
  // The hunter's own row comes first in the outfits, followed by one row for each of its gears.
  // Growths pile up on the same unit through the whole loop, and a frame is run after each outfit
  // so that the granted effects also get an update.
  Arena game;
  for (const MoxtarParamater& hunter : GameDatas::MoxtarDatas) {
    game.Local().ChangeMoxtar(hunter.id);
    std::vector<MoxtarParamater> outfits{hunter};
    for (const GearParamater* gear : GameDatas::GearsOf(hunter.id)) {
      outfits.push_back(*GeneralDataManager::GetMoxtarDataOnGear(hunter.id, gear->id));
    }
    for (const MoxtarParamater& outfit : outfits) {
      for (int level = 0; level < 4; ++level) {
        EXPECT_NO_THROW(game.Local().GrowthUp(outfit.growthType[level], outfit.growthGrade[level])) << hunter.id;
      }
      game.RunFrames();
    }
  }
}

TEST(Growth, ARandomSlotOfTheTopGradeIsGarbageInFourteenOfAHundredDraws) {
  // Only the draw from 1 to 101 is replaced, and others keep the value drawn. With 14 the last
  // slot turns into garbage and with 15 it does not, which puts the edge at fourteen. Either way
  // the random entry must be gone from the slots once the match has started.
  const MoxtarParamater& gambler = *GameDatas::MoxtarDatas.Find(
      [](const MoxtarParamater& row) { return row.growthType[3] == randomPowerUp && row.growthGrade[3] == hight; });
  for (const int draw : {14, 15}) {
    GameDriver game;
    Random::Script([draw](int from, int to, int drawn) { return from == 1 && to == 101 ? draw : drawn; });
    StartOfflineMatch(game, {.moxtarId = gambler.id, .until = MatchSetup::Phase::Start});
    const auto& types = MatchView::Local().moxtarParamaterGrowthTypes;
    EXPECT_EQ(types[3] == garbage, draw == 14);
    EXPECT_FALSE(types.Contains(randomPowerUp));
  }
}

TEST(Growth, SensesWorkWithinTheirRangeUnlessTheSurvivorHides) {
  Arena game;
  PlayerCubeController& unit = game.Local();
  const float speed = unit.defaultMoveSpeed;
  unit.particleSetController->LoadParticle({burning});
  unit.GrowthUp(sensDistanceDetail_gear, low);  // 39
  unit.GrowthUp(jammingMapDash_gear, middle);   // 31
  unit.GrowthUp(burning, low);                  // 27
  // Counts the senses that are playing, with each true counting as 1. The total alone would not
  // tell which ones play, so the distance display is matched with the first and the raised speed
  // with the second. Walking inward past 39, 31 and 27 gives 0, 1, 2 and 3.
  const auto sensesAt = [&](float distance) {
    game.PlaceAhead(game.OtherSurvivor(), distance);
    game.RunSeconds(0.4f);
    const ParticleSetController& effects = *unit.particleSetController;
    EXPECT_EQ(game.Hud().distanceNumBase->IsActive(), effects.IsPlayingSens());
    EXPECT_EQ(unit.moveSpeed > speed, effects.IsPlayingJamming());
    return effects.IsPlayingSens() + effects.IsPlayingJamming() + effects.IsPlayingLoadedParticle(burning);
  };
  EXPECT_EQ(sensesAt(40), 0);
  EXPECT_EQ(sensesAt(38), 1);
  EXPECT_EQ(sensesAt(30), 2);
  EXPECT_EQ(sensesAt(26), 3);
  game.OtherSurvivor().ActiveSecretItemBuff(ItemBuffType::invisible);
  EXPECT_EQ(sensesAt(26), 0);
}

TEST(Growth, SpeedByDistanceRisesUpToSixtyUnits) {
  Arena game;
  game.Local().GrowthUp(distanceSpeedPeaky_gear, hight);
  // From 30 to 60 units the speed gains 5.1, from 6.6 to 11.7, and at 100 it is still 11.7.
  for (const auto& [distance, speed] : {std::pair{30.0f, 6.6f}, {60.0f, 11.7f}, {100.0f, 11.7f}}) {
    game.PlaceAhead(game.OtherSurvivor(), distance);
    game.RunFrames(2);
    EXPECT_NEAR(game.Local().moveSpeed, speed, 1e-4f);
  }
}

TEST(Growth, EachTreasureTakesOnePowerAwayOrGrantsIt) {
  for (const GrowthType skill : {treasurePower, treasurePowerRev}) {
    Arena game;
    PlayerCubeController& unit = game.Local();
    // The place of each power in the list is the id of the treasure that switches it, so the order
    // must not change. The distance of the sense is kept squared, hence 57 * 57.
    const auto powers = [&] {
      return std::vector{unit.GetUnitBodyScale().x == 1.75f,
                         unit.bananaGetEffectType == Define::BananaGetEffectType::bananaDash,
                         unit.moveSpeed == 6 * 1.23f, unit.attackMoveDistance == 12, unit.sensDistance == 57 * 57};
    };
    unit.GrowthUp(skill, low);
    std::vector expected(5, skill == treasurePower);
    // Ids are released out of order to show that each touches its own power alone. With
    // treasurePower all five start true, and after id 3 only the fourth, the attack distance, is
    // false. With treasurePowerRev they start false and turn true one by one.
    for (const int id : {3, 0, 4, 1, 2}) {
      EXPECT_EQ(powers(), expected);
      game.Match().gameStageController->ReleaseTreasure(id);
      unit.TreasureReleaseEffect(id, false);
      expected[id].flip();
    }
    EXPECT_EQ(powers(), expected);
  }
}

}  // namespace
}  // namespace qb

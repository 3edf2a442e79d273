// Seeded matches on the real stages, from the start to the catch or the end of the clock.
#include <map>

#include "engine/base/lists.h"
#include "engine/physics/physics.h"
#include "field.h"
#include "game/core/layers.h"
#include "game/match/stage/game_stage_controller.h"

namespace qb {
namespace {

using Role = MatchSetup::Role;

constexpr int MATCHES = 5;  // for each stage and role
// The share of flights is a statistic, and five matches leave it within a few flights of its bound on one stage.
constexpr int FLIGHT_MATCHES = 20;
constexpr float LOOK_EVERY = 0.25f;

// Watches a match, and fails the test for a computer unit that gets stuck or leaves the stage.
class Referee {
 public:
  Referee(Role role, int stageId, int seed)
      : game({.role = role, .stageId = stageId},
             {.seed = static_cast<uint64_t>(seed), .frameRate = 30, .isWatched = false}) {}

  void WatchToTheEnd(const Action& look = {}) {
    while (!game.Match().isEndGame && !testing::Test::HasFailure()) {
      for (const Seat& seat : game.Match().playerDatas.Values()) {
        if (seat->enemyCubeController) Inspect(*seat->enemyCubeController);
      }
      Call(look);
      game.RunSeconds(LOOK_EVERY);
    }
  }

  OfflineMatch game;

 private:
  // A strike, a knock-down and the wait for the next strike can follow one another.
  static constexpr float LONGEST_STAY = 12;
  static constexpr float STAY_RADIUS = 2;

  struct Stay {
    Vec3 place;
    float since = 0;
  };

  void Inspect(EnemyCubeController& unit) {
    const Vec3 here = unit.Position();
    const float now = game.Match().countTime;
    SCOPED_TRACE(
        fmt::format("unit {} at ({:.1f}, {:.1f}, {:.1f}) after {:.1f} s", unit.senderId, here.x, here.y, here.z, now));
    EXPECT_TRUE(Physics::Raycast(here + UP, -UP, 8, layer::STAGE_MASK)) << "there is no stage under it";

    // A survivor rests where it feels safe, and in a disguise.
    const bool isResting =
        !unit.isMoxtar && !unit.IsHeld() && (unit.moveSpeed == 0 || unit.agent->RemainingDistance() < 1);
    Stay& stay = stays.try_emplace(unit.senderId, Stay{here, now}).first->second;
    if (isResting || Distance(here, stay.place) > STAY_RADIUS) stay = {here, now};
    EXPECT_LT(now - stay.since, LONGEST_STAY) << "it is stuck";
  }

  std::map<std::string, Stay> stays;
};

class WholeMatches : public testing::TestWithParam<int> {};

TEST_P(WholeMatches, HuntersCatchASurvivorWhoStandsInTheOpen) {
  int catches = 0;
  for (int seed = 1; seed <= MATCHES; ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    Referee referee(Role::Survivor, GetParam(), seed);
    referee.WatchToTheEnd();
    catches += referee.game.Match().isMoxtarWin;
  }
  EXPECT_GE(catches, MATCHES - 1);
}

TEST_P(WholeMatches, TheSurvivorRunsFromHuntersWhoApproach) {
  constexpr float ALARMING = 25;
  constexpr float TOO_LATE = 8;
  int threats = 0, flights = 0;
  for (int seed = 1; seed <= FLIGHT_MATCHES; ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    Referee referee(Role::Hunter, GetParam(), seed);
    referee.WatchToTheEnd([&] {
      const EnemyCubeController& survivor = MatchView::OtherSurvivor();
      const auto hunters = MatchView::Match().GetNearMoxtarPositionRanking(survivor.Position(), ALARMING);
      if (hunters.empty() || survivor.isHide || survivor.IsHeld()) return;
      const Vec3 away = survivor.Position() - hunters.front();
      if (Length(away) < TOO_LATE) return;
      ++threats;
      flights += Dot(survivor.agent->Velocity(), away) > 0;
    });
  }
  EXPECT_GT(flights, threats / 2);
}

INSTANTIATE_TEST_SUITE_P(OnStage, WholeMatches, testing::Range(0, 5));

}  // namespace
}  // namespace qb

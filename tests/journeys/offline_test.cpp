// Whole matches against computer players, with nothing but fingers: from the home screen through the result and back.
#include "errands.h"
#include "game/profile/player_data_manager.h"
#include "seed.h"
#include "support/match_fixture.h"
#include "support/scripted_player.h"

namespace qb {
namespace {

PlayerDataManager& Profile() { return *PlayerDataManager::Instance(); }

// What a match adds to.
struct Tally {
  // Compares the five counts together, so a change in one that should have stayed the same fails
  // too.
  bool operator==(const Tally&) const = default;

  // These initializers read the profile when a Tally is made, so Tally() is a snapshot of that
  // moment.
  int coins = Profile().GetHoldCoin();
  int stones = Profile().GetHoldStone();
  int wins = Profile().GetHumanWinCount("") + Profile().GetMoxtarWinCount("");
  int asSurvivor = Profile().GetBattleCount(/*isHuman=*/true, "");
  int asHunter = Profile().GetBattleCount(/*isHuman=*/false, "");
};

// The game is a member and so exists before the constructor's body, which prepares the profile and
// then opens the home screen.
class Offline : public testing::Test {
 protected:
  Offline() {
    BecomeARegular();
    game.Open("OutGame");
  }

  // From the waiting room to the result's buttons.
  void PlayMatchAs(MatchSetup::Role role) {
    // Taken before the match starts; what the match should add is then added to it by hand.
    Tally expected;
    game.RunUntil([] { return InGameManager::Registered() && MatchView::Match().isStartGame; }, 20);
    const InGameManager& match = MatchView::Match();
    ASSERT_EQ(match.isEscaper, role == MatchSetup::Role::Survivor);
    ScriptedPlayer(JourneySeed()).PlayToTheEnd(game);
    ++(match.isEscaper ? expected.asSurvivor : expected.asHunter);
    // True when the player's side won: a survivor needs isMoxtarWin to be false, a hunter needs it
    // to be true.
    expected.wins += match.isMoxtarWin != match.isEscaper;

    game.WaitFor("InGameCanvas/Skip", 20);
    game.Tap("InGameCanvas/Skip");
    game.WaitFor("CoinPopUp/Collect");
    // The amounts are read off the pop-up, so the profile must gain just what the player was
    // shown.
    expected.coins += std::stoi(game.TextOf("CoinPopUp/Coins"));
    if (game.IsShown("CoinPopUp/Stones")) expected.stones += std::stoi(game.TextOf("CoinPopUp/Stones"));
    game.Tap("CoinPopUp/Collect");
    game.WaitFor("ResultPanel/Home");
    EXPECT_EQ(Tally(), expected);
  }

  void ExpectRewardsAtHomeAndAfterARestart() {
    const Tally earned;
    // Without this a match that pays nothing would pass the comparisons below.
    EXPECT_GT(earned.coins, 0);
    game.Tap("ResultPanel/Home");
    game.WaitFor("TopPanel/Play");
    // The label may lag behind the profile, so it gets time to reach the amount.
    game.RunUntil([&] { return game.TextOf("Coins/Amount") == std::to_string(earned.coins); });
    game.Restart();
    EXPECT_EQ(Tally(), earned);
  }

  GameDriver game{{.seed = JourneySeed()}};
};

TEST_F(Offline, AHunterPlaysAndIsPaid) {
  game.Tap("TopPanel/Play");
  // The survivor is drawn from the local player, who is 0, and the first two computer players.
  Random::Script([](int low, int high, int drawn) { return low == 0 && high == 3 && drawn == 0 ? 1 : drawn; });
  game.RunUntil([] { return InGameManager::Registered() && MatchView::Match().isMatchingReady; });
  // The scripted draw is dropped once the seats are settled, so that it doesn't bend draws within
  // the match.
  Random::Script({});
  PlayMatchAs(MatchSetup::Role::Hunter);
  ExpectRewardsAtHomeAndAfterARestart();
}

TEST_F(Offline, AVolunteerSurvivesTwiceAndIsPaid) {
  game.Tap("TopPanel/Candidacy");
  FindWayHome(game);
  game.Tap("TopPanel/Play");
  PlayMatchAs(MatchSetup::Role::Survivor);
  game.Tap("Buttons/Restart");
  // PlayMatchAs begins by looking for a match that has started, so the tap gets a frame to take
  // effect first.
  game.RunFrames();
  PlayMatchAs(MatchSetup::Role::Survivor);
  ExpectRewardsAtHomeAndAfterARestart();
}

}  // namespace
}  // namespace qb

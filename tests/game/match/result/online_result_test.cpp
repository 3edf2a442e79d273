// The result of a match that a room has ended.
#include "result_fixture.h"
#include "support/online_match.h"

namespace qb {
namespace {

using testing::ElementsAre;

// An online match with a scripted peer in the room, whose messages bring about the ending, and the
// steps from there through the result's pop-ups.
class OnlineResult : public testing::Test, protected OnlineMatch {
 protected:
  void Skip() {
    game.WaitFor("Skip");
    game.Tap("Skip");
  }
  void Collect() {
    game.WaitFor("CoinPopUp/Collect");
    game.RunSeconds(0.5f);
    game.Tap("CoinPopUp/Collect");
    game.RunSeconds(1);
  }

  // Read as the fixture is built, before a test enters a match, so that the difference afterwards
  // is the reward alone.
  const int coinsBefore = Profile().GetHoldCoin();
  const int stonesBefore = Profile().GetHoldStone();
};

TEST_F(OnlineResult, ACatchPaysOnceThoughItIsToldTwiceAndEveryoneLeaves) {
  AddBots(3);
  Enter();
  peer.Start({.survivor = "11"});
  game.RunUntil([] { return Match().IsStartGameTracker(); }, 20);
  Place(Match().FindSeat("12"), Match().humanUnit.Position() + FORWARD * 5.f);
  // The first catch decides: the second one and the end of time come too late to change the
  // catcher or pay again.
  Hear("12", "end_game", Json::array({"12"}));
  Hear("13", "end_game", Json::array({"13"}));
  Hear("", "time_up");
  for (const char* bot : {"11", "12"}) peer.RemoveBot(bot);
  game.RunSeconds(0.5f);
  // Kept before the result opens, because the coins are checked against it: 200 for the match and
  // one for each unit of flight.
  const int flight = Match().humanJumpDistance;
  ASSERT_GT(flight, 0);
  Match().GoResultPanel();
  Collect();
  // Opening the result a second time must pay nothing more, as the counts of 1 below show.
  Match().GoResultPanel();

  // The catcher has left the room, but the seat still holds the name for the result.
  EXPECT_EQ(game.TextOf("NameGroup1/Name"), Match().FindSeat("12")->userName);
  EXPECT_EQ(Profile().GetHoldCoin() - coinsBefore, 200 + flight);
  EXPECT_EQ(Profile().GetHoldStone() - stonesBefore, 1);
  EXPECT_EQ(Profile().GetRankPoint(""), 1);
  EXPECT_EQ(Profile().GetMoxtarWinCount(""), 1);
  EXPECT_EQ(Profile().GetBattleCount(false, ""), 1);
  EXPECT_TRUE(game.HasLogged("Moxtaar Win"));  // this client commands
  // Bots 11 and 12 were removed, so one member is left once this client has gone too.
  game.RunUntil([&] { return peer.Members().size() == 1; });
  EXPECT_THAT(peer.Members(), ElementsAre("13"));
}

TEST_F(OnlineResult, AConnectionThatBreaksAfterTheEndingCostsNoReward) {
  Play("");
  Hear("", "time_up");
  // The ending has already been heard, so the reward must be paid without the room.
  peer.BreakConnections();
  game.RunUntil([] { return !Room().IsOpened(); });
  Skip();
  Collect();

  EXPECT_EQ(Profile().GetHoldCoin() - coinsBefore, 1600);
  EXPECT_EQ(Profile().GetHoldStone() - stonesBefore, 1);
  EXPECT_EQ(Profile().GetHumanWinCount(""), 1);
  EXPECT_FALSE(game.HasLogged("Human Win"));
}

TEST_F(OnlineResult, AHunterSeesTheSurvivorsFinishAndGetsWhatWasGuarded) {
  Play();
  for (int id = 0; id < 4; ++id) Hear("11", "get_treasure", {id, false});
  // Four treasures were freed one by one and the finish takes the fifth, so none is left guarded
  // and the hunter's coins stay as they were.
  Hear("11", "technical_finish", 2);
  peer.RemoveBot("11");
  Skip();
  game.WaitFor("Buttons/Restart");

  EXPECT_TRUE(game.ShowsText("Treasures guarded ×0"));
  EXPECT_EQ(Profile().GetHoldCoin(), coinsBefore);
  EXPECT_EQ(Profile().GetMoxtarLoseCount(), 1);
}

}  // namespace
}  // namespace qb

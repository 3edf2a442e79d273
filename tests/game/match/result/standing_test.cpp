/*
 * Follows the points of a match into the stored rank with its bar, and out to the web rankings.
 * The rank test stores a standing, finishes a match and compares the standing before and after the
 * reward is collected. The ranking tests script the web replies through a RoomPeer, then earn
 * points; a score goes out only if it beats the minimum in the reply, so the stored points and the
 * scripted minimum together decide what is posted.
 */
#include "engine/platform/platform.h"
#include "engine/ui/image.h"
#include "game/core/general_data_manager.h"
#include "game/match/result/score_posts.h"
#include "result_fixture.h"
#include "support/room_peer.h"

namespace qb {
namespace {

using Define::RankingType;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(ResultRank, TheBarFollowsThePointsAcrossSectionsAndRanks) {
  // A standing reads rank, section, points. In {1, 10} the section takes 130, so 128 + 13 carries
  // 11 over into {2, 1}. {5, 10} is the end: its text is "0/0" and 13 more points leave its 0
  // unchanged, yet the bar is full for a player who has just arrived from section 9.
  struct Case {
    BattleRank before, after;
    const char* text;
    float fill;
  };
  // A gold finish is worth 13 points.
  const Case CASES[] = {
      {{1, 1, 26}, {1, 1, 39}, "39/40", 39 / 40.f},
      {{1, 1, 27}, {1, 2, 0}, "0/50", 0},
      {{1, 10, 128}, {2, 1, 11}, "11/130", 11 / 130.f},
      {{5, 9, 6295}, {5, 10, 8}, "0/0", 1},
      {{5, 10, 0}, {5, 10, 0}, "0/0", 0},
  };
  for (const Case& row : CASES) {
    SCOPED_TRACE(row.before.points);
    EndingMatch game(AS_SURVIVOR);
    row.before.Store();
    game.FinishTechnically(2);
    game.ShowResult();
    // Showing the result leaves the rank alone; it moves once the reward is collected.
    EXPECT_EQ(BattleRank::Load(), row.before);
    game.Tap("CoinPopUp/Collect");
    game.RunSeconds(1.5f);

    // Comparing sections is enough here, as the row that changes rank also goes from section 10 to
    // 1.
    const bool isPromoted = row.after.section != row.before.section;
    EXPECT_EQ(BattleRank::Load(), row.after);
    EXPECT_EQ(Profile().GetGPoint(""), 13);
    EXPECT_EQ(game.TextOf("Rank/Bar"), row.text);
    EXPECT_FLOAT_EQ(game.Result().battleRankPointBar->FillAmount(), row.fill);
    EXPECT_EQ(game.ShowsText("Rank Up!!"), isPromoted);
    EXPECT_EQ(GeneralDataManager::Instance()->isRankUpRecently, isPromoted);
    EXPECT_EQ(game.ShowsText("You are now a Green Banana!"), row.after.rank != row.before.rank);
    if (row.after == BattleRank{1, 2, 0}) game.Screenshot("result_rank_up");
  }
}

class ScorePosts : public testing::Test {
 protected:
  // The null belongs to another ranking and must not spoil the figures for the total points.
  static std::string MinScores(Json season, Json total) {
    return WriteJson({{"Season", "20240700"},
                      {"RankingMoxtarFinish", 1},
                      {"RankingMoxtarFinishTotal", nullptr},
                      {"RankingTotalPoint", season},
                      {"RankingTotalPointTotal", total}});
  }
  // As the result screen does it: first the post, then the store.
  static void Earn(GameDriver& game, int points) {
    // The score sent is the stored sum plus these points, so storing first would count them twice:
    // with 99 stored, 1 more has to give 100, not 101.
    SendScoreRanking(RankingType::TotalPoint, points);
    Profile().IncrementGPoint(points, "");
    Profile().IncrementGPoint(points, Profile().GetRankingSeason());
    // Leaves time for the request, its reply and the post that depends on it.
    game.RunFrames(10);
  }
  std::vector<std::string> Posted(const std::string& page) const {
    std::vector<std::string> posts;
    for (const std::string& body : peer.web.Requests(page)) {
      const Json post = ParseJsonOrThrow(body);
      posts.push_back(post["rankingType"].get<std::string>() + " " + post["score"].get<std::string>());
    }
    return posts;
  }

  // As a fixture member the peer outlives the game that each test body attaches to it.
  RoomPeer peer;
};

TEST_F(ScorePosts, BeginAtTheThresholdAndCountTheMatchOnce) {
  peer.web.Script("getRankingMinScoreAll", MinScores("99", 1100));
  GameDriver game(peer.Attach());
  game.RunFrames();
  Profile().IncrementGPoint(1000, "");
  Earn(game, 99);
  // A season score of 99 does not even cause a request, although the total is 1099 by now; the
  // 100th point does.
  EXPECT_THAT(peer.web.Requests("getRankingMinScoreAll"), IsEmpty());

  Earn(game, 1);
  const Json post = {{"rankingType", "TotalPoint"},
                     {"score", "100"},
                     {"playerId", Profile().GetPlayerGuid()},
                     {"playerName", Profile().GetUserName()},
                     {"season", "20240700"}};
  EXPECT_THAT(peer.web.Requests("setRanking"), ElementsAre(WriteJson(post)));
  EXPECT_THAT(Posted("setRankingTotal"), IsEmpty());  // a tie is not enough
  EXPECT_TRUE(Profile().IsSendRanking("20240700"));
  EXPECT_FALSE(Prefs().HasUnsavedChanges());

  // The total goes from 1100 to 1105 and now beats the minimum. The earlier reply is used again,
  // so no second request is made.
  Earn(game, 5);
  EXPECT_THAT(Posted("setRankingTotal"), ElementsAre("TotalPoint 1105"));
  EXPECT_EQ(peer.web.Requests("getRankingMinScoreAll").size(), 1u);
}

TEST_F(ScorePosts, AnUnusableReplyPostsNothing) {
  GameDriver game(peer.Attach());
  game.RunFrames();
  // These are no JSON, no object, and an object without the total figure. An unusable reply is not
  // kept, so each Earn asks again, five times in all.
  for (const std::string& reply : std::vector<std::string>{"<html>", "[]", R"({"RankingTotalPoint": 0})"}) {
    peer.web.Script("getRankingMinScoreAll", reply);
    Earn(game, 200);
  }
  peer.web.ScriptFailure("getRankingMinScoreAll");
  Earn(game, 200);
  peer.web.Script("getRankingMinScoreAll", MinScores("many", 0));
  Earn(game, 200);

  EXPECT_EQ(peer.web.Requests("getRankingMinScoreAll").size(), 5u);
  EXPECT_THAT(Posted("setRanking"), IsEmpty());
  EXPECT_THAT(Posted("setRankingTotal"), IsEmpty());
  EXPECT_TRUE(game.HasLogged("getRankingMinScoreAll "));
}

TEST_F(ScorePosts, AMatchsPostsOutliveItsScene) {
  peer.web.Script("getRankingMinScoreAll", R"({"RankingHomeRun": 4, "RankingHomeRunTotal": 4})");
  EndingMatch game(AS_HUNTER, peer.Attach());
  // Four stored for the season and one from this match make 5, which beats 4. The total has only
  // the new one and stays below its minimum.
  for (int i = 0; i < 4; ++i) Profile().IncrementHomeRun(Profile().GetRankingSeason());
  game.CatchBy(game.Local(), 130, true);
  game.Match().GoResultPanel();
  // Leaving right after the panel opens gives the request no frames to finish, so the posts have
  // to be completed without the result scene.
  game.Result().OnClickReturnTopButton();
  game.RunSeconds(2);

  EXPECT_THAT(Posted("setRanking"), ElementsAre("HomeRun 5"));
  EXPECT_THAT(Posted("setRankingTotal"), IsEmpty());
}

}  // namespace
}  // namespace qb

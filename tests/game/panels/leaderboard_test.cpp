/*
 * Drives the records panel against scripted leaderboard replies and checks the rows, rewards,
 * statistics and graph that come of them. Most replies are scripted before the panel opens; the
 * fixture then taps the tabs and reads the boards back as lines of text. The number of requests
 * that reached the web peer shows what was kept and what was asked for again. SlowPage holds back
 * the request for one page, so that a reply can arrive after another season has been chosen.
 */
#include "engine/platform/platform.h"
#include "home_panel_test.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int SECOND_PLACE_TITLE = 207;  // of the points board

// Keeps the requests for one page back until they are let go.
class SlowPage : public HttpTransport {
 public:
  // The transport in use moves into the new object before that object takes its place, so other
  // pages still reach it. Platform owns the result, and the reference lasts until its transport is
  // replaced.
  static SlowPage& Install(std::string page) {
    auto slow = std::make_unique<SlowPage>();
    slow->page = std::move(page);
    slow->network = std::move(Platform::Get().http);
    return static_cast<SlowPage&>(*(Platform::Get().http = std::move(slow)));
  }

  void Start(const HttpRequest& request, Completion done) override {
    if (!request.url.ends_with(page)) return network->Start(request, std::move(done));
    // Copies the request and its completion, as the reference may be gone when LetGo runs. One
    // request is held at a time: a second match would replace the first, which then goes
    // unanswered.
    LetGo = [=, this] { network->Start(request, done); };
  }
  void Poll() override { network->Poll(); }
  bool IsBusy() const override { return network->IsBusy(); }

  Action LetGo;

 private:
  std::string page;
  std::unique_ptr<HttpTransport> network;
};

class Leaderboards : public HomePanelTest {
 protected:
  void OpenRecords() {
    EnterHome();
    Tap("TopPanel/Records");
  }
  void Tap(std::string_view path) {
    game.Tap(path);
    game.RunFrames(3);
  }
  std::vector<std::string> Board() const { return Read("Board"); }

  // Last season the player came second for points.
  std::string LastSeason() const {
    const Json first = {{"playerId", "p1"}, {"score", 5}, {"playerName", "Old"}};
    // One score is a number and the other a string, and both must be readable. These rows are
    // objects in an array, while the other seasons pair an ID with a "score_QZQ_name" text.
    const Json second = {{"playerId", ownId}, {"score", "4"}, {"playerName", "Pip"}};
    return WriteJson({{"RankingTotalPoint", {first, second}}});
  }

  // Stands before shortId, which is cut from it, because members are initialised in the order of
  // their declaration.
  const std::string ownId = Profile().GetPlayerGuid();
  const std::string shortId = ownId.substr(0, 8);
};

TEST_F(Leaderboards, KeepTheServersOrderAndMarkThePlayer) {
  peer.web.Script(
      "getRankingAll",
      WriteJson(
          {{"RankingTotalPoint",
            {{"zzzzz", "20_QZQ_a_QZQ_b"}, {"broken", 77}, {ownId, "880_QZQ_Pip"}, {"0123456789", "9_QZQ_<size=99>x"}}},
           {"RankingHomeRun", {{"p", "3_QZQ_Bat"}}},
           {"RankingMoxtarFinish", Json::array({1})}}));
  OpenRecords();
  // The order is the server's, not the score's: 20 stands above 880. The unreadable second entry
  // is left out but keeps its place, so the numbers go from 1 to 3. The ten-character ID is cut to
  // eight, and the five-character one shows as nothing.
  EXPECT_THAT(Board(), ElementsAre("1.|a||20", "3.|Pip|" + shortId + "|880", "4.|<size=99>x|01234567|9"));
  const auto blueOf = [&](int row) {
    return Part(Rows("Board")[row], "Name").GetNode().Get<ui::Label>()->GetColor().b;
  };
  EXPECT_EQ(blueOf(0), 0);
  EXPECT_EQ(blueOf(1), 1);

  Tap("Boards/HomeRuns");
  EXPECT_THAT(Board(), ElementsAre("1.|Bat||3"));
  for (const char* unreadable : {"Boards/Catches", "Boards/PerfectWins"}) {
    Tap(unreadable);
    EXPECT_THAT(Board(), IsEmpty());
    EXPECT_TRUE(game.IsShown("Board/Empty"));
  }

  // The filter replaces the other names but not the player's own. It works on the reply already
  // held, as the single request shows.
  Profile().ChangeNameFilterFlag();
  Tap("Boards/Points");
  EXPECT_THAT(Board(), ElementsAre(HasSubstr("|Moxtar|"), HasSubstr("|Pip|"), HasSubstr("|Moxtar|")));
  EXPECT_THAT(peer.web.Requests("getRankingAll"), SizeIs(1));
}

TEST_F(Leaderboards, ShowAHundredRowsAtMostAndAskAgainOnlyAfterAFailure) {
  Json crowd;
  for (int i = 0; i < 150; ++i) crowd["p" + std::to_string(i)] = "1_QZQ_n";
  peer.web.Script("getRankingAll", WriteJson({{"RankingTotalPoint", crowd}}));
  peer.web.ScriptFailure("getRankingTotalAll");
  OpenRecords();
  EXPECT_THAT(Board(), SizeIs(100));

  // This request fails, so the rows of the current season stay. Of the two visits to AllTime
  // below, the first asks again and the second uses what came, which makes two requests with the
  // failed one.
  Tap("Seasons/AllTime");
  EXPECT_THAT(Board(), SizeIs(100));
  peer.web.Script("getRankingTotalAll", R"({"RankingTotalPoint": {"p": "7_QZQ_Ever"}})");
  for (const char* season : {"Seasons/Current", "Seasons/AllTime", "Seasons/Current", "Seasons/AllTime"}) Tap(season);
  EXPECT_THAT(Board(), ElementsAre("1.|Ever||7"));
  EXPECT_THAT(peer.web.Requests("getRankingTotalAll"), SizeIs(2));

  game.HitKey(Key::Back);
  EXPECT_FALSE(game.IsShown("RecordsPanel"));
  Tap("TopPanel/Records");
  EXPECT_THAT(Board(), SizeIs(100));
  EXPECT_THAT(peer.web.Requests("getRankingAll"), SizeIs(1));
}

TEST_F(Leaderboards, ALateReplyIsKeptForItsOwnSeasonAndStillPaysItsReward) {
  SlowPage& slow = SlowPage::Install("getBeforeRankingAll");
  peer.web.Script("getBeforeRankingAll", LastSeason());
  peer.web.Script("getRankingTotalAll", R"({"RankingTotalPoint": {"p": "7_QZQ_Ever"}})");
  OpenRecords();
  Tap("Seasons/Previous");
  Tap("Seasons/AllTime");
  // The reply for Previous arrives while AllTime is on show. It pays the title at once but leaves
  // the board alone; its rows appear when Previous is chosen again, with no second request or
  // pop-up.
  slow.LetGo();
  EXPECT_THAT(DismissPopUp(), HasSubstr("2位！"));
  EXPECT_TRUE(Profile().IsHoldTitle(SECOND_PLACE_TITLE));
  EXPECT_THAT(Board(), ElementsAre("1.|Ever||7"));

  Tap("Seasons/Previous");
  EXPECT_THAT(Board(), ElementsAre("1.|Old||5", "2.|Pip|" + shortId + "|4"));
  EXPECT_FALSE(game.IsShown("CommonPopUp"));
  EXPECT_THAT(peer.web.Requests("getBeforeRankingAll"), SizeIs(1));
}

TEST_F(Leaderboards, NoRewardComesOfAReplyWhoseSelectedBoardIsMissing) {
  peer.web.Script("getBeforeRankingAll", LastSeason());
  OpenRecords();
  // The reply holds the points board alone, so with this board selected the second place in it
  // pays nothing.
  Tap("Boards/HomeRuns");
  Tap("Seasons/Previous");
  EXPECT_THAT(Board(), IsEmpty());
  EXPECT_FALSE(Profile().IsHoldTitle(SECOND_PLACE_TITLE));
}

TEST_F(Leaderboards, OwnStatisticsFollowTheSeason) {
  const std::string season = Profile().GetRankingSeason();
  for (int i = 0; i < 7; ++i) Profile().IncementBattleCount(false, season);
  for (int i = 0; i < 2; ++i) Profile().IncrementMoxtarWinCount(season);
  Profile().IncementBattleCount(true, season);
  Profile().IncrementHumanTechnicalWinCount(season);
  Profile().SetGPoint(40, Profile().GetBeforeRankingSeason());
  Profile().SetGPoint(900, "");
  OpenRecords();
  // 7 matches as Moxtar and 1 as survivor make 8. 2 wins out of 7 are 28.6%, rounded to 29.
  EXPECT_EQ(game.TextOf("MyData/Matches/Value"), "8×");
  EXPECT_EQ(game.TextOf("AsMoxtar/WinRate/Value"), "29%");
  Tap("Roles/Survivor");
  EXPECT_FALSE(game.IsShown("AsMoxtar"));
  EXPECT_EQ(game.TextOf("AsSurvivor/PerfectWins/Value"), "1×");

  Tap("Seasons/Previous");
  EXPECT_EQ(game.TextOf("MyData/Points/Value"), "40");
  Tap("Seasons/AllTime");
  EXPECT_EQ(game.TextOf("MyData/Points/Value"), "900");
}

TEST_F(Leaderboards, TheGraphComparesHeldHuntersWithTheLargestCountOfAny) {
  Profile().AddAvatarId(5);
  for (const int hunter : {0, 5, 5, 9, 9, 9, 9}) Profile().IncrementUseMoxtarCount(hunter);
  Profile().IncrementUseMoxtarFinishCount(0);
  const auto bars = [&] {
    std::vector<float> shares;
    for (const auto& row : Rows("GraphPopUp"))
      shares.push_back(Part(row, "Fill").GetNode().Get<ui::Image>()->FillAmount());
    return shares;
  };
  OpenRecords();
  Tap("Menu/Graph");
  // Hunter 9 is not held and gets no bar, but its 4 uses set the scale: 1/4 and 2/4.
  EXPECT_THAT(bars(), ElementsAre(0.25f, 0.5f));
  Tap("Graphs/Catches");
  Tap("GraphPopUp/Close");
  Tap("Menu/Graph");
  // The chosen graph is still selected after closing and reopening. Its largest count is 1, so the
  // bars are 1/1 and 0/1.
  EXPECT_THAT(bars(), ElementsAre(1, 0));
}

}  // namespace
}  // namespace qb

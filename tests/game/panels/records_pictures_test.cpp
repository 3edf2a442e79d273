// Walks through the records, the rank detail and the collaboration panel in every language, and keeps pictures of them.
#include "engine/world/screen.h"
#include "game/core/data/game_datas.h"
#include "home_panel_test.h"

namespace qb {
namespace {

using namespace std::chrono_literals;

// The name ends up in both the test name and the picture names, so it has to be unique and made of
// characters that GoogleTest accepts.
struct Edition {
  SystemLanguage language;
  const char* name;
  Vec2 screenSize;
};

class RecordsPictures : public HomePanelTest, public testing::WithParamInterface<Edition> {
 protected:
  // Everything is set before EnterHome, so the home screen is built with this size, language and
  // event. The schedule starts now and its other times lie an hour ahead, which keeps the event
  // open during the walk.
  RecordsPictures() {
    Screen::SetSize(GetParam().screenSize);
    Profile().SetLanguageSetting(GetParam().language);
    const DateTime now = WallClock::Now();
    GameDatas::CollaboScheduleData = {{1, now, now + 1h, now + 1h, 0}};
    peer.web.Script("checkCollaboAchieved", "true");
    PlayASeason();
  }
  // The schedule is global and would otherwise stay open for later tests in the same process.
  ~RecordsPictures() override { GameDatas::CollaboScheduleData = {}; }

  void PlayASeason() {
    for (int i = 0; i < 24; ++i) {
      Profile().AddAvatarId(i % 9);
      // Squares modulo 7 are 0, 1, 2 or 4, so four hunters get 4, 7, 6 and 7 uses and the others
      // none, which gives the graph uneven bars.
      Profile().IncrementUseMoxtarCount(i * i % 7);
      for (const std::string& season : {Profile().GetRankingSeason(), std::string()}) {
        Profile().IncementBattleCount(false, season);
        Profile().IncrementGPoint(370, season);
        if (i % 2) Profile().IncrementMoxtarWinCount(season);
      }
    }
    Profile().SetBattleRank(3);
    Profile().SetBattleRankSection(4);
    Profile().SetRankPoint(40);
    Profile().AddChallengeStat(20);

    Json board;
    int score = 14'000;
    for (const char* name :
         {"Plantain", "バナナ大王", "WWWWWWWWWWWW", "Pip", "바나나", "Split", "Mash", "Peely", "Nana"}) {
      // The ID is made before the score is lowered. The products run from 14,000 × 99,991 =
      // 1,399,874,000, which fits an int, down to 3,760 × 99,991 = 375,966,160, which still has
      // eight hex digits. The scores shown run from 12,720 to 2,480.
      const std::string id =
          name == std::string("Pip") ? Profile().GetPlayerGuid() : fmt::format("{:x}", score * 99'991);
      board[id] = fmt::format("{}_QZQ_{}", score -= 1'280, name);
    }
    // No other board is scripted, which is why HomeRuns gives the picture of an empty board.
    peer.web.Script("getRankingAll", WriteJson({{"RankingTotalPoint", board}}));
  }

  // Lets the screen settle before the picture is taken, and checks a widget of the target first,
  // so that a tap that led nowhere fails the test.
  void TapAndKeep(std::string_view button, std::string_view screen, std::string_view picture) {
    game.Tap(button);
    game.RunSeconds(0.9f);
    EXPECT_TRUE(game.IsShown(screen));
    game.Screenshot(fmt::format("{}_{}", picture, GetParam().name));
  }
};

// Each pop-up is closed before the next button is tapped, and the last wait shows that the way
// back ends at the home screen.
TEST_P(RecordsPictures, EveryScreenIsReachedAndLeftByTaps) {
  EnterHome();
  TapAndKeep("TopPanel/Records", "Board/Place", "records");
  TapAndKeep("Boards/HomeRuns", "Board/Empty", "records_empty");
  TapAndKeep("Menu/Graph", "GraphPopUp/Bar", "records_graph");
  game.Tap("GraphPopUp/Close");
  TapAndKeep("Menu/Challenges", "ChallengePopUp/Challenge", "records_challenges");
  game.Tap("ChallengePopUp/Close");
  game.Tap("RecordsPanel/Back");

  TapAndKeep("TopPanel/Rank", "RankDetail/Section", "rank_detail");
  TapAndKeep("OwnTitle/Part1", "TitleList/Cell", "rank_titles");
  game.Tap("TitleList/Close");
  game.Tap("RankDetail/Close");

  TapAndKeep("TopPanel/Event", "CollaboPanel", "collabo");
  TapAndKeep("CollaboPanel/Challenges", "CollaboChallenges/Challenge", "collabo_challenges");
  game.Tap("CollaboChallenges/Close");
  game.Tap("CollaboPanel/Back");
  game.WaitFor("TopPanel/Records");
}

INSTANTIATE_TEST_SUITE_P(Languages, RecordsPictures,
                         testing::Values(Edition{SystemLanguage::English, "en", {1280, 720}},
                                         Edition{SystemLanguage::Japanese, "jp", {1600, 720}},
                                         Edition{SystemLanguage::Korean, "ko", {1024, 768}}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace qb

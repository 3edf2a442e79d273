// The challenge list and the rank detail.
#include "game/core/data/game_datas.h"
#include "game/panels/challenges/challenge_rules.h"
#include "home_panel_test.h"

namespace qb {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

class ChallengeList : public HomePanelTest {
 protected:
  // The first is the ID of the challenge for ten wins as a Moxtar, the second the title it pays.
  static constexpr int TEN_WINS = 100, TEN_WINS_TITLE = 27;

  void OpenList() {
    EnterHome();
    game.Tap("TopPanel/Records");
    game.Tap("Menu/Challenges");
  }
  // Rebuilds the list without leaving the records, so that changes to the profile made while it
  // was open take effect.
  void Reopen() {
    game.Tap("ChallengePopUp/Close");
    game.Tap("Menu/Challenges");
  }
  std::vector<std::string> List() const { return Read("ChallengePopUp"); }
};

TEST_F(ChallengeList, ReadyRowsComeFirstAndPayOnce) {
  for (int i = 0; i < 13; ++i) Profile().IncrementMoxtarWinCount(""), Profile().IncrementUseMoxtarCount(0);
  OpenList();
  // Progress stops at the goal: 13 matches show as 10/10, while the goal of 50 shows 13/50 and
  // offers nothing to claim.
  EXPECT_THAT(List()[0], AllOf(StartsWith("Matches as Munch: 10|10/10|"), EndsWith("|Claim")));
  EXPECT_THAT(List()[1], AllOf(StartsWith("Wins as a Moxtar: 10|10/10|"), EndsWith("|Claim")));
  EXPECT_THAT(List()[2], AllOf(StartsWith("Wins as a Moxtar: 50|13/50|"), Not(HasSubstr("Claim"))));

  game.Tap(Part(Rows("ChallengePopUp")[1], "Receive"));
  EXPECT_THAT(DismissPopUp(), HasSubstr(*TitleName(TEN_WINS_TITLE)));
  // A claimed row keeps its place while the list is open. After the restart it may stand
  // elsewhere, so it is searched for instead of indexed.
  EXPECT_THAT(List()[1], EndsWith("|Claimed"));

  game.Restart();
  EXPECT_TRUE(Profile().IsHoldTitle(TEN_WINS_TITLE));
  OpenList();
  EXPECT_THAT(List(), Contains(AllOf(StartsWith("Wins as a Moxtar: 10|10/10|"), EndsWith("|Claimed"))));
}

TEST_F(ChallengeList, AMissingTitleCanBeTakenAgain) {
  for (int i = 0; i < 10; ++i) Profile().IncrementMoxtarWinCount("");
  // The challenge is recorded as claimed, but its title is not held, so the row is offered again.
  // Taking it must not record the challenge twice.
  Profile().AddChallengeStat(TEN_WINS);
  OpenList();
  game.Tap(Part(Rows("ChallengePopUp")[0], "Receive"));
  EXPECT_TRUE(Profile().IsHoldTitle(TEN_WINS_TITLE));
  EXPECT_THAT(Profile().GetChallengeStateAll(), ElementsAre(TEN_WINS));
}

TEST_F(ChallengeList, GrowsWithTheUnitsHeldAndCountsTheHiddenRowsInItsPercentage) {
  for (int id = 100; id < 131; ++id) Profile().AddChallengeStat(id);  // 31 of 309
  Profile().AddChallengeStat(137);                                    // of a hunter that is not held
  OpenList();
  // The percentage is of all 309 challenges: 31 are 10.03% and 32 are 10.36%, so both give 10.
  // Measured against the 57 rows on show, 31 would give 54%.
  EXPECT_EQ(game.TextOf("ChallengePopUp/Percentage"), "Progress 10%");
  EXPECT_THAT(List(), AllOf(SizeIs(57), Contains(HasSubstr("|10/40|")), Each(Not(HasSubstr("Slipkin")))));

  for (const auto& hunter : GameDatas::MoxtarDatas) Profile().AddAvatarId(hunter.id);
  // Starts at 1, and with the hunters above this is enough to bring out all 309 rows and make the
  // collecting challenge ready.
  for (int id = 1; id < GameDatas::SurvivorDatas.Count(); ++id) Profile().AddSurvivorId(id);
  Reopen();
  EXPECT_THAT(List(), SizeIs(309));
  EXPECT_THAT(List()[0], AllOf(StartsWith("Collect every"), EndsWith("|Claim")));
}

TEST_F(ChallengeList, ARowThatIsReusedDropsItsOldMarks) {
  Profile().AddChallengeStat(272);  // The row after the first hunter's, whose place the second hunter's first takes.
  // A recorded challenge without its title can be claimed again, so the title is given too, to
  // make the old row say Claimed.
  Profile().AddHoldTitle(210);
  for (int i = 0; i < 10; ++i) Profile().IncrementUseMoxtarCount(1);
  OpenList();
  // Added after the list was built once, so that reopening puts a new row where a claimed one
  // stood. Its ten uses are already counted, so it must say Claim.
  Profile().AddAvatarId(1);
  Reopen();
  EXPECT_THAT(List()[0], AllOf(HasSubstr("Slipkin"), EndsWith("|Claim")));
}

class RankDetail : public HomePanelTest {
 protected:
  // The rank is written before the home screen is entered, and the wait lets the detail open and
  // its list come to rest before rows are measured. It can be called again in the same test with
  // another rank.
  void OpenAt(int rank, int section, int points = 0) {
    Profile().SetBattleRank(rank);
    Profile().SetBattleRankSection(section);
    Profile().SetRankPoint(points);
    EnterHome();
    game.Tap("TopPanel/Rank");
    game.RunSeconds(0.8f);
  }
  std::vector<std::string> List() const { return Read("RankDetail"); }
  void Claim(int row) { game.Tap(Part(Rows("RankDetail")[row], "Receive")); }
};

TEST_F(RankDetail, ListsTheRanksSoFarFromTwoSectionsBack) {
  OpenAt(2, 5);
  // The first rank has rows for sections 2 to 10 and the second for 1 to 10, which makes 9 + 10 =
  // 19. A section stands at 10 × (rank - 1) + section - 2, so section 5 of rank 2 is row 13.
  ASSERT_THAT(List(), SizeIs(19));
  EXPECT_EQ(List()[8], "10|Survivor Pass|Claim");
  EXPECT_EQ(List()[13], "5|None");
  EXPECT_EQ(List()[14], "6|Coins  5000");
  EXPECT_FALSE(Part(Rows("RankDetail")[13], "Locked").IsActive());
  // Section 6 is listed with its reward but not reached yet, so it is locked.
  EXPECT_TRUE(Part(Rows("RankDetail")[14], "Locked").IsActive());
  // Row 11 is section 3, two before the player's own, and its edge lines up with that of the list.
  EXPECT_NEAR(Rows("RankDetail")[11]->ScreenRect().max.y, game.Widget("RankDetail/List").ScreenRect().max.y, 1);

  const int coins = Profile().GetHoldCoin();
  Claim(12);
  EXPECT_EQ(DismissPopUp(), "You got 5000 Coins!");
  EXPECT_EQ(Profile().GetHoldCoin(), coins + 5000);
  game.Restart();
  OpenAt(2, 5);
  EXPECT_EQ(List()[12], "4|Coins  5000|Claimed");
}

TEST_F(RankDetail, PaysPassesAndTitlesWhichCanThenBeWorn) {
  OpenAt(1, 10);
  const int passes = Profile().GetFreeSuervivorPassCount();
  Claim(8);
  DismissPopUp();
  EXPECT_EQ(Profile().GetFreeSuervivorPassCount(), passes + 1);

  OpenAt(3, 4);
  // Row 10 × 2 + 4 - 2 = 22 is the section just reached.
  Claim(22);
  EXPECT_THAT(DismissPopUp(), HasSubstr(*TitleName(3)));
  EXPECT_FALSE(game.IsShown("OwnTitle/Part2"));
  game.Tap("OwnTitle/Part3");
  EXPECT_FALSE(game.IsShown("RankDetail"));
  // The title just won is the last in the list. Places count from 0 in the profile, so Part3 is
  // place 2.
  game.Tap(*Rows("TitleList").back());
  EXPECT_EQ(Profile().GetEquipTitle(2), 3);
  EXPECT_EQ(game.TextOf("OwnTitle/Part3"), *TitleName(3));
  game.Tap("RankDetail/Close");
  game.WaitFor("TopPanel/Rank");
}

TEST_F(RankDetail, SurvivesTheTopRankAndAnUnknownJointWord) {
  Profile().SetLanguageSetting(SystemLanguage::Japanese);
  // Place 1 is Part2. An unknown title leaves that part visible with an empty text, whereas a
  // place with no title hides it.
  Profile().SetEquipTitle(9999, 1);
  OpenAt(5, 10, 99999);
  // At the top there is no next goal, so the text is 0/0 whatever the points, and the bar must
  // stay narrower than its frame.
  EXPECT_EQ(game.TextOf("RankDetail/Points/Text"), "0/0");
  EXPECT_LT(game.Widget("RankDetail/Points/Fill").Size().x, game.Widget("RankDetail/Points").Size().x);
  EXPECT_TRUE(game.IsShown("OwnTitle/Part2"));
  EXPECT_EQ(game.TextOf("OwnTitle/Part2"), "");
  EXPECT_EQ(game.Widget("OwnTitle/Part3").Position().x, 925);
}

}  // namespace
}  // namespace qb

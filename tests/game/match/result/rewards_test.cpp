/*
 * Plays matches to their end and checks what the result screen lists, what reaches the profile and
 * which counters stay still. A table of endings drives one parameterised test, while the smaller
 * tests vary the parties, the matching mode and the violation count. For an ending, EndingMatch is
 * built first, then Purse notes the balances, then the ending is played and ShowResult opens the
 * result; Purse can report only what was paid after it was made.
 */
#include "engine/base/lists.h"
#include "engine/ui/label.h"
#include "game/match/result/result_widgets.h"
#include "game/match/result/technical_finish_controller.h"
#include "game/profile/battle_result_code.h"
#include "result_fixture.h"

namespace qb {
namespace {

using Lines = std::vector<std::string>;
using Rarity = TechnicalFinishController::Rarity;
using testing::ElementsAre;

// Each as "name coins stones".
Lines ShownLines(const EndingMatch& game) {
  // The texts come from the live widgets in the order of the child nodes, so the expected lists
  // depend on that order too. An amount whose group is inactive becomes "-", whatever its label
  // still holds.
  Lines lines;
  for (const auto& line : game.Widget("Bonuses").GetNode().GetAllInChildren<ResultCoinDescriptionController>()) {
    const auto amount = [](const Node& group, const ui::Label& label) { return group.IsActive() ? label.Text() : "-"; };
    lines.push_back(line->bonusName->Text() + " " + amount(*line->coinGroup, *line->coin) + " " +
                    amount(*line->stoneGroup, *line->stone));
  }
  return lines;
}

// The member initialisers read the balances at construction, so a Purse has to exist before
// anything is paid. Working with differences makes the starting balance irrelevant.
struct Purse {
  int Coins() const { return Profile().GetHoldCoin() - coinsBefore; }
  int Stones() const { return Profile().GetHoldStone() - stonesBefore; }

  int coinsBefore = Profile().GetHoldCoin();
  int stonesBefore = Profile().GetHoldStone();
};

// The play function brings a freshly built match to its end but does not open the result. The
// coins and stones are the sums of the amounts in lines, so a changed bonus has to be changed in
// both places.
struct Ending {
  std::string name;
  MatchSetup::Role role;
  std::function<void(EndingMatch&)> play;
  Lines lines;
  int coins, stones;
  BattleResultCode code;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes the test's
// name from its output. Names must therefore be unique and consist of letters, digits or
// underscores.
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

const Ending ENDINGS[] = {
    {"CatchWithEverything",
     AS_HUNTER,
     [](EndingMatch& game) {
       // Two of five treasures are freed, which leaves ×3 at 30 coins each. In sum 50 + 200 + 100
       // + 90 + 200 + 50 + 50 + 20 + 50 is 810 coins, and the first five lines bring one stone
       // each.
       game.FreeTreasures(2);
       game.Local().useStampCount = 7;
       game.Local().breakObjectCount = 9;
       game.Local().activateSkillCount = 5;
       game.Local().isUsedItem = game.Local().isGoldenFist = true;
       game.Match().humanUnit->survivorDataId = 4;
       game.CatchBy(game.Local(), 130, true);
     },
     {"Moxtar victory +50 +1", "Made the catch - +1", "Home-run hitter +200 +1", "Golden Fist +100 +1",
      "Caught a so-called god - +1", "Treasures guarded ×3 +90 -", "Home run +200 -", "Chatterbox +50 -",
      "Wrecker +50 -", "Skill show-off +20 -", "Used an item +50 -"},
     810,
     5,
     BattleResultCode::MoxtarFinish},
    {"AssistFromSixAway",
     AS_HUNTER,
     [](EndingMatch& game) {
       // These counts are too low for a line of their own: 6 stamps, 4 broken objects and 4 skills
       // show nothing, where 7, 9 and 5 did in the row above.
       game.Local().useStampCount = 6;
       game.Local().breakObjectCount = game.Local().activateSkillCount = 4;
       game.OtherHunter().GetNode().SetPosition({0, 0, 0});
       game.Local().GetNode().SetPosition({6, 0, 0});
       game.CatchBy(game.OtherHunter(), 42);
     },
     {"Moxtar victory +50 +1", "Treasures guarded ×5 +150 -", "Nice assist +50 -", "Flight of 42 m +42 -"},
     292,
     1,
     BattleResultCode::MoxtarWin},
    {"HunterOutlasted",
     AS_HUNTER,
     [](EndingMatch& game) {
       // A lost match still pays for the treasures that are left, 4 × 30 = 120.
       game.FreeTreasures(1);
       game.Match().TimeUp();
     },
     {"Treasures guarded ×4 +120 -"},
     120,
     0,
     BattleResultCode::None},
    {"HunterLosesEveryTreasure",
     AS_HUNTER,
     [](EndingMatch& game) { game.FinishTechnically(Rarity::METAL); },
     {"Treasures guarded ×0 - -"},
     0,
     0,
     BattleResultCode::None},
    {"CaughtAtOnce",
     AS_SURVIVOR,
     [](EndingMatch& game) {
       // Just under ten seconds earns no survival line.
       game.Match().countTime = 9.9f;
       game.CatchBy(game.OtherHunter());
     },
     {},
     0,
     0,
     BattleResultCode::SurvivorLose},
    {"CaughtLate",
     AS_SURVIVOR,
     [](EndingMatch& game) {
       // Survival counts in full tens of seconds at 10 coins a second, so 87 s pays 800.
       game.Match().countTime = 87;
       game.CatchBy(game.OtherHunter(1), 30);
     },
     {"Survived 80 s +800 -", "Flight of 30 m +30 -"},
     830,
     0,
     BattleResultCode::SurvivorLose},
    {"Escape",
     AS_SURVIVOR,
     [](EndingMatch& game) {
       // Freed treasures pay a survivor in stones alone, 3 here, with 1 more for outlasting. The
       // coins are 100 + 1500.
       game.FreeTreasures(3);
       game.Match().TimeUp();
     },
     {"Treasures freed ×3 - +3", "Outlasted the Moxtars +100 +1", "Survived 150 s +1500 -"},
     1600,
     4,
     BattleResultCode::SurvivorWinThreeTreasures},
    {"GoldFinish",
     AS_SURVIVOR,
     [](EndingMatch& game) { game.FinishTechnically(Rarity::GOLD); },
     {"Perfect win +1000 +3", "Gold finish +3000 +5", "Treasures freed ×5 - +5", "Survived 150 s +1500 -"},
     5500,
     13,
     BattleResultCode::SurvivorPerfectWin},
    {"SealFinish",
     AS_SURVIVOR,
     [](EndingMatch& game) {
       // With the flag set the list ends in a line worth one more stone, so 3 + 5 + 1 make 9.
       game.Match().isGetFuinTreasure = true;
       game.FinishTechnically(Rarity::SEAL);
     },
     {"Perfect win +1000 +3", "Broke every seal +10 -", "Treasures freed ×5 - +5", "Survived 150 s +1500 -",
      "Broke a seal - +1"},
     2510,
     9,
     BattleResultCode::SurvivorPerfectWin},
};

class Endings : public testing::TestWithParam<Ending> {};

TEST_P(Endings, ListTheirBonusesAndPayThemOnce) {
  const Ending& ending = GetParam();
  EndingMatch game(ending.role);
  const Purse purse;
  ending.play(game);
  game.ShowResult();
  game.RunSeconds(0.5f);
  game.Screenshot("result_" + ending.name);

  EXPECT_EQ(ShownLines(game), ending.lines);
  EXPECT_EQ(game.IsShown("CoinPopUp"), ending.coins > 0);
  // Doubling is offered from 250 coins or for a single stone: 120 coins without stones are too
  // few, 830 without stones are enough.
  EXPECT_EQ(game.IsShown("CoinPopUp/Double"), ending.coins >= 250 || ending.stones > 0);
  if (ending.coins > 0) game.Tap("CoinPopUp/Collect");
  game.RunSeconds(1);
  game.Screenshot("result_" + ending.name + "_settled");

  EXPECT_EQ(purse.Coins(), ending.coins);
  EXPECT_EQ(purse.Stones(), ending.stones);
  EXPECT_EQ(Profile().GetRankPoint(""), ending.stones);
  EXPECT_EQ(Profile().GetGPoint(Profile().GetRankingSeason()), ending.stones);
  // An ending with the code None adds an entry as well. Finding just this one also relies on a
  // profile that starts without results.
  EXPECT_THAT(Profile().GetBattleResultMoxtarAndHumanLast100(), ElementsAre(static_cast<int>(ending.code)));

  // The gold finish is a perfect win too, but it must bring neither the avatar nor the progress.
  const bool isSealed = ending.name == "SealFinish";
  EXPECT_EQ(Contains(Profile().GetHoltAvatarId(), TechnicalFinishController::SEALED_MOXTAR_ID), isSealed);
  EXPECT_EQ(Contains(Profile().GetFuinProgress(), 0), isSealed);
}

INSTANTIATE_TEST_SUITE_P(Result, Endings, testing::ValuesIn(ENDINGS), testing::PrintToStringParamName());

// A letter for each of the other seats, in order; a dot has no pass.
void DealPasses(const std::string& own, std::string_view others) {
  // The string for the others needs a character for each seat but the local one, three at this
  // table, because front() on an empty view is undefined. The local seat uses up no letter,
  // wherever it comes in the order.
  for (const Seat& seat : MatchView::Match().playerDatas.Values()) {
    if (seat == MatchView::Match().myUnit) {
      seat->roomPass = own;
      continue;
    }
    seat->roomPass = others.front() == '.' ? "" : others.substr(0, 1);
    others.remove_prefix(1);
  }
}

TEST(ResultRewards, RatesFollowThePartiesAtTheTable) {
  struct Case {
    bool isEscaper;
    const char *own, *others;
    PartyBonusRate rate;
  };
  // For a hunter, one partner halves the first rate and two partners halve both. A table that is
  // all one party gets nothing. A survivor against three others of one party gets 1.5, with or
  // without a pass of their own; "BBC" is no such team, and a hunter facing "BBB" stays at 1.
  constexpr Case CASES[] = {
      {false, "", "...", {1, 1}},        {false, "A", "...", {1, 1}}, {false, "A", "BAB", {0.5f, 1}},
      {false, "A", "A.A", {0.5f, 0.5f}}, {true, "A", "AAA", {0, 0}},  {true, "", "BBB", {1.5f, 1.5f}},
      {true, "A", "BBB", {1.5f, 1.5f}},  {true, "", "BBC", {1, 1}},   {true, "", "...", {1, 1}},
      {false, "", "BBB", {1, 1}},
  };
  EndingMatch game(AS_HUNTER);
  // One match serves all rows, since the rate has to follow the current role and passes at each
  // call.
  for (const Case& row : CASES) {
    game.Match().isEscaper = row.isEscaper;
    DealPasses(row.own, row.others);
    EXPECT_EQ(game.Result().GetPartyBonusRate(), row.rate) << row.own << " with " << row.others;
  }
}

TEST(ResultRewards, TheDoubleUpPaysAgainButNotTheBattlePoints) {
  EndingMatch game(AS_HUNTER);
  const Purse purse;
  game.CatchBy(game.Local());
  game.ShowResult();
  // The catch is worth 50 + 150 coins and 2 stones, so doubling promises 400 coins.
  EXPECT_EQ(game.TextOf("Doubled/Coins"), "400");
  game.Tap("CoinPopUp/Double");
  game.Result().resultPopUpBonus->OnClickSubmitAdsButton();
  game.Result().resultPopUpBonus->OnClickCloseButton();
  game.RunSeconds(4);

  EXPECT_EQ(purse.Coins(), 400);
  EXPECT_EQ(purse.Stones(), 4);
  // The second payment repeats the 200 coins and 2 stones, while the points stay at the 2 of the
  // match itself.
  EXPECT_EQ(Profile().GetGPoint(""), 2);
  EXPECT_TRUE(game.ShowsText(std::to_string(Profile().GetHoldCoin())));
}

TEST(ResultRewards, APartyOfThreeGetsHalfAndNoStatistics) {
  EndingMatch game(AS_HUNTER);
  const Purse purse;
  game.Match().matchingMode = Define::MatchingMode::Room;
  DealPasses("A", "AA.");
  game.CatchBy(game.Local());
  game.ShowResult();
  game.Tap("CoinPopUp/Collect");

  // Half the rate turns 50 into 25 and 150 into 75; half a stone is too little to show and appears
  // as "-".
  EXPECT_THAT(ShownLines(game),
              ElementsAre("Moxtar victory +25 -", "Made the catch - -", "Treasures guarded ×5 +75 -"));
  EXPECT_EQ(purse.Coins(), 100);
  EXPECT_EQ(purse.Stones(), 1);  // half of the sum, though each line shows none
  // The use counter still rises, while wins, battles and rank points stay where they were.
  EXPECT_EQ(Profile().GetUseMoxtarCountAll()[0], 1);
  EXPECT_EQ(Profile().GetMoxtarWinCount(""), 0);
  EXPECT_EQ(Profile().GetBattleCount(false, ""), 0);
  EXPECT_EQ(Profile().GetRankPoint(""), 0);
  EXPECT_TRUE(game.IsShown("ReturnRoom"));
  EXPECT_FALSE(game.IsShown("Buttons/Restart"));
}

TEST(ResultRewards, ACustomRoomPaysAndCountsNothing) {
  EndingMatch game(AS_SURVIVOR);
  const Purse purse;
  game.Match().matchingMode = Define::MatchingMode::Custom;
  game.Match().TimeUp();
  game.ShowResult();

  EXPECT_FALSE(game.IsShown("CoinPopUp"));
  // One sum stands for four values; it is a valid check as long as none of them can fall.
  EXPECT_EQ(purse.Coins() + purse.Stones() + Profile().GetGPoint("") + Profile().GetHumanWinCount(""), 0);
}

TEST(ResultRewards, ALoneSurvivorHearsOfTheBonusAgainstATeam) {
  EndingMatch game(AS_SURVIVOR);
  const Purse purse;
  DealPasses("", "BBB");
  game.Match().TimeUp();
  game.ShowResult();

  EXPECT_TRUE(game.ShowsText("multiplied by 1.5"));
  // Outlasting and 150 s give 100 + 1500, and 1600 × 1.5 is 2400. Nothing has been tapped, so the
  // coins must be in the profile as soon as the result is shown.
  EXPECT_EQ(purse.Coins(), 2400);
}

TEST(ResultStatistics, WinsCountOnlyUpToNineViolations) {
  // Nine violations still let a win count, ten do not. Each round expects counts of exactly one,
  // so it relies on every new EndingMatch starting from a fresh profile.
  for (const int violations : {9, 10}) {
    EndingMatch game(AS_HUNTER);
    Profile().ResetViolationCount();
    Profile().IncrementViolationCount(violations);
    game.CatchBy(game.Local(), 130, true);
    game.ShowResult();

    const int wins = violations == 9 ? 1 : 0;
    for (const std::string& season : {std::string(), Profile().GetRankingSeason()}) {
      EXPECT_EQ(Profile().GetMoxtarWinCount(season), wins);
      EXPECT_EQ(Profile().GetMoxtarWinGetterCount(season), wins);
      EXPECT_EQ(Profile().GetHomeRun(season), wins);
      EXPECT_EQ(Profile().GetBattleCount(false, season), 1);
    }
    // The finish counter and the match record ignore the violations and must be filled in both
    // rounds.
    EXPECT_EQ(Profile().GetUseMoxtarFinishCount()[0], 1);
    EXPECT_THAT(Profile().GetBattleResultMoxtarLast100(), ElementsAre(3));
  }
}

TEST(ResultStatistics, APerfectWinIsAlsoAWin) {
  EndingMatch game(AS_SURVIVOR);
  game.FinishTechnically(Rarity::PLAIN);
  game.ShowResult();

  // One perfect win is entered both as a win and as a technical win; the use counters repeat this
  // pattern for the character played.
  EXPECT_EQ(Profile().GetHumanWinCount(""), 1);
  EXPECT_EQ(Profile().GetHumanTechnicalWinCount(Profile().GetRankingSeason()), 1);
  EXPECT_EQ(Profile().GetUseSurvivorCountAll()[0], 1);
  EXPECT_EQ(Profile().GetUseSurvivorFinishCount()[0], 1);
  EXPECT_EQ(Profile().GetUseSurvivorPerfectFinishCount()[0], 1);
  EXPECT_EQ(Profile().GetBattleCount(true, ""), 1);
  EXPECT_EQ(Profile().GetHumanLoseCount(), 0);
}

}  // namespace
}  // namespace qb

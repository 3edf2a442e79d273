/*
 * Pins down the arithmetic behind seasons, win counts, leaderboards, ranks and the match history.
 * Counters are stored per season by adding the season to their key, and counters under older names
 * still add to some totals. The combined history is a list with one code per match: a placeholder
 * is appended first and overwritten once the result is known. Win checks and tension are worked
 * out from those codes.
 */
#include "profile_test.h"

namespace qb {
namespace {

using Define::RankingType;
using testing::ElementsAre;

class StatisticsTest : public ProfileTest {
 protected:
  // Writes the codes directly, which allows values such as 12 or -1 that the profile's own methods
  // are not seen to produce here.
  static void SetHistory(const std::string& codes) {
    CryptoPrefs::SetString("BATTEL_RESULT_MOXTAR_AND_HUMAN_100", codes);
  }
};

TEST_F(StatisticsTest, Seasons) {
  EXPECT_EQ(profile->GetRankingSeason(), "20240700");
  WallClock::Fix(FromCivil({2024, 8, 1}));
  // The clock is in August, but the season kept is still July, so the one before it is June.
  EXPECT_EQ(profile->GetBeforeRankingSeason(), "20240600");
  profile->SetRankingSeason(FromCivil({2025, 1, 31}));
  // January steps back into December of the year before.
  EXPECT_EQ(profile->GetBeforeRankingSeason(), "20241200");
  for (const char* malformed : {"2024", "yyyyMM00", "20240000"}) {
    // Storing accepts any text. The error comes only when the month before is worked out: too
    // short, no digits, or month 00.
    profile->SetRankingSeason(malformed);
    EXPECT_THROW(profile->GetBeforeRankingSeason(), std::invalid_argument) << malformed;
  }
}

TEST_F(StatisticsTest, OldCountersAddToWinsButNotToTheRate) {
  const std::string season = "20240700";
  // No battles yet, so the rate is 0 instead of a division by zero.
  EXPECT_EQ(profile->GetWinRate(true, season), 0);
  CryptoPrefs::SetInt("HUMANWIN20240700", 30);
  CryptoPrefs::SetInt("BATTLE_COUNT_HUMAN20240700", 7);
  EXPECT_EQ(profile->IncementBattleCount(true, season), 8);
  EXPECT_EQ(profile->IncrementHumanWinCount(season), 1);
  EXPECT_EQ(profile->GetHumanWinCount(season), 31);
  EXPECT_EQ(profile->GetHumanWinCount(""), 0);
  // The total is 30 old wins plus 1, but the rate uses only the new win: 1 of 8 battles is 12.5
  // percent, given as 12.
  EXPECT_DOUBLE_EQ(profile->GetWinRate(true, season), 12);
}

TEST_F(StatisticsTest, Leaderboards) {
  CryptoPrefs::SetInt("MOXTAR_WIN_GETTER_2", 40);
  CryptoPrefs::SetInt("MOXTARWINGETTER", 2);
  profile->IncrementRankingScore(RankingType::MoxtarFinish, 5, "S");
  EXPECT_EQ(profile->GetRankingScore(RankingType::MoxtarFinish, "S"), 5);
  // The 5 from season "S" also counts towards the score without a season, and the older counter
  // adds its 2. The 40 stays out of it.
  EXPECT_EQ(profile->GetRankingScore(RankingType::MoxtarFinish, ""), 7);

  // Types 0 to 3 keep a pair of limits, and type 4 is ignored. For type 2 the pair is 12 and 22,
  // and the flag picks the second.
  for (int type = 0; type <= 4; ++type) profile->SetMinRankingScore(RankingType(type), 10 + type, 20 + type, "S");
  for (int type = 0; type <= 4; ++type) {
    EXPECT_EQ(profile->GetMinRankingScore(RankingType(type), false), type < 4 ? 10 + type : 0);
    EXPECT_EQ(profile->GetMinRankingScore(RankingType(type), true), type < 4 ? 20 + type : 0);
  }

  profile->SetSendRankingFlag();
  EXPECT_TRUE(profile->IsSendRanking("S"));
  profile->RemoveSendRankingFlag("S");
  EXPECT_FALSE(profile->IsSendRanking("S"));
}

TEST_F(StatisticsTest, UseCountsAndRoleHistories) {
  profile->IncrementUseMoxtarCount(4);
  profile->IncrementUseMoxtarCount(1);
  EXPECT_EQ(profile->IncrementUseMoxtarCount(4), 2);
  // The members keep the order of first use, so 4 stays ahead of 1.
  EXPECT_EQ(Stored("MOXTAR_USE_COUNT"), R"({"4":2,"1":1})");
  for (const auto& [isWin, isPerfect] : {std::pair{true, true}, {true, false}, {false, false}}) {
    profile->AddBattleResultHumanLast100(isWin, isPerfect);
  }
  EXPECT_THAT(profile->GetBattleResultHumanLast100(), ElementsAre(3, 1, 0));
  // Out-of-range values are limited, not refused: rank 52 becomes 5 and -3 becomes 1, and the
  // section stops at 10.
  profile->SetBattleRank(52);
  profile->SetBattleRankSection(INT_MAX);
  EXPECT_EQ(std::pair(profile->GetBattleRank(), profile->GetBattleRankSection()), std::pair(5, 10));
  profile->SetBattleRankSection(0);
  profile->SetBattleRank(-3);
  EXPECT_EQ(profile->GetBattleRank(), 1);
}

TEST_F(StatisticsTest, ResultReplacesThePlaceholder) {
  // For a moxtar, treasures play no part in these rows. For a human win that is not the best, 0 to
  // 5 treasures give 9, 8, 7, 6, 3 and 0, and a count outside that range gives 0.
  const struct {
    bool isMoxtar, isWin, isBest;
    int treasures, code;
  } results[] = {{true, false, true, 0, 0},  {true, true, false, 0, 2},  {true, true, true, 0, 4},
                 {false, false, true, 2, 1}, {false, true, true, 5, 5},  {false, true, false, 0, 9},
                 {false, true, false, 1, 8}, {false, true, false, 2, 7}, {false, true, false, 3, 6},
                 {false, true, false, 4, 3}, {false, true, false, 5, 0}, {false, true, false, -1, 0}};
  IdList expected;
  for (const auto& [isMoxtar, isWin, isBest, treasures, code] : results) {
    profile->AddBattleResultMoxtarLast100();
    profile->UpdateLastRecordBattleResultMoxtarLast100(isMoxtar, isWin, isBest, isBest, treasures);
    expected.push_back(code);
    EXPECT_EQ(profile->IsWinBeforeGame(), code > 1) << code;
  }
  EXPECT_EQ(profile->GetBattleResultMoxtarAndHumanLast100(), expected);
}

TEST_F(StatisticsTest, CombinedHistoryAtItsEnds) {
  profile->RemoveLastRecordBattleResultMoxtarLast100();
  EXPECT_FALSE(profile->IsWinBeforeGame());
  // With no placeholder to overwrite, the result is appended.
  profile->UpdateLastRecordBattleResultMoxtarLast100(true, true, true, false, 0);
  EXPECT_THAT(profile->GetBattleResultMoxtarAndHumanLast100(), ElementsAre(4));

  for (int i = 0; i < 99; ++i) profile->AddBattleResultMoxtarLast100();
  profile->UpdateLastRecordBattleResultMoxtarLast100(true, true, false, false, 0);
  // The 4 and 99 placeholders would make 100 entries, but only 99 remain. The oldest, the 4, has
  // dropped out.
  IdList expected(98, 0);
  expected.push_back(2);
  EXPECT_EQ(profile->GetBattleResultMoxtarAndHumanLast100(), expected);
}

TEST_F(StatisticsTest, Tension) {
  // Fewer than ten matches give nothing. Code 8 is worth 8 points and an unknown code none, so
  // nine 8s and a 12 make 72. The level rises with the points: 60 is level 0, 65 is 1, 70 is 2, 80
  // is 4 and 100 is 5.
  const std::tuple<const char*, int, int> cases[] = {
      {"[5,5,5,5,5,5,5,5,5]", 0, 0},    {"[0,5,5,5,5,5,5,5,5,5,5]", 5, 180}, {"[4,4,4,4,4,4,4,4,4,4]", 5, 100},
      {"[8,8,8,8,8,8,8,8,8,8]", 4, 80}, {"[7,7,7,7,7,7,7,0,0,0]", 2, 70},    {"[2,2,2,2,2,2,2,2,2,2]", 0, 60},
      {"[3,6,9,1,7,7,7,0,0,0]", 1, 65}, {"[8,8,8,8,8,8,8,8,8,12]", 4, 72},   {"[-1,12,12,12,12,12,12,12,12,12]", 0, 0}};
  for (const auto& [codes, level, point] : cases) {
    SetHistory(codes);
    EXPECT_EQ(profile->GetTensionLevel(), level) << codes;
    EXPECT_EQ(profile->GetTensionPoint(), point) << codes;
  }
}

}  // namespace
}  // namespace qb

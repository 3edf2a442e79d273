/*
 * Checks the game's constant tables against one another and against numbers that the rest of the
 * game relies on. The tests only read, so they need no world and can run in any order. Some pin
 * exact counts, ids and rewards, and have to be updated together with a deliberate change of the
 * data; the others follow references between tables, such as from gear to a hunter's skill slot
 * and on to the skill's grades. Failure messages carry the id of the row, since the loops go
 * through whole tables.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "game/core/data/challenge_datas.h"
#include "game/core/data/game_datas.h"
#include "game/core/data/title_datas.h"

namespace qb {
namespace {

using namespace GameDatas;
using Bonus = ChallengeParamater::ChallengeBonusType;
using Goal = ChallengeParamater::CharangeClearType;
using ChallengeDatas::CharangeDataList;
using testing::ElementsAre;

// For tables that are indexed by id: a row inserted in the middle or taken out would make
// table[id] return another row.
template <class Row>
void ExpectIdsArePositions(const Table<Row>& table, int count) {
  // Stops before the loop could index past a shorter table. It leaves only this helper, so the
  // caller still checks its other tables.
  ASSERT_EQ(table.Count(), count);
  for (int position = 0; position < count; ++position) EXPECT_EQ(table[position].id, position);
}

// Keeps the order of the rows, which the ElementsAre checks compare as well.
template <class Row>
std::vector<int> IdsOf(const std::vector<const Row*>& rows) {
  std::vector<int> ids;
  for (const Row* row : rows) ids.push_back(row->id);
  return ids;
}

TEST(MasterData, IdsThatIndexATableAreItsPositions) {
  ExpectIdsArePositions(ItemDatas, 17);
  ExpectIdsArePositions(MoxtarDatas, 36);
  ExpectIdsArePositions(SurvivorDatas, 8);
  ExpectIdsArePositions(SurvivorSkinDatas, 13);
  ExpectIdsArePositions(GameStageDatas, 5);
  ExpectIdsArePositions(ResultBonusData, 24);
  ExpectIdsArePositions(TitleDatas::TitleDataList, 355);
}

// The two kinds of access fail differently: indexing and SkillOf throw, while FindById and
// FindTrap return null for the caller to test. With 36 hunters the last good index is 35, and with
// four growth slots it is 3.
TEST(MasterData, AnIdFromOutsideCannotReadPastATable) {
  EXPECT_THROW(MoxtarDatas[-1], std::out_of_range);
  EXPECT_THROW(MoxtarDatas[36], std::out_of_range);
  EXPECT_THROW(MoxtarDatas[0].growthType[4], std::out_of_range);
  EXPECT_THROW(SkillOf(GrowthType::scaleDown).gradeParam[GrowthGrade::hight], std::out_of_range);
  EXPECT_THROW(SkillOf(GrowthType::trapperEye), std::out_of_range);
  EXPECT_EQ(GearData.FindById(103), nullptr);
  EXPECT_EQ(FindTrap(TrapType::smell), nullptr);
}

TEST(MasterData, EverySkillSlotHasAValueAtItsGrade) {
  for (const MoxtarParamater& hunter : MoxtarDatas) {
    // Slot 0 is not looked at. A slot of kind normal is skipped because no skill value is looked
    // up for it.
    for (int slot = 1; slot < 4; ++slot) {
      if (hunter.growthType[slot] == GrowthType::normal) continue;
      EXPECT_NO_THROW(SkillOf(hunter.growthType[slot]).gradeParam[hunter.growthGrade[slot]]) << "hunter " << hunter.id;
    }
  }
  for (const GearParamater& gear : GearData) {
    for (int k = 0; k < gear.targetSkillSlotId.Count(); ++k) {
      // The target is an index into the growth slots of the gear's own hunter, so it must lie
      // within that list.
      EXPECT_TRUE(MoxtarDatas[gear.moxtarId].growthType.Has(gear.targetSkillSlotId[k])) << "gear " << gear.id;
      const SkillParamater* skill = FindSkill(gear.exchangeSkillType[k]);
      // A gear may name a kind that has no skill row; then there is no grade to check.
      if (!skill) continue;
      EXPECT_NO_THROW(skill->gradeParam[gear.exchangeSkillGrade[k]]) << "gear " << gear.id;
    }
  }
}

TEST(MasterData, NoSkillKindHasTwoRows) {
  ASSERT_EQ(SkillData.Count(), 81);
  // Compares addresses: if two rows shared a kind, FindSkill would return the same one for both,
  // and the check would fail for the other.
  for (const SkillParamater& skill : SkillData) EXPECT_EQ(FindSkill(skill.growthType), &skill) << skill.name;
}

TEST(MasterData, GearIsListedInUnlockOrderWhateverItsId) {
  ASSERT_EQ(GearData.Count(), 104);
  for (const MoxtarParamater& hunter : MoxtarDatas) {
    int order = 0;
    // Within each hunter the orderId must run 0, 1, 2 without gaps or repeats. Hunter 3 shows why
    // ids cannot stand in for it: 402 is unlocked before 401.
    for (const GearParamater* gear : GearsOf(hunter.id)) EXPECT_EQ(gear->orderId, order++) << "gear " << gear->id;
  }
  EXPECT_THAT(IdsOf(GearsOf(3)), ElementsAre(400, 402, 401));
  EXPECT_THAT(IdsOf(GearsOf(22)), ElementsAre(2302, 2300, 2301));
  EXPECT_THAT(IdsOf(GearsOf(33)), ElementsAre(3400, 3401));
  EXPECT_THAT(GearsOf(34), ElementsAre());
}

// Profiles hold these ids, so a slip in the numbering would hand players the wrong rewards.
TEST(MasterData, ChallengesKeepTheirIds) {
  std::set<int> ids;
  for (const ChallengeParamater& challenge : CharangeDataList) ids.insert(challenge.id);
  EXPECT_EQ(CharangeDataList.Count(), 358);
  // The set drops duplicates, so equal sizes mean distinct ids. They run past 358, as 414 shows,
  // which is why rows are fetched with FindById and not by position.
  EXPECT_EQ(ids.size(), 358u);

  const ChallengeParamater samples[] = {
      {0, Goal::rank, 1, 2, Bonus::stone, 30},
      {8, Goal::rank, 1, 10, Bonus::surviverFreePass, 0},
      {9, Goal::rank, 2, 1, Bonus::none, 0},
      {47, Goal::rank, 5, 9, Bonus::title, 26},
      {131, Goal::consecutiveWin, 50, 0, Bonus::title, 58},
      {181, Goal::selectMoxtarFinishCount, 100, 4, Bonus::title, 108},
      {347, Goal::selectMoxtarFinishCount, 500, 0, Bonus::title, 285},
      {306, Goal::selectSurvivorPerfectFinishCount, 150, 1, Bonus::title, 244},
      {414, Goal::useItemCount, 50, 16, Bonus::title, 354},
  };
  // Packs the compared fields into a tuple so that one check covers them all; the id is left out,
  // being the key of the lookup.
  const auto terms = [](const ChallengeParamater& row) {
    return std::tuple(row.charangeClearType, row.commonParam1, row.commonParam2, row.rewardType, row.rewardId);
  };
  for (const ChallengeParamater& sample : samples) {
    const ChallengeParamater* row = CharangeDataList.FindById(sample.id);
    ASSERT_NE(row, nullptr) << sample.id;
    EXPECT_EQ(terms(*row), terms(sample)) << sample.id;
  }
}

TEST(MasterData, EveryTitleThatCanBeEarnedHasExactlyOneSource) {
  std::map<int, int> sources;
  // Both lists add to the same counts, so a title given once by a challenge and once by a ranking
  // comes to 2 and fails.
  for (const auto* list : {&CharangeDataList, &RankingRewardDatas::RankingRewardDataList}) {
    for (const ChallengeParamater& row : *list) {
      if (row.rewardType == Bonus::title) ++sources[row.rewardId];
    }
  }
  for (const TitleParamater& title : TitleDatas::TitleDataList) {
    // Titles 0 to 2 and 332 to 334 must have no source in either list; the rest need exactly one.
    const bool isEarned = title.id >= 3 && (title.id < 332 || title.id > 334);
    EXPECT_EQ(sources[title.id], isEarned ? 1 : 0) << "title " << title.id;
  }
}

TEST(MasterData, APlaceEarnsTheBestRewardThatCoversIt) {
  std::vector<int> titles;
  // Places 1 to 3 have rewards of their own, 4 and 100 share one, and 101 is past the last; -1
  // stands for no reward.
  for (const int place : {1, 2, 3, 4, 100, 101}) {
    const ChallengeParamater* reward = RankingRewardDatas::FindReward(Define::RankingType::HomeRun, place);
    titles.push_back(reward ? reward->rewardId : -1);
  }
  EXPECT_THAT(titles, ElementsAre(202, 203, 204, 205, 205, -1));
}

}  // namespace
}  // namespace qb

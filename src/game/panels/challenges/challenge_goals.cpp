/*
 * Measures, words and raises the goals of challenges by looking up their type in constant tables.
 * UNIT_GOALS and TALLY_GOALS tie a type to its text key and to the profile's own counter, so that
 * the text, the progress and the raise stay in step. Other goals are measured in the switch of
 * MeasureChallenge, and PLAIN_GOALS words some of them. Counts are not kept here but read from the
 * PlayerDataManager at each call. A type found nowhere has no progress and an empty text.
 */
#include "engine/base/lists.h"
#include "game/core/data/game_datas.h"
#include "game/core/text/localize.h"
#include "game/panels/challenges/challenge_rules.h"
#include "game/profile/player_data_manager.h"

namespace qb {
namespace {

using ClearType = ChallengeParamater::CharangeClearType;
using Profile = PlayerDataManager;
using enum ChallengeParamater::CharangeClearType;

// A count kept for each hunter, survivor or item.
struct UnitGoal {
  ClearType type;
  const char* textKey;
  ChallengeSubject subject;
  // Gives the counts of all units at once, keyed by id; the challenge's commonParam2 picks one.
  IdMap (Profile::*counts)();
  // Must raise the same counter that `counts` reads, or a raised row would show an unchanged
  // number.
  int (Profile::*raise)(int id);
};

// A count of results.
struct TallyGoal {
  ClearType type;
  const char* textKey;
  int (*count)(Profile&);
  // Null where the tally has no single counter to raise, as for battleCount, which adds up two.
  void (*raise)(Profile&);
};

// A goal whose text names no target.
struct PlainGoal {
  ClearType type;
  const char* textKey;
};

// A type belongs in one table only: the functions below search this one first and stop at the
// first match.
constexpr UnitGoal UNIT_GOALS[] = {
    {selectMoxtarCount, "CHALLENGE_USE_MOXTAR", ChallengeSubject::Hunter, &Profile::GetUseMoxtarCountAll,
     &Profile::IncrementUseMoxtarCount},
    {selectMoxtarFinishCount, "CHALLENGE_FINISH_MOXTAR", ChallengeSubject::Hunter, &Profile::GetUseMoxtarFinishCount,
     &Profile::IncrementUseMoxtarFinishCount},
    {selectSurvivorCount, "CHALLENGE_USE_SURVIVOR", ChallengeSubject::Survivor, &Profile::GetUseSurvivorCountAll,
     &Profile::IncrementUseSurvivorCount},
    {selectSurvivorPerfectFinishCount, "CHALLENGE_PERFECT_WIN_SURVIVOR", ChallengeSubject::Survivor,
     &Profile::GetUseSurvivorPerfectFinishCount, &Profile::IncrementUseSurvivorPerfectFinishCount},
    {useItemCount, "CHALLENGE_USE_ITEM", ChallengeSubject::Item, &Profile::GetUseItemCount,
     &Profile::IncrementUseItemCount},
};

// The empty season stands for all time.
constexpr TallyGoal TALLY_GOALS[] = {
    {winMoxtarCount, "CHALLENGE_WINS_MOXTAR_SIDE", [](Profile& p) { return p.GetMoxtarWinCount(""); },
     [](Profile& p) { p.IncrementMoxtarWinCount(""); }},
    {winHumanCount, "CHALLENGE_WINS_SURVIVOR_SIDE", [](Profile& p) { return p.GetHumanWinCount(""); },
     [](Profile& p) { p.IncrementHumanWinCount(""); }},
    {winHumanPerfectCount, "CHALLENGE_PERFECT_WINS_SURVIVOR_SIDE",
     [](Profile& p) { return p.GetHumanTechnicalWinCount(""); },
     [](Profile& p) { p.IncrementHumanTechnicalWinCount(""); }},
    {loseMoxtarCount, "CHALLENGE_LOSES_MOXTAR_SIDE", [](Profile& p) { return p.GetMoxtarLoseCount(); },
     [](Profile& p) { p.IncrementMoxtarLoseCount(); }},
    {loseHumanCount, "CHALLENGE_LOSES_SURVIVOR_SIDE", [](Profile& p) { return p.GetHumanLoseCount(); },
     [](Profile& p) { p.IncrementHumanLoseCount(); }},
    {finishMoxtarCount, "CHALLENGE_FINISH_MOXTAR_SIDE", [](Profile& p) { return p.GetMoxtarWinGetterCount(""); },
     [](Profile& p) { p.IncrementMoxtarWinGetterCount(""); }},
    {homeRunCount, "CHALLENGE_HOMERUN_MOXTAR_SIDE", [](Profile& p) { return p.GetHomeRun(""); },
     [](Profile& p) { p.IncrementHomeRun(""); }},
    {consecutiveWin, "CHALLENGE_CONSECUTIVE_WINS", [](Profile& p) { return p.GetConsecutiveWin(""); },
     [](Profile& p) { p.IncrementConsecutiveWin(""); }},
    {battleCount, "CHALLENGE_BATTLE_COUNT",
     [](Profile& p) { return p.GetBattleCount(true, "") + p.GetBattleCount(false, ""); }, nullptr},
};

// Holds texts only. A new goal here also needs a case in MeasureChallenge, or it will show a text
// but have no progress.
constexpr PlainGoal PLAIN_GOALS[] = {
    {holdMoxtarAndSurvivorCount, "CHALLENGE_COLLECT_MOXTAR_AND_SURVIVOR"},
    {holdCoinCount, "CHALLENGE_HOLD_COIN"},
    {holdStoneCount, "CHALLENGE_HOLD_GSTONE"},
    {challengeProgress, "CHALLENGE_PROGRESS"},
};

// Gives a pointer into the constant table, or null when the table lacks the type; callers use the
// null to move on to the next table.
const auto* Find(const auto& goals, const ChallengeParamater& challenge) {
  return FindIf(goals, [&](const auto& goal) { return goal.type == challenge.charangeClearType; });
}

std::string SubjectName(ChallengeSubject subject, int id) {
  if (subject == ChallengeSubject::Hunter) return Localized(GameDatas::MoxtarDatas[id].name);
  // Any subject but a hunter or an item is looked up as a survivor, so a new kind of subject needs
  // its own branch here.
  return Localized(subject == ChallengeSubject::Item ? GameDatas::ItemDatas[id].name
                                                     : GameDatas::SurvivorDatas[id].name);
}

ChallengeProgress MeasureCollection(Profile& profile) {
  // Hidden hunters are left out of the target, so it does not ask for them. The target follows the
  // game data, not the challenge's commonParam1.
  const auto hunters = GameDatas::MoxtarDatas.Where([](const MoxtarParamater& moxtar) { return !moxtar.isHide; });
  return {Count(profile.GetHoltAvatarId()) + Count(profile.GetHoldSurvivorId()),
          Count(hunters) + GameDatas::SurvivorDatas.Count()};
}

}  // namespace

std::string ChallengeProgress::Text() const { return fmt::format("{}/{}", count, target); }

float ChallengeProgress::Share() const {
  // A reached goal gives exactly 1 whatever the quotient; 3 of 10 gives 0.3.
  return IsReached() ? 1 : static_cast<float>(count) / static_cast<float>(target);
}

ChallengeSubject SubjectOf(const ChallengeParamater& challenge) {
  const UnitGoal* goal = Find(UNIT_GOALS, challenge);
  return goal ? goal->subject : ChallengeSubject::None;
}

// For goals other than the collection, commonParam1 is the target. With commonParam1 10 and
// commonParam2 3, a hunter goal reads the count of hunter 3; if that is 4, the row shows "4/10".
// `percentage` matters only to challengeProgress, and the caller works it out. Goals without a
// case, such as rankUpCollabo, give nothing, so callers must check the result.
std::optional<ChallengeProgress> MeasureChallenge(const ChallengeParamater& challenge, int percentage) {
  Profile& profile = *Profile::Instance();
  const auto towardsTarget = [&](int count) { return ChallengeProgress{count, challenge.commonParam1}; };
  if (const UnitGoal* goal = Find(UNIT_GOALS, challenge)) {
    return towardsTarget((profile.*goal->counts)()[challenge.commonParam2]);
  }
  if (const TallyGoal* goal = Find(TALLY_GOALS, challenge)) return towardsTarget(goal->count(profile));
  switch (challenge.charangeClearType) {
    case holdMoxtarAndSurvivorCount: return MeasureCollection(profile);
    case holdCoinCount: return towardsTarget(profile.GetHoldCoin());
    case holdStoneCount: return towardsTarget(profile.GetHoldStone());
    case challengeProgress: return towardsTarget(percentage);
    case unlockMoxtarCount: return towardsTarget(Count(profile.GetHoltAvatarId()) - 1);  // The first is a gift.
    default: return std::nullopt;
  }
}

// Counts only the challenges of the given list, so cleared ids from elsewhere add nothing. The
// result is cut, not rounded: 2 of 3 gives 66, and an empty total gives 0 instead of dividing by
// zero.
int PercentageCleared(const Challenges& challenges, const IdList& clearedIds, int total) {
  const auto cleared =
      std::ranges::count_if(challenges, [&](const auto* each) { return Contains(clearedIds, each->id); });
  return total == 0 ? 0 : static_cast<int>(static_cast<float>(cleared) / static_cast<float>(total) * 100);
}

// Changes the player's real counters, so every challenge that measures the same counter moves with
// it. False means that nothing was raised: the goal is in neither table, or its tally has no
// `raise`.
bool RaiseChallengeCounter(const ChallengeParamater& challenge) {
  Profile& profile = *Profile::Instance();
  if (const UnitGoal* goal = Find(UNIT_GOALS, challenge)) {
    (profile.*goal->raise)(challenge.commonParam2);
    return true;
  }
  const TallyGoal* goal = Find(TALLY_GOALS, challenge);
  if (!goal || !goal->raise) return false;
  goal->raise(profile);
  return true;
}

// Unit goals name their subject and end in the target, and tallies also add `tallyUnit`, so a
// target of 5 with "回" ends in " 5回". Plain goals show their text alone, without the number.
std::string GoalText(const ChallengeParamater& challenge, const std::string& tallyUnit) {
  const std::string target = " " + std::to_string(challenge.commonParam1);
  if (const UnitGoal* goal = Find(UNIT_GOALS, challenge)) {
    return Localized(goal->textKey, SubjectName(goal->subject, challenge.commonParam2)) + target;
  }
  if (const TallyGoal* goal = Find(TALLY_GOALS, challenge)) return Localized(goal->textKey) + target + tallyUnit;
  const PlainGoal* goal = Find(PLAIN_GOALS, challenge);
  return goal ? Localized(goal->textKey) : "";
}

bool HasReachedRank(int rank, int section, int goalRank, int goalSection) {
  // Pairs compare the rank first and the section only on a tie: rank 3 section 1 passes a goal of
  // rank 2 section 5, but rank 2 section 4 does not.
  return std::pair(rank, section) >= std::pair(goalRank, goalSection);
}

}  // namespace qb

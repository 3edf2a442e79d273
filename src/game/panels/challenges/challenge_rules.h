// What the challenge list, the battle-rank rewards and the collaboration challenges have in common. Progress is never
// stored: it is measured from the profile's counters of all time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/data/progress_records.h"
#include "game/profile/holdings.h"

namespace qb {

using Challenges = std::vector<const ChallengeParamater*>;

struct ChallengeProgress {
  int count = 0;
  int target = 0;

  bool IsReached() const { return count >= target; }
  std::string Text() const;  // "3/5"
  float Share() const;
};

// --- Goals.
// What a challenge's second parameter names.
enum class ChallengeSubject { None, Hunter, Survivor, Item };
ChallengeSubject SubjectOf(const ChallengeParamater& challenge);

// `percentage` is the progress of the list that the challenge stands in. Gives nothing for a goal that is not a count.
std::optional<ChallengeProgress> MeasureChallenge(const ChallengeParamater& challenge, int percentage);
// The share of `total` that those of `challenges` make whose ids are in `clearedIds`, cut to whole percent.
int PercentageCleared(const Challenges& challenges, const IdList& clearedIds, int total);
// For developers: adds one to the challenge's counter, if it is one that matches raise.
bool RaiseChallengeCounter(const ChallengeParamater& challenge);

// `tallyUnit` follows the target of a plain tally, such as wins. Empty for a goal that has no text key.
std::string GoalText(const ChallengeParamater& challenge, const std::string& tallyUnit = "");

// Whether a player at that rank and section has come as far as the goal's.
bool HasReachedRank(int rank, int section, int goalRank, int goalSection);

// --- Rewards. A bonus's `value` is the amount of coins or stones, or the id of a title.
// The rewards that the player has taken, as of its making. A title that has gone missing can be taken again.
struct ReceivedChallenges {
  ReceivedChallenges();
  bool Has(const ChallengeParamater& challenge) const;

  IdList ids;
  IdList titles;
};

// Nothing for an id without a row.
std::optional<std::string> TitleName(int titleId);
// "500 coins". Empty for an unknown title, and for the kinds that give nothing.
std::string DescribeBonus(ChallengeParamater::ChallengeBonusType type, int value);
void GrantBonus(ChallengeParamater::ChallengeBonusType type, int value);

}  // namespace qb

#pragma once

#include "game/core/data/progress_records.h"
#include "game/core/data/table.h"
#include "game/core/define_enums.h"

namespace qb::ChallengeDatas {

// The battle-rank rewards, then the challenges in the order in which they are listed. Look a row up by its id.
extern const Table<ChallengeParamater> CharangeDataList;

// The challenges of collaboration events, whose rewards the partner game gives.
extern const Table<ChallengeParamater> CollaboChallengeDataList;

}  // namespace qb::ChallengeDatas

namespace qb::RankingRewardDatas {

// The titles for the final places of a season.
extern const Table<ChallengeParamater> RankingRewardDataList;

// The reward for a place, counted from 1; null when the place earns none.
const ChallengeParamater* FindReward(Define::RankingType leaderboard, int place);

}  // namespace qb::RankingRewardDatas

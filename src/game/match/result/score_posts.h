// The web API's leaderboards. A score is posted only when it beats the lowest one on its board, and those are asked
// for once a player is good enough to care. The requests have no owner: leaving the scene does not stop them.
#pragma once

#include "game/core/define_enums.h"

namespace qb {

// Offers the stored score plus `addScore` to the season's board and the all-time one. Call it before storing the sum.
void SendScoreRanking(Define::RankingType rankingType, int addScore);

}  // namespace qb

#pragma once

namespace qb {

// How a match ended, as the profile's combined history keeps it.
enum class BattleResultCode {
  None = 0,  // a hunter's loss, or a match without a result
  SurvivorLose = 1,
  MoxtarWin = 2,
  SurvivorWinFourTreasures = 3,
  MoxtarFinish = 4,
  SurvivorPerfectWin = 5,
  SurvivorWinThreeTreasures = 6,
  SurvivorWinTwoTreasures = 7,
  SurvivorWinOneTreasure = 8,
  SurvivorWinNoTreasure = 9,
};

}  // namespace qb

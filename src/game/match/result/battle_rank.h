#pragma once

#include "game/core/data/match_records.h"

namespace qb {

// A place on the ladder of battle ranks. Ranks and their sections count from 1.
struct BattleRank {
  static BattleRank Load();  // the player's
  void Store() const;

  const BattleRankParamter& Data() const;  // throws for a rank that there is not
  int SectionTotal() const { return Data().PointsToPass(section); }
  // The last section of the last rank, where points no longer count.
  bool IsTop() const;
  // After a match worth that many points. It passes one section at the most; the surplus carries over.
  BattleRank Plus(int addPoint) const;

  bool operator==(const BattleRank&) const = default;

  int rank = 1;
  int section = 1;
  int points = 0;  // since the start of the section
};

}  // namespace qb

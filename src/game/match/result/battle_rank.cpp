/*
 * Moves the player's ladder place between the profile and a plain value, and computes the place
 * that follows a match without storing it.
 */
#include "game/match/result/battle_rank.h"

#include "game/core/data/game_datas.h"
#include "game/profile/player_data_manager.h"

namespace qb {

BattleRank BattleRank::Load() {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  // A negative stored total is read as 0.
  return {profile.GetBattleRank(), profile.GetBattleRankSection(), std::max(profile.GetRankPoint(""), 0)};
}

void BattleRank::Store() const {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  profile.SetRankPoint(points);
  profile.SetBattleRank(rank);
  profile.SetBattleRankSection(section);
}

const BattleRankParamter& BattleRank::Data() const { return GameDatas::BattleRankData[rank - 1]; }

bool BattleRank::IsTop() const { return rank == GameDatas::BattleRankData.Last().id && section >= Data().section; }

BattleRank BattleRank::Plus(int addPoint) const {
  if (IsTop()) return *this;
  // Points left after passing the section: with 90 held, 100 needed and 30 added it is 20. Exactly
  // 0 also passes.
  const int surplus = points - SectionTotal() + addPoint;
  if (surplus < 0) return {rank, section, points + addPoint};
  return section < Data().section ? BattleRank{rank, section + 1, surplus} : BattleRank{rank + 1, 1, surplus};
}

}  // namespace qb

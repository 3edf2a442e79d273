// OutGameManager: the rewards for last season's places on the leaderboards.
#include <stdexcept>

#include "engine/base/lists.h"
#include "game/core/data/challenge_datas.h"
#include "game/core/data/title_datas.h"
#include "game/home/out_game_manager.h"
#include "game/home/services.h"
#include "game/panels/records/ranking_board_data.h"

namespace qb {
namespace {

using namespace home;
using Define::RankingType;

// In the order of `RankingType`. The notices are Japanese in every language.
constexpr std::string_view HEADINGS[] = {"フィニッシュ数ランキング ", "ホームラン数ランキング ",
                                         "ヒト完全勝利数ランキング ", "Ｇポイントランキング "};

// Counted from 1.
std::optional<int> PlaceOf(const std::string& playerId, const RankingBoardData::Board& board) {
  // A board that is not a list gives no place, and so no reward, without raising an error.
  if (!board.isList) return std::nullopt;
  for (int i = 0; i < Count(board.entries); ++i) {
    if (board.entries[i].playerId == playerId) return i + 1;
  }
  // Reached only when the player is not among the entries that were read. On a board cut short,
  // the player's own entry may be in the lost part, so absence proves nothing. The exception
  // leaves CheckWinningRanking before it drops the season's flag.
  if (board.isCutShort) throw std::invalid_argument("an entry of last season's leaderboards names no player");
  return std::nullopt;
}

}  // namespace

// One player can be rewarded on several boards. The flag goes last, once every board has been gone
// through, so an exception on the way leaves it standing.
void OutGameManager::CheckWinningRanking(const std::optional<RankingBoardData>& beforeSeasonRankingData,
                                         const std::string& beforeSeason) {
  if (!beforeSeasonRankingData) throw std::invalid_argument("last season's leaderboards are unreadable");
  const std::string playerId = Profile().GetPlayerGuid();
  for (const RankingBoardData::Board& board : beforeSeasonRankingData->boards) {
    if (const std::optional<int> place = PlaceOf(playerId, board)) GrantRankingReward(board.type, *place);
  }
  Profile().RemoveSendRankingFlag(beforeSeason);
}

// The result is about titles alone: coins and stones give false even when they were granted, as
// does a place without a reward.
bool OutGameManager::GrantRankingReward(RankingType rankingType, int rank) {
  const ChallengeParamater* reward = RankingRewardDatas::FindReward(rankingType, rank);
  if (!reward) return false;
  const std::string heading = fmt::format("{}{}位！\n", At(HEADINGS, static_cast<int>(rankingType)), rank);
  switch (reward->rewardType) {
    using enum ChallengeParamater::ChallengeBonusType;
    // What `rewardId` means depends on the type: an amount for coins and stones, the title's id
    // for a title.
    case coin:
      PushCainPopUp(fmt::format("{}コイン{}枚を入手しました", heading, reward->rewardId));
      Common().PlayGetCoin(reward->rewardId);
      return false;
    case stone:
      PushCainPopUp(fmt::format("{}Ｇ石{}個を入手しました", heading, reward->rewardId));
      Common().PlayGetStone(reward->rewardId);
      return false;
    case title: return GrantTitle(reward->rewardId, heading);
    default: return false;
  }
}

// A title that is already held is passed over without a notice. One that the title list does not
// know is still stored, but nothing announces it.
bool OutGameManager::GrantTitle(int titleId, const std::string& heading) {
  if (IsHoldTitle(titleId)) return false;
  if (const TitleParamater* title = TitleDatas::TitleDataList.FindById(titleId)) {
    PushCainPopUp(fmt::format("{}称号「{}」を入手しました", heading, LocalizedTitle(title->name)));
  }
  // Keeps the copy in step with the profile, so that a second board granting the same title finds
  // it held.
  holdTitleTemp.push_back(titleId);
  return Profile().AddHoldTitle(titleId);
}

// The copy is read on first use. While it is empty, each call asks the profile again.
bool OutGameManager::IsHoldTitle(int titleId) {
  if (holdTitleTemp.empty()) holdTitleTemp = Profile().GetHoldTitle();
  return Contains(holdTitleTemp, titleId);
}

}  // namespace qb

// OutGameManager: the rewards for last season's places on the leaderboards.
#include <stdexcept>

#include "engine/base/json.h"
#include "engine/base/lists.h"
#include "game/core/data/challenge_datas.h"
#include "game/core/data/title_datas.h"
#include "game/core/define.h"
#include "game/home/out_game_manager.h"
#include "game/home/services.h"

namespace qb {
namespace {

using namespace home;
using Define::RankingType;

struct Board {
  RankingType type;
  std::string_view key;
  std::string_view heading;
};

// In the order of `RankingType`. The notices are Japanese in every language.
constexpr Board BOARDS[] = {
    {RankingType::MoxtarFinish, Define::RANKING_NAME_MOXTAR_FINISH, "フィニッシュ数ランキング "},
    {RankingType::HomeRun, Define::RANKING_NAME_HOMERUN, "ホームラン数ランキング "},
    {RankingType::HumanPerfectWin, Define::RANKING_NAME_HUMAN_PERFECT_WIN, "ヒト完全勝利数ランキング "},
    {RankingType::TotalPoint, Define::RANKING_NAME_TOTAL_POINT, "Ｇポイントランキング "},
};

// Counted from 1.
std::optional<int> PlaceOf(const std::string& playerId, const Json& entries) {
  if (!entries.is_array()) return std::nullopt;
  int place = 1;
  for (const Json& entry : entries) {
    if (entry.at("playerId") == playerId) return place;
    ++place;
  }
  return std::nullopt;
}

}  // namespace

void OutGameManager::CheckWinningRanking(const Json& beforeSeasonRankingData, const std::string& beforeSeason) {
  if (!beforeSeasonRankingData.is_object()) throw std::invalid_argument("last season's leaderboards are unreadable");
  const std::string playerId = Profile().GetPlayerGuid();
  for (const auto& member : beforeSeasonRankingData.items()) {
    const std::optional<int> place = PlaceOf(playerId, member.value());
    const Board* board = FindIf(BOARDS, [&](const Board& row) { return row.key == member.key(); });
    if (place && board) GrantRankingReward(board->type, *place);
  }
  Profile().RemoveSendRankingFlag(beforeSeason);
}

bool OutGameManager::GrantRankingReward(RankingType rankingType, int rank) {
  const ChallengeParamater* reward = RankingRewardDatas::FindReward(rankingType, rank);
  if (!reward) return false;
  const std::string heading = fmt::format("{}{}位！\n", At(BOARDS, static_cast<int>(rankingType)).heading, rank);
  switch (reward->rewardType) {
    using enum ChallengeParamater::ChallengeBonusType;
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

bool OutGameManager::GrantTitle(int titleId, const std::string& heading) {
  if (IsHoldTitle(titleId)) return false;
  if (const TitleParamater* title = TitleDatas::TitleDataList.FindById(titleId)) {
    PushCainPopUp(fmt::format("{}称号「{}」を入手しました", heading, LocalizedTitle(title->name)));
  }
  holdTitleTemp.push_back(titleId);
  return Profile().AddHoldTitle(titleId);
}

bool OutGameManager::IsHoldTitle(int titleId) {
  if (holdTitleTemp.empty()) holdTitleTemp = Profile().GetHoldTitle();
  return Contains(holdTitleTemp, titleId);
}

}  // namespace qb

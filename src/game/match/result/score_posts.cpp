/*
 * Decides which leaderboards a new score deserves and posts it there. SendScoreRanking adds the
 * gain to the stored season and all-time scores, then compares both with the lowest scores on the
 * board. If those are cached, the comparison happens at once. Otherwise the server is asked, its
 * reply is cached through KeepMinScores, and the comparison follows in the callback. Both routes
 * end in PostWhatBeats, which calls PostScore for each ranking that is beaten.
 */
#include "game/match/result/score_posts.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/http.h"
#include "engine/platform/platform.h"
#include "game/core/define.h"
#include "game/core/endpoints.h"
#include "game/profile/player_data_manager.h"

namespace qb {
namespace {

using Define::RankingType;

struct Board {
  RankingType type;
  const char* name;
  int postBorder;  // the season score from which the lowest scores are asked for
};

// By RankingType.
constexpr Board BOARDS[] = {
    {RankingType::MoxtarFinish, "MoxtarFinish", Define::RANKING_POST_BORDER_SCORE_MOXTAR_FINISH},
    {RankingType::HomeRun, "HomeRun", Define::RANKING_POST_BORDER_SCORE_HOMERUN},
    {RankingType::HumanPerfectWin, "HumanPerfectWin", Define::RANKING_POST_BORDER_SCORE_HUMAN_PERFECT_WIN},
    {RankingType::TotalPoint, "TotalPoint", Define::RANKING_POST_BORDER_SCORE_TOTAL},
};

struct Scores {
  int season = 0;
  int total = 0;
};

// Stands in when the reply lacks the wanted board. No score below 9,999,999 beats it, so nothing
// is posted on missing data.
constexpr Scores UNBEATABLE{9'999'999, 9'999'999};
constexpr char MIN_SCORES_PATH[] = "getRankingMinScoreAll";

// The closure owns its copy of the path, since it may run long after the caller's string is gone.
Http::Callback LogFailureOf(std::string path) {
  return [path = std::move(path)](const std::string& reason) { Log::Error("{} {}", path, reason); };
}

std::string RankingScorePost(const Board& board, int score) {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  return WriteJson({{"rankingType", board.name},
                    {"score", std::to_string(score)},
                    {"playerId", profile.GetPlayerGuid()},
                    {"playerName", profile.GetUserName()},
                    {"season", profile.GetRankingSeason()}});
}

void PostScore(const Board& board, int score, bool isTotalRanking) {
  const std::string path = isTotalRanking ? "setRankingTotal" : "setRanking";
  Http::PostJson(nullptr, Define::ROOM_MACHING_SERVER_HOST() + path, RankingScorePost(board, score), {},
                 LogFailureOf(path));
  // Only a season post goes on to set the flag. It is set outside any callback, so it does not
  // depend on the server accepting the post.
  if (isTotalRanking) return;
  // When the season is over, this makes the home screen look for the player's place and its reward.
  PlayerDataManager::Instance()->SetSendRankingFlag();
  Prefs().Save();
}

// The two rankings are judged apart, and a tie is not posted. With scores of 600 and 850 against
// lowest ones of 500 and 900, only the season score goes out.
void PostWhatBeats(const Board& board, Scores scores, Scores lowest) {
  if (lowest.season < scores.season) PostScore(board, scores.season, false);
  if (lowest.total < scores.total) PostScore(board, scores.total, true);
}

// The server's list of each board's lowest scores, which it writes as numbers or as texts.
struct RankingMinScores {
  std::string Text(const std::string& key) const {
    const Json value = reply.value(key, Json());
    if (value.is_null()) return "";
    return value.is_string() ? value.get<std::string>() : WriteJson(value);
  }

  // A missing key gives no value, so the board is skipped, while a key that holds null counts as a
  // lowest score of 0, which any positive score beats.
  std::optional<int> Score(const std::string& key) const {
    if (!reply.contains(key)) return std::nullopt;
    return reply[key].is_null() ? 0 : text::ParseInt(Text(key));
  }

  // Borrowed, so the parsed reply must outlive this view.
  const Json& reply;
};

// Caches the season and every board's lowest scores, and gives those of `wanted`.
Scores KeepMinScores(const RankingMinScores& minScores, const Board& wanted) {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  // The season is stored before the loop because each board's scores are filed under
  // GetRankingSeason(). A reply without one keeps the season already known.
  if (const std::string season = minScores.Text("Season"); !season.empty()) profile.SetRankingSeason(season);
  Scores lowest = UNBEATABLE;
  for (const Board& board : BOARDS) {
    const std::string key = std::string("Ranking") + board.name;
    const std::optional<int> season = minScores.Score(key), total = minScores.Score(key + "Total");
    if (!season || !total) continue;
    profile.SetMinRankingScore(board.type, *season, *total, profile.GetRankingSeason());
    if (board.type == wanted.type) lowest = {*season, *total};
  }
  return lowest;
}

}  // namespace

void SendScoreRanking(RankingType rankingType, int addScore) {
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  // Indexed without a range check, so the rows of BOARDS must stay in the order of the enum's
  // values.
  const Board& board = BOARDS[static_cast<size_t>(rankingType)];
  // With 100 stored and 20 gained, 120 is offered. Had the sum been stored first, the gain would
  // count twice and give 140.
  const Scores scores{profile.GetRankingScore(rankingType, profile.GetRankingSeason()) + addScore,
                      profile.GetRankingScore(rankingType, "") + addScore};

  // One board's season score speaks for the whole cache, as KeepMinScores goes through all boards
  // in one pass. A 0 there reads as not yet asked.
  const bool areMinScoresKnown = profile.GetMinRankingScore(RankingType::MoxtarFinish, false) != 0;
  if (areMinScoresKnown) {
    const Scores lowest{profile.GetMinRankingScore(rankingType, false), profile.GetMinRankingScore(rankingType, true)};
    return PostWhatBeats(board, scores, lowest);
  }
  if (scores.season < board.postBorder) return;

  // Captures copies, because this function has returned by the time the reply comes.
  const auto replied = [board, scores](const std::string& body) {
    const std::optional<Json> reply = ParseJson(body);
    if (reply && reply->is_object()) PostWhatBeats(board, scores, KeepMinScores({*reply}, board));
  };
  Http::Get(nullptr, Define::ROOM_MACHING_SERVER_HOST() + MIN_SCORES_PATH, replied, LogFailureOf(MIN_SCORES_PATH));
}

}  // namespace qb

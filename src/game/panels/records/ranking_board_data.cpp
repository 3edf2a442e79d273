/*
 * Fetches ranking pages and turns their JSON into boards. Request picks the page for the season
 * and passes the body to Parse, which reads each known member as an object or as a list, whichever
 * it is. Find then looks for the form that belongs to the season. A failed request is only logged,
 * and its callback is not called.
 */
#include "game/panels/records/ranking_board_data.h"

#include "engine/base/json.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/platform/http.h"
#include "game/core/define.h"
#include "game/core/endpoints.h"

namespace qb {
namespace {

using Board = RankingBoardData::Board;
using Define::RankingType;

struct BoardKey {
  std::string_view key;
  RankingType type;
};

constexpr BoardKey BOARD_KEYS[] = {
    {Define::RANKING_NAME_MOXTAR_FINISH, RankingType::MoxtarFinish},
    {Define::RANKING_NAME_HOMERUN, RankingType::HomeRun},
    {Define::RANKING_NAME_HUMAN_PERFECT_WIN, RankingType::HumanPerfectWin},
    {Define::RANKING_NAME_TOTAL_POINT, RankingType::TotalPoint},
};

constexpr const char* PAGES[] = {"getRankingAll", "getBeforeRankingAll", "getRankingTotalAll"};  // by season

// Lets a value come as text or as a number: both "120" and 120 give 120 without quotes.
std::string TextForm(const Json& value) { return value.is_string() ? value.get<std::string>() : WriteJson(value); }

// Each member is a player's id with one text for score and name. A text that does not parse keeps
// its entry, with the id alone.
Board ReadObjectForm(RankingType type, const Json& players) {
  Board board{.type = type};
  for (const auto& [playerId, entryText] : players.items()) {
    board.entries.push_back({playerId, RankingEntryText::Parse(TextForm(entryText))});
  }
  return board;
}

Board ReadListForm(RankingType type, const Json& elements) {
  Board board{.type = type, .isList = true};
  for (const Json& element : elements) {
    // An element without a player's id ends the reading and marks the board, which Find then
    // passes over. A missing score or name is milder: that entry stays, without a text.
    board.isCutShort = !element.contains("playerId");
    if (board.isCutShort) break;
    RankingBoardData::Entry& entry = board.entries.emplace_back();
    entry.playerId = TextForm(element["playerId"]);
    if (!element.contains("score") || !element.contains("playerName")) continue;
    entry.text = RankingEntryText::Parse(TextForm(element["score"]) + RankingEntryText::SEPARATOR +
                                         TextForm(element["playerName"]));
  }
  return board;
}

}  // namespace

std::optional<RankingEntryText> RankingEntryText::Parse(std::string_view entryText) {
  const std::vector<std::string> pieces = text::Split(entryText, SEPARATOR);
  // Both score and name are required. Pieces after the second are ignored.
  if (pieces.size() < 2) return std::nullopt;
  return RankingEntryText{pieces[0], pieces[1]};
}

// Gives nothing unless the reply is a JSON object. Unknown members are skipped but still count for
// `hasMembers`, so a reply can have members and yet no boards.
std::optional<RankingBoardData> RankingBoardData::Parse(std::string_view reply) {
  const std::optional<Json> json = ParseJson(reply);
  if (!json || !json->is_object()) return std::nullopt;

  RankingBoardData data{.hasMembers = !json->empty()};
  for (const auto& member : json->items()) {
    const BoardKey* known = FindIf(BOARD_KEYS, [&](const BoardKey& row) { return row.key == member.key(); });
    if (!known) continue;
    if (member.value().is_object()) data.boards.push_back(ReadObjectForm(known->type, member.value()));
    if (member.value().is_array()) data.boards.push_back(ReadListForm(known->type, member.value()));
  }
  return data;
}

void RankingBoardData::Request(const Object* owner, RankingSeasonType season,
                               std::function<void(const std::optional<RankingBoardData>&)> replied) {
  // The season's number is the index, so PAGES has to keep the order of the enum.
  const char* page = At(PAGES, static_cast<int>(season));
  Http::Get(
      owner, Define::ROOM_MACHING_SERVER_HOST() + page,
      [replied = std::move(replied)](const std::string& body) { replied(Parse(body)); },
      [page](const std::string& reason) { Log::Error("{} {}", page, reason); });
}

// Only `beforeSeason` expects the list form; for the other seasons a list board is not found. The
// result points into `boards`, so it must not outlive this object.
const Board* RankingBoardData::Find(RankingType type, RankingSeasonType season) const {
  const bool isList = season == RankingSeasonType::beforeSeason;
  return FindIf(boards,
                [&](const Board& each) { return each.type == type && each.isList == isList && !each.isCutShort; });
}

}  // namespace qb

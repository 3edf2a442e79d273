#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/ref.h"
#include "game/core/define_enums.h"

namespace qb {

enum class RankingSeasonType { currentSeason, beforeSeason, total, none = 4 };

// "880_QZQ_abc": a score, the separator and a name.
struct RankingEntryText {
  static constexpr char SEPARATOR[] = "_QZQ_";

  // Nothing for a text without the separator. Whatever follows a second one is dropped.
  static std::optional<RankingEntryText> Parse(std::string_view entryText);

  std::string score;
  std::string name;
};

// The leaderboards of one season, as the web API sends them. The server's order is the ranking.
struct RankingBoardData {
  struct Entry {
    std::string playerId;
    std::optional<RankingEntryText> text;  // An entry that lacks it still takes up its place.
  };

  struct Board {
    Define::RankingType type{};
    std::vector<Entry> entries;  // Best first.
    bool isList = false;         // The previous season's form; the others are objects, by player id.
    bool isCutShort = false;     // The list goes on with an element that names no player.
  };

  // Nothing for a reply that is not a JSON object.
  static std::optional<RankingBoardData> Parse(std::string_view reply);

  // Asks the web API, which decides what months the seasons are. A failed request is only logged.
  static void Request(const Object* owner, RankingSeasonType season,
                      std::function<void(const std::optional<RankingBoardData>&)> replied);

  // Null unless the board is there, whole, and in the form of that season.
  const Board* Find(Define::RankingType type, RankingSeasonType season) const;

  std::vector<Board> boards;  // In the order of the reply.
  bool hasMembers = false;    // Boards or anything else.
};

}  // namespace qb

#pragma once

#include <string>
#include <vector>

#include "engine/ui/ui_fwd.h"
#include "engine/world/node.h"

namespace qb {

// A row of a leaderboard. The player's own is written in blue, and is the only one that the name filter spares.
class RankingItemController : public Component {
 public:
  void Initilalize(int rank, const std::string& name, const std::string& score, const std::string& guid,
                   const std::string& tani, bool isMe);

  Ref<ui::Label> rankText, userNameText, scoreText, guidText;
  std::vector<Ref<Node>> medals;  // For the first places, in order.
  Ref<Node> ownMark;
};

}  // namespace qb

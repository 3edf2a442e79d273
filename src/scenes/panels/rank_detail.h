#pragma once

#include "engine/ui/ui_fwd.h"

namespace qb {

class TopPanelManager;

// The top panel's pop-up about the battle rank, hidden, with the list in which a title is picked.
void BuildRankDetail(ui::Box& popUps, TopPanelManager& top);

}  // namespace qb

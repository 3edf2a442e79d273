#pragma once

#include "engine/ui/ui_fwd.h"

namespace qb {

class RankingPanelManager;

// The records screen, closed. `screen` is the root of a canvas that it has to itself.
RankingPanelManager& BuildRecordsPanel(ui::Box& screen);

}  // namespace qb

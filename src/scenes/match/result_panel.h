#pragma once

#include "engine/ui/ui_fwd.h"

namespace qb {

class ResultPanelManager;

// The result screen, hidden, filling `parent`. Adds the match's ReplayManager to the top of the same tree.
ResultPanelManager& BuildResultPanel(ui::Box& parent);

}  // namespace qb

#pragma once

#include "engine/ui/ui_fwd.h"

namespace qb {

class Node;
class ResultPanelManager;

// The result screen, hidden, filling `parent`. The podium and the match's ReplayManager go under `sceneRoot`.
ResultPanelManager& BuildResultPanel(ui::Box& parent, Node& sceneRoot);

}  // namespace qb

#pragma once

#include "engine/ui/ui_fwd.h"

namespace qb {

class GachaPanelManager;
class TopPanelManager;

// The lottery and its reveal, both hidden. They need `screen`, the root of a canvas, to themselves.
GachaPanelManager& BuildLotteryPanel(ui::Box& screen, TopPanelManager& top);

}  // namespace qb

#pragma once

#include "engine/ui/ui_fwd.h"

namespace qb {

class GachaAnimePanelManager;
class GachaPanelManager;

// The show that follows a draw, hidden: a capsule drops, rattles, takes the colour of its grade, and bursts.
GachaAnimePanelManager& BuildLotteryReveal(ui::Box& screen, GachaPanelManager& lottery);

}  // namespace qb

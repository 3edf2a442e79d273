#pragma once

#include "engine/ui/ui_fwd.h"

namespace qb {

class CollaboPanelManager;

// The collaboration panel, closed. `screen` is the root of a canvas that it has to itself.
CollaboPanelManager& BuildCollaboPanel(ui::Box& screen);

}  // namespace qb

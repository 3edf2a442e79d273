#pragma once

#include "engine/ui/ui_fwd.h"

namespace qb {

class ConfigPanelManager;
class OutGameCommonPanelManager;

// The settings, hidden. They need `screen`, the root of a canvas, to themselves; `lists` must be drawn over it.
ConfigPanelManager& BuildSettingsPanel(ui::Box& screen, OutGameCommonPanelManager& lists);

}  // namespace qb

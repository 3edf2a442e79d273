#pragma once

#include "engine/ui/ui_fwd.h"

namespace qb {

class ConfigPanelManager;

// What opens over the settings, hidden: the credits and licences, the report form, and the migration pages.
void BuildSettingsPopUps(ui::Box& panel, ConfigPanelManager& config);

}  // namespace qb

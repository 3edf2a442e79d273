#pragma once

#include "game/core/settings.h"

namespace qb {

// The defaults, with whatever the build was configured with (see CMakeLists.txt in this folder) on top.
Settings BuildSettings();

}  // namespace qb

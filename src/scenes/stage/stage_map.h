#pragma once

#include <string>

#include "scenes/stage/stage_layout.h"

namespace qb {

// The minimap's picture of a stage as an SVG document, north up. It is drawn from the layout, so it cannot go stale.
std::string DrawStageMap(const StageLayout& layout);

}  // namespace qb

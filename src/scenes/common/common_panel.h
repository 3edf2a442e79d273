#pragma once

#include "engine/world/node.h"

namespace qb {

// The template of the canvas that both scenes share, with its `CommonPanelManager`. From back to front: the currency
// displays, the help viewer, the loading panel and the pop-ups. It lies over every other canvas.
void BuildCommonPanel(Node& root);

}  // namespace qb

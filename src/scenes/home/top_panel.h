// The top panel, and the pieces of it that have files of their own.
#pragma once

#include "engine/ui/ui_fwd.h"

namespace qb {

class OutGameUIManager;
class TopPanelManager;

// `screen` is the root of a canvas that the panel has to itself.
TopPanelManager& BuildTopPanel(ui::Box& screen, OutGameUIManager& switcher);

void BuildMeadow(ui::Box& screen);
void BuildCarousel(ui::Box& screen, TopPanelManager& top, OutGameUIManager& switcher);
void BuildUnitInfo(ui::Box& screen, TopPanelManager& top);
void BuildTopPopUps(ui::Box& screen, TopPanelManager& top);
void BuildOutfitList(ui::Box& popUps, TopPanelManager& top);  // Of gear, or of skins.

}  // namespace qb

#pragma once

#include "engine/ui/box.h"

namespace qb {

class InGameManager;
class InGameUIManager;

// The in-match screen. Wires `hud` to it, and the match to its stick.
void BuildHud(ui::Box& screen, InGameUIManager& hud, InGameManager& match);

// Its groups of widgets.
void BuildClockAndTreasures(ui::Box& screen, InGameUIManager& hud);
void BuildMinimap(ui::Box& screen, InGameUIManager& hud);
void BuildGauges(ui::Box& screen, InGameUIManager& hud);
void BuildActionButtons(ui::Box& screen, InGameUIManager& hud);
void BuildStamps(ui::Box& screen, InGameUIManager& hud);
void BuildBanners(ui::Box& screen, InGameUIManager& hud);

// The sprite of a treasure.
inline std::string GemPath(int treasureId) { return "Sprites/Gems/gem_" + std::to_string(treasureId); }

}  // namespace qb

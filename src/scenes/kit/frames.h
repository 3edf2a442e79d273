#pragma once

#include <string>

#include "engine/ui/image.h"
#include "scenes/kit/theme.h"

namespace qb {

// Darkens its parent and stops touches. Put windows on it, or after it.
ui::Image& Dimmer(ui::Box& parent, std::string name);

// A cream window that pops in whenever it is shown, with a title ribbon when `titleKey` is given. The ribbon stands
// 60 units above it, so keep a window under 1100 high.
ui::Image& Window(ui::Box& parent, std::string name, Vec2 size, std::string titleKey = "");

// A ribbon across the top edge of `parent`. Gives its label.
ui::Label& TitleRibbon(ui::Box& parent, std::string key, float width = 860);
// The same ribbon, to be placed anywhere. Stores its label in `label`.
ui::Image& Ribbon(ui::Box& parent, std::string name, std::string key, Ref<ui::Label>& label, float width = 860);

// Covers its parent with a colour and a slowly rising pattern of bananas, and stops touches.
ui::Image& Backdrop(ui::Box& parent, std::string name, Color color);

// A whole screen: a backdrop and a header with the title. Add a `BackButton`, and build the rest in `PanelBody`.
ui::Image& Panel(ui::Box& parent, std::string name, std::string titleKey, Color color = palette::TEAL);
// The room below a panel's header, inside the screen's margins: at least 2128 by 1006.
ui::Box& PanelBody(ui::Box& panel);

}  // namespace qb

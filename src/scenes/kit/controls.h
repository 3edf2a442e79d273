#pragma once

#include <string>

#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "scenes/kit/theme.h"

namespace qb {

// One of a row of tabs: the tabs under one parent are a group, and the one that is on is banana yellow.
ui::Toggle& Tab(ui::Box& parent, std::string name, std::string key, Vec2 size = {360, 112});
// Shows one of two icons: a favourite star, say.
ui::Toggle& IconToggle(ui::Box& parent, std::string name, const std::string& onIcon, const std::string& offIcon,
                       float size = 112);
ui::Toggle& CheckBox(ui::Box& parent, std::string name);

ui::Slider& SliderBar(ui::Box& parent, std::string name, float width, Color color = palette::LEAF);

// `hintKey` names the text that shows while the field is empty.
ui::InputField& TextField(ui::Box& parent, std::string name, std::string hintKey, Vec2 size = {880, 124});

// A list that fills its parent and scrolls up and down. Add rows to `*list.content`: each needs only a height, and
// gets the width of its column.
ui::ScrollView& ScrollList(ui::Box& parent, std::string name, int columns = 1, float gap = 14);

// A bar in a dark track. Stores the bar in `fill`, for `SetFillAmount`.
ui::Image& Gauge(ui::Box& parent, std::string name, Ref<ui::Image>& fill, Vec2 size, Color color = palette::LEAF);

}  // namespace qb

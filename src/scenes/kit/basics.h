#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/stack.h"
#include "scenes/kit/theme.h"

namespace qb {

// A screen canvas on a new child of `parent`. Gives its root box; `FindCanvas` gives the canvas.
ui::Box& ScreenRoot(Node& parent, std::string name, int sortingOrder = 0, Ref<Camera> camera = nullptr);

// Layout. None of these shows anything.
ui::Box& Group(ui::Box& parent, std::string name);  // Fills its parent.
ui::Box& Area(ui::Box& parent, std::string name, Vec2 size);
ui::Stack& Row(ui::Box& parent, std::string name, Anchor anchor = Anchor::Center, Vec2 offset = {0, 0});
ui::Stack& Column(ui::Box& parent, std::string name, Anchor anchor = Anchor::Center, Vec2 offset = {0, 0});
ui::Stack& Grid(ui::Box& parent, std::string name, int columns);

// Pictures. A missing one throws; an empty path or icon leaves the image for code to fill.
std::shared_ptr<Sprite> LoadSprite(const std::string& path);
ui::Image& Picture(ui::Box& parent, std::string name, const std::string& path);  // At its own size.
ui::Image& Icon(ui::Box& parent, std::string name, const std::string& icon, float size = 96);

// Surfaces. Give them a size, or `Fill`.
ui::Image& Card(ui::Box& parent, std::string name, Color color = colors::WHITE);    // Raised, with an ink outline.
ui::Image& Well(ui::Box& parent, std::string name);                                 // Sunk into a window.
ui::Image& Plate(ui::Box& parent, std::string name, Color color = palette::SHADE);  // Flat, with round corners.
ui::Image& Pill(ui::Box& parent, std::string name, Color color = palette::SHADE);   // Flat, with round ends.
ui::Image& Disc(ui::Box& parent, std::string name, float diameter, Color color = colors::WHITE);
ui::Image& Highlight(ui::Box& parent, std::string name, Color color = palette::ORANGE);  // A line around its parent.
ui::Image& Sunburst(ui::Box& parent, std::string name, float diameter,
                    Color color = palette::BANANA);  // Behind a prize.

// Text. A label hugs its text; one that is given a size shrinks the text, down to half, to fit it.
ui::Label& Text(ui::Box& parent, std::string name, std::string key, const ui::TextStyle& style = styles::BODY);
ui::Label& PlainText(ui::Box& parent, std::string name, std::string text, const ui::TextStyle& style = styles::BODY);
// Wraps, reads rich text, and fills its parent.
ui::Label& Paragraph(ui::Box& parent, std::string name, std::string key, const ui::TextStyle& style = styles::BODY);

// A tag that hugs a word or two: "NEW", "Lv. 3". `BadgeLabel` gives its label, for code to fill.
ui::Stack& Badge(ui::Box& parent, std::string name, std::string key, Color color = palette::CORAL);
ui::Label& BadgeLabel(ui::Box& badge);
// A pulsing "!" on its parent's top right corner.
ui::Image& AlertDot(ui::Box& parent, std::string name);
// A currency's icon and an amount on a dark pill. Stores the amount's label in `amount`.
ui::Image& PriceTag(ui::Box& parent, std::string name, const std::string& icon, Ref<ui::Label>& amount,
                    Vec2 size = {320, 84});

}  // namespace qb

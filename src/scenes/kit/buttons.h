#pragma once

#include <string>

#include "engine/ui/button.h"
#include "scenes/kit/theme.h"

namespace qb {

inline const Vec2 BUTTON_SIZE{440, 144};
inline const Vec2 SMALL_BUTTON_SIZE{300, 108};
inline constexpr float ICON_BUTTON_SIZE = 132;

// The bare chunky button, which turns grey when it is not interactable. Its lip takes the bottom `BUTTON_LIP` units.
inline constexpr float BUTTON_LIP = 18;
ui::Button& BlankButton(ui::Box& parent, std::string name, Hue hue, Vec2 size);
std::shared_ptr<Sprite> ButtonSprite(Hue hue);

// These set the button's `label` and `icon`, and size both to suit `size`.
ui::Button& TextButton(ui::Box& parent, std::string name, std::string key, Hue hue = Hue::Leaf,
                       Vec2 size = BUTTON_SIZE);
ui::Button& IconButton(ui::Box& parent, std::string name, const std::string& icon, Hue hue = Hue::Sky,
                       float size = ICON_BUTTON_SIZE);
ui::Button& IconTextButton(ui::Box& parent, std::string name, const std::string& icon, std::string key,
                           Hue hue = Hue::Leaf, Vec2 size = BUTTON_SIZE);
// A tile with a large icon and a caption across its foot.
ui::Button& MenuButton(ui::Box& parent, std::string name, const std::string& icon, std::string key, Hue hue = Hue::Sky,
                       float size = 180);
// Round, in any colour: for thumbs during a match.
ui::Button& RoundButton(ui::Box& parent, std::string name, const std::string& icon, Color color, float diameter);
// A card that can be pressed: a row of a list.
ui::Button& CardButton(ui::Box& parent, std::string name, Vec2 size, Color color = colors::WHITE);
// Invisible; fills its parent.
ui::Button& TouchArea(ui::Box& parent, std::string name);

// A coat of `hue` over the button's face. It softens the pure colours that code tints a button with.
ui::Button& Glazed(ui::Button& button, Hue hue);

ui::Button& BackButton(ui::Box& panel);    // "Back", in the top left corner.
ui::Button& CloseButton(ui::Box& window);  // "Close", on the top right corner.

}  // namespace qb

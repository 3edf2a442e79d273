#pragma once

#include "engine/ui/label.h"

namespace qb {

using ui::Anchor;
using ui::AUTO;

namespace palette {
inline constexpr Color INK = Color::Hex(0x3B2418);  // Outlines and dark text.
inline constexpr Color COCOA = Color::Hex(0x8A6647);
inline constexpr Color CREAM = Color::Hex(0xFFF4DA);
inline constexpr Color SAND = Color::Hex(0xF3DDB0);
inline constexpr Color BANANA = Color::Hex(0xFFD23F);
inline constexpr Color ORANGE = Color::Hex(0xFF9F1C);
inline constexpr Color CORAL = Color::Hex(0xFF5A5F);
inline constexpr Color LEAF = Color::Hex(0x5CC85A);
inline constexpr Color TEAL = Color::Hex(0x1FB5A8);
inline constexpr Color SKY = Color::Hex(0x58B9F5);
inline constexpr Color GRAPE = Color::Hex(0x8E5BD9);
inline constexpr Color NIGHT = Color::Hex(0x2A2150);
inline constexpr Color SHADE = NIGHT.WithAlpha(0.7f);  // Behind light text that lies over a scene.
}  // namespace palette

// The colours that buttons come in. Leaf confirms, coral cancels, banana is a screen's main action, sky is neutral.
// White is for a button that code tints.
enum class Hue { Banana, Orange, Coral, Leaf, Teal, Sky, Grape, Cream, Grey, White };

namespace styles {
// Light, with an ink outline: readable on anything.
inline constexpr ui::TextStyle TITLE{76, colors::WHITE, 0.1f, palette::INK, 0.07f};
inline constexpr ui::TextStyle HEADING{56, colors::WHITE, 0.1f, palette::INK, 0.06f};
inline constexpr ui::TextStyle CAPTION{40, colors::WHITE, 0.115f, palette::INK, 0.04f};
inline constexpr ui::TextStyle NUMBER{60, palette::BANANA, 0.1f, palette::INK, 0.06f};
// Dark and plain: for windows, cards and wells.
inline constexpr ui::TextStyle STRONG{56, palette::INK};
inline constexpr ui::TextStyle BODY{46, palette::INK};
inline constexpr ui::TextStyle NOTE{36, palette::COCOA};
}  // namespace styles

inline constexpr float GAP = 24;             // Between neighbours.
inline constexpr float SCREEN_MARGIN = 40;   // From the edges of the screen.
inline constexpr float WINDOW_MARGIN = 64;   // From the edges of a window; its title takes twice that from the top.
inline constexpr float HEADER_HEIGHT = 172;  // Of a panel's header, whose right 760 units the currencies may cover.

}  // namespace qb

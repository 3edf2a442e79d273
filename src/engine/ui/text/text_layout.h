#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/ui/geometry.h"

namespace qb::ui {

struct TextFormat {
  float size = 44;         // The height of an em, in layout units.
  float smallestSize = 0;  // Above 0, the text shrinks as far as this to fit its room.
  Anchor align = Anchor::Center;
  bool wraps = false;
  bool isRich = false;  // Obeys <color=#rrggbb>, <color=red> and <size=80>, with their closing tags.
};

struct PlacedGlyph {
  uint32_t glyph = 0;
  Vec2 origin{0, 0};  // On the baseline, from the top left corner of the room.
  float size = 0;
  float weight = 0;            // Ems to add all round it, which makes the face heavier and rounds its corners.
  std::optional<Color> color;  // Set inside a colour tag.
};

struct TextBlock {
  std::vector<PlacedGlyph> glyphs;
  Vec2 size{0, 0};
  int lineCount = 0;
  float scale = 1;           // Below 1 when the text had to shrink.
  std::vector<Vec2> carets;  // Before each code point and after the last, half-way up the line.
};

// Sets UTF-8 text in `room`, either side of which may be `AUTO`. Lines break where Unicode allows, except that Korean
// words stay whole; a word longer than a line is cut. Text that cannot fit overflows, still aligned.
TextBlock LayOutText(std::string_view text, const TextFormat& format, Vec2 room);

}  // namespace qb::ui

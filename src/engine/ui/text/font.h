#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace qb::ui {

// One glyph of shaped text. Lengths are in ems, so one shaping serves every text size.
struct ShapedGlyph {
  uint32_t glyph = 0;
  uint32_t source = 0;  // Index of the first code point that it stands for.
  float advance = 0;
  Vec2 offset{0, 0};
};

// How much of each pixel a glyph covers, row by row from the top.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // From the pen to the bitmap's left edge, in pixels.
  int top = 0;   // From the baseline up to the bitmap's top edge.
  std::vector<uint8_t> coverage;
};

// The interface's one typeface: bold Noto Sans CJK, which covers Japanese, Korean and Latin text.
// The file is mapped, not read, and only when the first text is measured or drawn.
class Font {
 public:
  static Font& Default();
  ~Font();

  // Empty on a machine that has no font at all.
  std::vector<ShapedGlyph> Shape(std::u32string_view text) const;

  // `growth` moves the contour outwards by that many pixels and rounds its corners: that is how outlines are made.
  GlyphBitmap Rasterise(uint32_t glyph, int pixelSize, float growth) const;

 private:
  Font();

  struct Libraries;
  std::unique_ptr<Libraries> libraries;
};

}  // namespace qb::ui

#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/ui/geometry.h"

namespace qb {
class Texture;
}

namespace qb::ui {

// The glyphs drawn so far, packed in rows onto texture pages.
class GlyphAtlas {
 public:
  struct Glyph {
    std::shared_ptr<Texture> page;  // Empty for a glyph that leaves no mark.
    Rect bounds;                    // Around the pen, in ems.
    Rect uv;                        // `min` belongs to the bottom left of `bounds`.
  };

  static GlyphAtlas& Default();

  // `growth` is in ems; see `Font::Rasterise`.
  Glyph Get(uint32_t glyph, int pixelSize, float growth);

 private:
  Glyph Add(uint32_t glyph, int pixelSize, float growth);
  void MakeRoom(int width, int height);

  std::unordered_map<uint64_t, Glyph> glyphs;
  std::shared_ptr<Texture> page;
  int pageCount = 0;
  int penX = 0, penY = 0, rowHeight = 0;
};

}  // namespace qb::ui

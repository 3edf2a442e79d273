/*
 * Rasterises glyphs on demand and packs them into large textures. Get rounds a request to a key
 * and, when the map lacks it, calls Add, which rasterises the glyph, has MakeRoom choose the spot
 * and writes the patch there. The pen, the row height and the current page carry over between
 * calls: MakeRoom settles them before a write, and Add moves them on after it.
 */
#include "engine/ui/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"
#include "engine/ui/text/font.h"

namespace qb::ui {
namespace {

constexpr int PAGE_SIZE = 1024;
constexpr int MOST_PAGES = 8;  // Then the atlas starts afresh; an old page lives on while some label shows it.
constexpr int LARGEST_PIXEL_SIZE = 200;
constexpr int GUTTER = 1;          // Keeps neighbours from bleeding in when sampled.
constexpr float GROWTH_STEPS = 8;  // For each pixel.
constexpr float LARGEST_GROWTH = 0.5f;
constexpr Pixel BLANK(255, 255, 255, 0);

Bitmap WithGutter(const GlyphBitmap& glyph) {
  Bitmap patch(glyph.width + 2 * GUTTER, glyph.height + 2 * GUTTER, BLANK);
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) patch.At(x + GUTTER, y + GUTTER).a = glyph.coverage[y * glyph.width + x];
  }
  return patch;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Default() {
  static GlyphAtlas atlas;
  return atlas;
}

GlyphAtlas::Glyph GlyphAtlas::Get(uint32_t glyph, int pixelSize, float growth) {
  pixelSize = std::clamp(pixelSize, 1, LARGEST_PIXEL_SIZE);
  // Growth is kept in eighths of a pixel, so that close values share a glyph: 0.022 em at 40
  // pixels gives 7.04, rounded to 7. The most it can be is 0.5 * 200 * 8 = 800, which fits the
  // key's low 16 bits.
  const float steps =
      std::round(std::clamp(growth, 0.f, LARGEST_GROWTH) * static_cast<float>(pixelSize) * GROWTH_STEPS);
  const uint64_t key = uint64_t{glyph} << 32 | static_cast<uint64_t>(pixelSize) << 16 | static_cast<uint64_t>(steps);
  if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
  Glyph added = Add(glyph, pixelSize, steps / GROWTH_STEPS);
  // Stored only after Add returns, because MakeRoom may clear the map on the way.
  glyphs.emplace(key, added);
  return added;
}

GlyphAtlas::Glyph GlyphAtlas::Add(uint32_t glyph, int pixelSize, float growth) {
  const GlyphBitmap bitmap = Font::Default().Rasterise(glyph, pixelSize, growth);
  if (bitmap.coverage.empty()) return {};
  const Bitmap patch = WithGutter(bitmap);
  MakeRoom(patch.width, patch.height);
  page->Write(patch, penX, penY);

  const Vec2 size(patch.width, patch.height);
  const Vec2 corner(bitmap.left - GUTTER, bitmap.top + GUTTER - patch.height);
  const float em = static_cast<float>(pixelSize), side = PAGE_SIZE;
  // Rows of the page count downwards while bounds count upwards, so the bottom left takes the
  // patch's lower edge.
  const Rect uv{Vec2(penX, penY + patch.height) / side, Vec2(penX + patch.width, penY) / side};
  penX += patch.width;
  rowHeight = std::max(rowHeight, patch.height);
  return {page, {corner / em, (corner + size) / em}, uv};
}

void GlyphAtlas::MakeRoom(int width, int height) {
  if (penX + width > PAGE_SIZE) {
    penY += rowHeight;
    penX = rowHeight = 0;
  }
  if (page && penY + height <= PAGE_SIZE) return;
  if (++pageCount > MOST_PAGES) {
    glyphs.clear();
    pageCount = 1;
  }
  page = Texture::FromBitmap(Bitmap(PAGE_SIZE, PAGE_SIZE, BLANK));
  penX = penY = rowHeight = 0;
}

}  // namespace qb::ui

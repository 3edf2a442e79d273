/*
 * Finds a font file through Fontconfig and opens the same face twice: in HarfBuzz, which `Shape`
 * uses to turn code points into glyphs and advances, and in FreeType, which `Rasterise` uses to
 * draw one glyph. Glyph indices from the first therefore fit the second. `Grow` then thickens the
 * drawn pixels for outlines. If no font opens, both handles stay null and both methods return
 * empty results.
 */
#include "engine/ui/text/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <string>
#include FT_FREETYPE_H

#include "engine/base/log.h"

namespace qb::ui {
namespace {

constexpr const char* FONT_PATTERN = "Noto Sans CJK JP:bold";
constexpr uint8_t FULL = 255;

// Ties a C object to its release function at no extra size, as the deleter has no state. It is not
// called for a null pointer.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

struct FontFile {
  std::string path;
  int face = 0;
};

// Fontconfig answers with the closest font it has, which need not be the one asked for. Both
// substitutions must come before the match. One file may hold several faces, hence the index.
FontFile FindFontFile() {
  const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
  const Owned<FcPattern, FcPatternDestroy> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(FONT_PATTERN)));
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result{};
  const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(config.get(), wanted.get(), &result));
  FcChar8* path = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) return {};
  // The string belongs to `match`, so it is copied before the pattern is released.
  FontFile file{reinterpret_cast<const char*>(path)};
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.face);
  return file;
}

// Pixels outside count as empty, so one on the bitmap's border is never interior. Rows are `pitch`
// bytes apart, which may be more than the width.
uint8_t CoverageAt(const FT_Bitmap& bitmap, int x, int y) {
  const bool inside = x >= 0 && y >= 0 && x < static_cast<int>(bitmap.width) && y < static_cast<int>(bitmap.rows);
  return inside ? bitmap.buffer[y * bitmap.pitch + x] : 0;
}

bool IsInterior(const FT_Bitmap& bitmap, int x, int y) {
  return std::min({CoverageAt(bitmap, x, y), CoverageAt(bitmap, x - 1, y), CoverageAt(bitmap, x + 1, y),
                   CoverageAt(bitmap, x, y - 1), CoverageAt(bitmap, x, y + 1)}) == FULL;
}

// Stamps a disc on every pixel of the contour. Unlike offsetting the curves, this cannot fold a dense kanji inside out.
GlyphBitmap Grow(const FT_GlyphSlotRec& slot, float growth) {
  const FT_Bitmap& source = slot.bitmap;
  // Rounded up so that a partly covered rim fits: a growth of 2.5 adds 3 pixels on each side.
  const int margin = static_cast<int>(std::ceil(growth));
  GlyphBitmap grown{static_cast<int>(source.width) + 2 * margin,
                    static_cast<int>(source.rows) + 2 * margin,
                    slot.bitmap_left - margin,
                    slot.bitmap_top + margin,
                    {}};
  grown.coverage.resize(static_cast<size_t>(grown.width) * grown.height);

  const int span = 2 * margin + 1;
  std::vector<int> disc(static_cast<size_t>(span) * span);
  for (int i = 0; i < span * span; ++i) {
    const Vec2 offset(i % span - margin, i / span - margin);
    // Falls by 255 for each pixel of distance and goes below zero outside. With a growth of 2.5 a
    // full pixel gives 127 + 255, capped to 255, at distance 2, and -127 + 255 = 128 at distance
    // 3, which is a soft edge. With no growth the glyph is copied unchanged.
    disc[i] = static_cast<int>((growth - glm::length(offset)) * FULL);
  }

  for (int y = 0; y < static_cast<int>(source.rows); ++y) {
    for (int x = 0; x < static_cast<int>(source.width); ++x) {
      const int covered = CoverageAt(source, x, y);
      if (covered == 0) continue;
      // An interior pixel stamps only its own place; the discs of the contour around it cover the
      // rest.
      const int skipped = IsInterior(source, x, y) ? margin : 0;
      // A pixel that is barely touched must not throw a whole disc.
      const int limit = std::min<int>(FULL, covered * 8);
      for (int row = skipped; row < span - skipped; ++row) {
        uint8_t* target = &grown.coverage[static_cast<size_t>(y + row) * grown.width + x];
        for (int column = skipped; column < span - skipped; ++column) {
          // A coverage of 10 can reach 80 at most, and from 32 upwards the limit is full.
          const int value = std::min(limit, disc[row * span + column] + covered);
          // Overlapping discs keep the greatest value rather than a sum, and negative values drop
          // out.
          if (value > target[column]) target[column] = static_cast<uint8_t>(value);
        }
      }
    }
  }
  return grown;
}

}  // namespace

struct Font::Libraries {
  FT_Library freeType = nullptr;
  FT_Face face = nullptr;
  hb_font_t* shaper = nullptr;
};

Font& Font::Default() {
  static Font font;
  return font;
}

Font::Font() : libraries(std::make_unique<Libraries>()) {
  const FontFile file = FindFontFile();
  if (FT_Init_FreeType(&libraries->freeType) != 0 ||
      FT_New_Face(libraries->freeType, file.path.c_str(), file.face, &libraries->face) != 0) {
    Log::Error("No font was found; install Noto Sans CJK to see any text");
    return;
  }
  const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.path.c_str()));
  const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), file.face));
  // The font keeps its own reference to the face, and the face to the blob, so the local owners
  // may let go. Its scale is by default the face's units per em, by which `Shape` divides.
  libraries->shaper = hb_font_create(face.get());
}

Font::~Font() {
  hb_font_destroy(libraries->shaper);
  // This also closes the face that was opened from the library.
  FT_Done_FreeType(libraries->freeType);
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const {
  if (!libraries->shaper || text.empty()) return {};
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  const int length = static_cast<int>(text.size());
  // Clusters are counted in UTF-32 units from 0, so they serve directly as code point indices in
  // `source`.
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), length, 0, length);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer.get(), hb_language_from_string("ja", -1));  // Never the machine's locale.
  // Fills in only what is still unset, such as the script.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(libraries->shaper, buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const float em = libraries->face->units_per_EM;
  // Shaping may join or split characters, so `count` can differ from the length of the text.
  std::vector<ShapedGlyph> shaped(count);
  for (unsigned i = 0; i < count; ++i) {
    shaped[i] = {infos[i].codepoint, infos[i].cluster, static_cast<float>(places[i].x_advance) / em,
                 Vec2(places[i].x_offset, places[i].y_offset) / em};
  }
  return shaped;
}

GlyphBitmap Font::Rasterise(uint32_t glyph, int pixelSize, float growth) const {
  FT_Face face = libraries->face;
  // One face serves all sizes, so the size is set anew on each call.
  if (!face || FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0) return {};
  // Hinting is off so that the shapes agree with the unhinted advances of `Shape`. Rendering gives
  // one byte of grey for each pixel, as `CoverageAt` expects.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0) return {};
  // A blank glyph, such as a space, stays empty instead of gaining a margin. `Grow` copies the
  // pixels out, since the next load overwrites the slot.
  return face->glyph->bitmap.width == 0 ? GlyphBitmap{} : Grow(*face->glyph, growth);
}

}  // namespace qb::ui

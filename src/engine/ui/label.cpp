/*
 * Lays text out, turns it into glyph quads and paints them, with a cache for each of the first two
 * steps. `block` depends on the text, format and room, and `marks` on the block, the style and the
 * pixel scale. `Changed` drops the block; `Measure` then lays it out anew and zeroes
 * `marksPixelsPerUnit`, which makes `Paint` rebuild the marks.
 */
#include "engine/ui/label.h"

#include "engine/ui/brush.h"
#include "engine/ui/canvas.h"

namespace qb::ui {
namespace {

// Glyphs are rasterised a little larger than they are shown, so they stay sharp between pixels.
constexpr float OVERSAMPLING = 1.4f;

// The scale of a box on its canvas, in half octaves, so that a growing label needs only a few rasters.
float SteppedScale(const Box& box) {
  const Canvas* canvas = box.FindCanvas();
  const float scale = std::abs(box.GetNode().WorldScale().y / canvas->GetNode().WorldScale().y);
  // A scale of 1.3 becomes 1.41 and 1.1 becomes 1. A canvas scale of zero gives no finite number
  // and counts as 1; the clamp keeps zero away from the logarithm.
  return std::exp2(std::round(2 * std::log2(std::isfinite(scale) ? Clamp(scale, 0.25f, 4) : 1)) / 2);
}

}  // namespace

Label& Label::Styled(const TextStyle& value) {
  style = value;
  // Needed even if the size stays the same, since the cached marks hold the outline's weight and
  // drop.
  return FontSize(value.size);
}

Label& Label::FontSize(float size) {
  format.size = size;
  return Changed();
}

Label& Label::Align(Anchor value) {
  format.align = value;
  return Changed();
}

Label& Label::Wrapped(bool value) {
  format.wraps = value;
  return Changed();
}

Label& Label::BestFit(float smallestSize) {
  format.smallestSize = smallestSize;
  return Changed();
}

Label& Label::Rich(bool value) {
  format.isRich = value;
  return Changed();
}

void Label::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  Changed();
}

Label& Label::Changed() {
  block.reset();
  Invalidate();
  return *this;
}

const TextBlock& Label::Measure() {
  if (!block || blockRoom != Room()) {
    blockRoom = Room();
    block = LayOutText(text, format, blockRoom);
    marksPixelsPerUnit = 0;
  }
  return *block;
}

void Label::OnResized() {
  if (blockRoom != Room()) Changed();
}

void Label::Arrange() {
  if (Room().x == AUTO || Room().y == AUTO) SetContentSize(Measure().size);
}

// All the outlines come first, so that none covers a neighbouring glyph.
void Label::MakeMarks(float pixelsPerUnit) {
  marks.clear();
  const auto addLayer = [&](Layer layer, float growth, float drop) {
    for (const PlacedGlyph& placed : block->glyphs) {
      const int pixelSize = RoundToInt(placed.size * pixelsPerUnit * OVERSAMPLING);
      GlyphAtlas::Glyph glyph = GlyphAtlas::Default().Get(placed.glyph, pixelSize, placed.weight + growth);
      // The drop is a share of the glyph size: 0.05 at size 40 lowers it by 2 units.
      const Vec2 origin = placed.origin - Vec2(0, drop * placed.size);
      glyph.bounds = {origin + glyph.bounds.min * placed.size, origin + glyph.bounds.max * placed.size};
      if (glyph.page) marks.push_back({std::move(glyph), layer, placed.color});
    }
  };
  if (style.drop > 0) addLayer(Layer::Outline, style.outline, style.drop);
  if (style.outline > 0) addLayer(Layer::Outline, style.outline, 0);
  addLayer(Layer::Face, 0, 0);
}

void Label::Paint(Brush& brush) {
  if (text.empty() || style.color.a <= 0) return;
  // Must come before the scale is compared, since it may reset `marksPixelsPerUnit`.
  Measure();
  const float pixelsPerUnit = brush.PixelsPerUnit() * SteppedScale(*this);
  if (std::exchange(marksPixelsPerUnit, pixelsPerUnit) != pixelsPerUnit) MakeMarks(pixelsPerUnit);

  const Vec2 corner = PointAt(LocalRect(), Fraction(Anchor::TopLeft));
  const Color fade = colors::WHITE.WithAlpha(style.color.a);
  for (const auto& [glyph, layer, color] : marks) {
    // The style's alpha comes in through `fade` alone, so outlines and glyphs with a colour of
    // their own fade along with the rest.
    const Color shade = layer == Layer::Outline ? style.outlineColor : color.value_or(style.color.WithAlpha(1));
    brush.Quad(glyph.page, {corner + glyph.bounds.min, corner + glyph.bounds.max}, glyph.uv, shade * fade);
  }
}

}  // namespace qb::ui

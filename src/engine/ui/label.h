#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/box.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text_layout.h"

namespace qb::ui {

struct TextStyle {
  float size = 44;
  Color color{};
  float outline = 0;  // Its width, in ems; 0.1 is bold.
  Color outlineColor{0, 0, 0};
  float drop = 0;  // How far the outline is repeated below the text, in ems, which makes it stand out like a sticker.
};

// A box that shows text. Unless it is given a size it hugs the text; with a width and an `AUTO` height it grows
// downwards as the text wraps. Text is shaped only when it is drawn or its size is needed.
class Label : public Widget<Label> {
 public:
  Label& Styled(const TextStyle& value);
  Label& FontSize(float size);
  Label& Align(Anchor value);
  Label& Wrapped(bool value = true);
  Label& BestFit(float smallestSize);  // Shrinks the text until it fits the box; 0 turns that off.
  Label& Rich(bool value = true);      // Off at first, so that a player's name is never read as markup.

  const std::string& Text() const { return text; }
  void SetText(std::string value);
  Color GetColor() const { return style.color; }
  void SetColor(Color value) { style.color = value; }  // Its alpha fades the outline too.
  void SetAlpha(float alpha) { style.color.a = alpha; }

  // The text as it is set in the box now: its size, lines and carets.
  const TextBlock& Measure();

 private:
  enum class Layer { Outline, Face };

  struct Mark {
    GlyphAtlas::Glyph glyph;  // With its bounds in layout units, from the box's top left corner.
    Layer layer;
    std::optional<Color> color;
  };

  void OnResized() override;
  void Arrange() override;
  void Paint(Brush& brush) override;

  Label& Changed();
  void MakeMarks(float pixelsPerUnit);

  std::string text;
  TextStyle style;
  TextFormat format;
  std::optional<TextBlock> block;
  Vec2 blockRoom{0, 0};
  std::vector<Mark> marks;
  float marksPixelsPerUnit = 0;
};

}  // namespace qb::ui

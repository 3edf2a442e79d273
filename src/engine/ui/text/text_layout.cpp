/*
 * Shapes styled text once at full size, breaks it into lines and places the glyphs and carets.
 * CutIntoPieces gives each piece its width and break rules, BreakLines splits the pieces through
 * TakeLine and Measure, Fits judges the result and Place gives it positions. LayOutText repeats
 * the breaking and judging at smaller scales until the lines fit or the smallest scale is reached.
 * Lines hold spans into the vector of pieces, which must outlive them.
 */
#include "engine/ui/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <span>
#include <string>

#include "engine/ui/text/font.h"
#include "engine/ui/text/rich_text.h"

namespace qb::ui {
namespace {

// In ems.
constexpr float LINE_HEIGHT = 1.28f;
constexpr float BASELINE_BELOW_MIDDLE = 0.37f;  // Centres capitals and kanji alike.
constexpr float WORD_SPACING = 0.07f;           // Added to a space, so that outlines do not join words up.
constexpr float LETTER_WEIGHT = 0.022f;
constexpr float IDEOGRAPH_WEIGHT = 0.008f;  // More would close the gaps between the strokes.

constexpr char32_t FIRST_IDEOGRAPH = 0x3100;  // Kana come before it; kanji and Hangul after.
constexpr float SHRINK_STEP = 0.94f;
constexpr float TOLERANCE = 0.01f;

// A glyph at the format's full size, with what line breaking must know about it.
struct Piece {
  ShapedGlyph shape;
  TextSpan style;
  size_t codePoints = 0;
  float weight = 0;
  float width = 0;
  bool isBlank = false;
  bool mayEndLine = false;
  bool endsLine = false;
};

struct Line {
  std::span<const Piece> pieces;
  float width = 0;  // Without trailing blanks.
  float size = 0;   // Of its largest glyph.
  bool cutsWord = false;
};

bool IsHangul(char32_t c) { return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x3131 && c <= 0x318E); }
bool IsBlank(char32_t c) { return c <= U' ' || c == U'\u3000'; }

std::string FindBreaks(const std::u32string& text) {
  std::string breaks(text.size(), LINEBREAK_NOBREAK);
  init_linebreak();
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, breaks.data());
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    // No break is allowed next to a Hangul character on either side of the gap, unless the gap
    // follows a blank. That keeps the breaks at spaces.
    if (!IsBlank(text[i]) && (IsHangul(text[i]) || IsHangul(text[i + 1]))) breaks[i] = LINEBREAK_NOBREAK;
  }
  return breaks;
}

std::vector<Piece> CutIntoPieces(const StyledText& styled) {
  const std::string breaks = FindBreaks(styled.text);
  const std::vector<ShapedGlyph> shaped = Font::Default().Shape(styled.text);
  std::vector<Piece> pieces;
  pieces.reserve(shaped.size());
  for (size_t i = 0; i < shaped.size(); ++i) {
    const size_t first = shaped[i].source;
    // A glyph may stand for several code points, or several glyphs for one. A glyph whose
    // successor has the same source gets no code points and no break, so word wrapping does not
    // part them.
    const size_t next = i + 1 < shaped.size() ? shaped[i + 1].source : styled.text.size();
    const char32_t character = styled.text[first];
    const TextSpan& style = styled.styles[first];
    const float weight = character < FIRST_IDEOGRAPH ? LETTER_WEIGHT : IDEOGRAPH_WEIGHT;
    const float tracking = character == U' ' ? WORD_SPACING : weight;
    // At size 50, a letter with an advance of 0.5 em takes (0.5 + 0.022) * 50 = 26.1. Control
    // characters, the newline among them, take no width.
    const float width = character < U' ' ? 0 : (shaped[i].advance + tracking) * style.size;
    pieces.push_back({shaped[i], style, next - first, weight, width, IsBlank(character),
                      next > first && breaks[next - 1] == LINEBREAK_ALLOWBREAK, character == U'\n'});
  }
  return pieces;
}

Line Measure(std::span<const Piece> pieces, bool cutsWord) {
  Line line{pieces, 0, 0, cutsWord};
  float pen = 0;
  for (const Piece& piece : pieces) {
    pen += piece.width;
    if (!piece.isBlank) line.width = pen;
    line.size = std::max(line.size, piece.style.size);
  }
  return line;
}

Line TakeLine(std::span<const Piece> pieces, float limit) {
  float pen = 0;
  size_t wordEnd = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].endsLine) return Measure(pieces.first(i + 1), false);
    pen += pieces[i].width;
    // Blanks may hang past the limit, and the first piece is taken however wide it is, so that
    // BreakLines advances with each call. With a limit of 5 and pieces of width 1, "ab cd ef"
    // overflows at the e and is cut after the second space, for a width of 5.
    if (i > 0 && !pieces[i].isBlank && pen > limit + TOLERANCE) {
      return Measure(pieces.first(wordEnd > 0 ? wordEnd : i), wordEnd == 0);
    }
    if (pieces[i].mayEndLine) wordEnd = i + 1;
  }
  return Measure(pieces, false);
}

std::vector<Line> BreakLines(std::span<const Piece> pieces, float limit, float emptyLineSize) {
  const bool endsEmpty = pieces.empty() || pieces.back().endsLine;
  std::vector<Line> lines;
  while (!pieces.empty()) {
    lines.push_back(TakeLine(pieces, limit));
    pieces = pieces.subspan(lines.back().pieces.size());
  }
  // Empty text, or text that ends in a newline, gets a last line without pieces. The final caret
  // stands there, and Fits can rely on a first line.
  if (endsEmpty) lines.push_back({{}, 0, emptyLineSize, false});
  return lines;
}

Vec2 Extent(const std::vector<Line>& lines) {
  Vec2 extent(0);
  for (const Line& line : lines) extent = {std::max(extent.x, line.width), extent.y + line.size * LINE_HEIGHT};
  return extent;
}

bool Fits(const std::vector<Line>& lines, Vec2 room) {
  // The leading above the first line and below the last one may stick out.
  const Vec2 ink = Extent(lines) - Vec2(0, (LINE_HEIGHT - 1) * lines.front().size);
  // A cut word counts as not fitting, so LayOutText shrinks further before it accepts one.
  return ink.x <= room.x + TOLERANCE && ink.y <= room.y + TOLERANCE && std::ranges::none_of(lines, &Line::cutsWord);
}

TextBlock Place(const std::vector<Line>& lines, float scale, Vec2 room, Vec2 align) {
  TextBlock block{{}, Extent(lines) * scale, static_cast<int>(lines.size()), scale, {}};
  if (room.x == AUTO) room.x = block.size.x;
  if (room.y == AUTO) room.y = block.size.y;
  // Heights run downwards from 0 at the top of the room: a block of 40 in a room of 100 with
  // align.y at 0.5 starts at -30.
  float top = (block.size.y - room.y) * (1 - align.y);
  for (const Line& line : lines) {
    const float size = line.size * scale;
    const float middle = top - size * LINE_HEIGHT / 2;
    Vec2 pen((room.x - line.width * scale) * align.x, middle - size * BASELINE_BELOW_MIDDLE);
    for (const Piece& piece : line.pieces) {
      const float em = piece.style.size * scale;
      const Vec2 origin = pen + (piece.shape.offset + Vec2(piece.weight / 2, 0)) * em;
      if (!piece.isBlank) block.glyphs.push_back({piece.shape.glyph, origin, em, piece.weight, piece.style.color});
      // Code points drawn as one glyph share the caret at its left edge.
      block.carets.insert(block.carets.end(), piece.codePoints, {pen.x, middle});
      pen.x += piece.width * scale;
    }
    if (&line == &lines.back()) block.carets.emplace_back(pen.x, middle);
    top -= size * LINE_HEIGHT;
  }
  return block;
}

}  // namespace

TextBlock LayOutText(std::string_view text, const TextFormat& format, Vec2 room) {
  constexpr float ENDLESS = 1e9f;
  const std::vector<Piece> pieces = CutIntoPieces(ReadStyledText(text, format.size, format.isRich));
  const Vec2 bounds(room.x == AUTO ? ENDLESS : room.x, room.y == AUTO ? ENDLESS : room.y);
  // From size 44 with 22 allowed, the scale goes 1, 0.94, 0.8836 and so on, and max stops it at
  // 0.5, where the lines are taken even if they do not fit. Without a smallestSize the first pass
  // is the last.
  const float smallest = format.smallestSize > 0 ? std::min(1.f, format.smallestSize / format.size) : 1;
  for (float scale = 1;; scale = std::max(smallest, scale * SHRINK_STEP)) {
    // The pieces keep their full-size widths and the room grows instead: at scale 0.5, a width of
    // 300 is compared as 600.
    const std::vector<Line> lines = BreakLines(pieces, format.wraps ? bounds.x / scale : ENDLESS, format.size);
    if (scale <= smallest || Fits(lines, bounds / scale)) return Place(lines, scale, room, Fraction(format.align));
  }
}

}  // namespace qb::ui

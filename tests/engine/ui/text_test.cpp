/*
 * Tests text layout without a canvas: where lines break, how far text shrinks to fit, and how tags
 * become styles. Wrapped turns a laid out block back into a string with visible breaks, so that
 * each language's rules can be read off the expectations. The other tests look at the block or the
 * styled characters directly.
 */
#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_layout.h"

namespace qb::ui {
namespace {

// The text with a "|" wherever a line ends, in a room `ems` wide.
std::string Wrapped(std::string_view source, float ems) {
  const TextBlock block = LayOutText(source, {.size = 100, .wraps = true}, {ems * 100, AUTO});
  std::u32string marked = text::Decode(source);
  // There is one caret more than there are characters, and a change in height between neighbours
  // means a new line. Going backwards keeps the earlier positions valid while marks are inserted.
  for (size_t i = marked.size(); i > 0; --i) {
    if (block.carets.at(i).y != block.carets[i - 1].y) marked.insert(i, U"|");
  }
  return text::Encode(marked);
}

TEST(TextLayout, BreaksLinesByTheRulesOfEachLanguage) {
  EXPECT_EQ(Wrapped("catch the survivor", 6), "catch the |survivor");
  EXPECT_EQ(Wrapped("バナナを食べる", 4.2f), "バナナを|食べる");
  // Four characters would fit, but a full stop may not begin a line, so the one before it moves
  // down too. In the next case an opening bracket may not end one.
  EXPECT_EQ(Wrapped("つかまえ。ろ", 4.2f), "つかま|え。ろ");
  EXPECT_EQ(Wrapped("にげろ「今」だ", 4.2f), "にげろ|「今」だ");
  EXPECT_EQ(Wrapped("오늘 바나나를 먹자", 5), "오늘 |바나나를 |먹자");
  EXPECT_EQ(Wrapped("000000", 2), "000|000");
  EXPECT_EQ(Wrapped("a\n\nb\n", 9), "a\n|\n|b\n|");
  // Even without room, each line takes one character, so layout comes to an end.
  EXPECT_EQ(Wrapped("ab", 0), "a|b");
}

TEST(TextLayout, BestFitShrinksOnlyAsFarAsItMustAndMay) {
  const TextFormat format{.size = 100, .smallestSize = 30, .wraps = true};
  EXPECT_EQ(LayOutText("Go", format, {400, 120}).scale, 1);

  const TextBlock word = LayOutText("Survivor", format, {300, 900});
  // The word shrinks rather than breaking, though wrapping is on.
  EXPECT_EQ(word.lineCount, 1);
  EXPECT_THAT(word.size.x, testing::AllOf(testing::Gt(270), testing::Le(300)));
  // Too long for any size, so it stops at the smallest: 30 / 100 = 0.3.
  EXPECT_FLOAT_EQ(LayOutText(std::string(500, 'm'), format, {300, 100}).scale, 0.3f);
}

TEST(TextLayout, RichTagsNestAndAnythingElseStaysText) {
  const std::string source = "a<color=#ffa500ff>b<size=80>c</size></color>d";
  const StyledText styled = ReadStyledText(source, 40, true);
  ASSERT_EQ(text::Encode(styled.text), "abcd");
  EXPECT_EQ(styled.styles[2].color, Color::Hex(0xFFA500));
  EXPECT_EQ(styled.styles[2].size, 80);
  // Closing a tag brings back the style around it: no colour of its own and the base size of 40.
  EXPECT_FALSE(styled.styles[3].color);
  EXPECT_EQ(styled.styles[3].size, 40);

  EXPECT_EQ(text::Encode(ReadStyledText(source, 40, false).text), source);
  for (const char* plain : {"1 < 2 > 0", "</color>", "<size=-3>", "<size=1e30>", "<color=nope>", "<color=red"}) {
    EXPECT_EQ(text::Encode(ReadStyledText(plain, 40, true).text), plain);
  }
}

}  // namespace
}  // namespace qb::ui

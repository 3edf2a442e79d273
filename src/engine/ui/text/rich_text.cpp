/*
 * Turns marked-up text into plain code points with a style for each. ReadStyledText offers what
 * stands between a < and the next > to OpenTags, whose two stacks hold the sizes and colours in
 * force; their tops style the characters that are kept.
 */
#include "engine/ui/text/rich_text.h"

#include "engine/base/text.h"

namespace qb::ui {
namespace {

constexpr std::string_view COLOR_TAG = "color=";
constexpr std::string_view SIZE_TAG = "size=";
constexpr float LARGEST_SIZE = 1000;

// The tags that are open, innermost last, on top of the plain style.
struct OpenTags {
  // Whether the text between the angle brackets is a tag of ours.
  bool Take(std::string_view tag) {
    if (tag == "/color") return Close(colors);
    if (tag == "/size") return Close(sizes);
    if (tag.starts_with(COLOR_TAG)) {
      const auto color = Color::Parse(tag.substr(COLOR_TAG.size()));
      if (color) colors.push_back(color);
      return color.has_value();
    }
    const float size = tag.starts_with(SIZE_TAG) ? text::ParseFloat(tag.substr(SIZE_TAG.size())).value_or(0) : 0;
    const bool isSize = size > 0 && size <= LARGEST_SIZE;
    if (isSize) sizes.push_back(size);
    return isSize;
  }

  static bool Close(auto& stack) {
    // The bottom entry is the plain style and must stay, since ReadStyledText reads back() for
    // each character. A closing tag with nothing open is left in the text.
    if (stack.size() == 1) return false;
    stack.pop_back();
    return true;
  }

  std::vector<float> sizes;
  std::vector<std::optional<Color>> colors{std::nullopt};
};

}  // namespace

StyledText ReadStyledText(std::string_view utf8, float size, bool isRich) {
  const std::u32string source = text::Decode(utf8);
  OpenTags tags{{size}};
  StyledText styled;
  for (size_t i = 0; i < source.size(); ++i) {
    const size_t end = isRich && source[i] == U'<' ? source.find(U'>', i) : std::u32string::npos;
    // A rejected tag costs only its <, which is kept as text, and the search resumes at the next
    // character: in a<b<size=80>c the first < stays, and the second still opens a size.
    if (end != std::u32string::npos && tags.Take(text::Encode(source.substr(i + 1, end - i - 1)))) {
      i = end;
      continue;
    }
    styled.text += source[i];
    styled.styles.push_back({tags.sizes.back(), tags.colors.back()});
  }
  return styled;
}

}  // namespace qb::ui

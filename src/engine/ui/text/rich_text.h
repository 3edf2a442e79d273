#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace qb::ui {

struct TextSpan {
  float size = 0;
  std::optional<Color> color;
};

struct StyledText {
  std::u32string text;
  std::vector<TextSpan> styles;  // One for each code point.
};

// With `isRich`, takes the <color> and <size> tags out of the text. Anything that is not such a tag stays as it is.
StyledText ReadStyledText(std::string_view utf8, float size, bool isRich);

}  // namespace qb::ui

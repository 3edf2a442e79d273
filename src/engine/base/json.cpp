#include "engine/base/json.h"

#include <stdexcept>

namespace qb {
namespace {

// Copying and writing a value recurse, so a hostile text must not choose the depth.
constexpr int MAX_DEPTH = 128;

// Blanks each comma that stands between a value and "]", so that the positions in error messages stay true.
std::string WithoutTrailingCommas(std::string_view source) {
  std::string text(source);
  size_t last = 0;  // the latest character that is neither white space nor comment
  bool commaFollowsValue = false;
  for (size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
    if (text.compare(at, 2, "//") == 0) {
      at = std::min(text.find('\n', at), text.size());
      continue;
    }
    if (c == '"') {
      for (++at; at < text.size() && text[at] != '"'; ++at) at += text[at] == '\\';
    }
    if (c == ']' && commaFollowsValue) text[last] = ' ';
    commaFollowsValue = c == ',' && text[last] != '[';
    last = at;
  }
  return text;
}

}  // namespace

Json ParseJsonOrThrow(std::string_view text) {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > MAX_DEPTH) throw std::runtime_error("JSON is nested too deeply");
    return true;
  };
  return Json::parse(WithoutTrailingCommas(text), limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

std::optional<Json> ParseJson(std::string_view text) {
  try {
    return std::optional<Json>(std::in_place, ParseJsonOrThrow(text));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string WriteJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

void from_json(const Json& json, Color& color) {
  const auto parsed = Color::Parse(json.get<std::string>());
  if (!parsed) throw std::invalid_argument(WriteJson(json) + " is not a colour");
  color = *parsed;
}

}  // namespace qb

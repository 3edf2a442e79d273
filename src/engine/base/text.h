// UTF-8 text. Lengths and cuts count code points, and nothing here depends on the locale.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qb::text {

std::u32string Decode(std::string_view utf8);  // a bad byte becomes U+FFFD
std::string Encode(std::u32string_view codePoints);
int Length(std::string_view utf8);
// Up to `count` code points from `start`; shorter, or empty, where the text ends first.
std::string Cut(std::string_view utf8, int start, int count = INT32_MAX);

std::string ToLower(std::string_view utf8);
std::string ToUpper(std::string_view utf8);
bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);
bool IsWordCharacter(char32_t c);  // a letter or digit of any script, or the underscore

std::string_view Trim(std::string_view text);  // ASCII white space
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::vector<std::string> Split(std::string_view text, std::string_view separator);  // keeps empty pieces
std::string Join(std::span<const std::string> pieces, std::string_view separator);
// Breaks the text into lines of at most `columns`, where kana, kanji and Hangul take two. Lines end where a text may
// wrap: after a space or a slash, between the characters of Japanese or Korean; a word longer than a line is cut.
// The breaks already there stay.
std::string Wrap(std::string_view text, int columns);

// The whole text must be the number; white space around it and a leading sign are accepted.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
int ToInt(std::string_view text);  // throws where ParseInt gives nothing

// Fills the "{0}", "{1}" of a pattern that is known only at run time. Throws when the pattern asks for more.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return fmt::vformat(pattern, fmt::make_format_args(args...));
}

}  // namespace qb::text

/*
 * Handles UTF-8 text in two ways. Work that depends on characters, such as cutting, changing case
 * and wrapping, decodes to code points and encodes the result again, while searching, splitting
 * and trimming stay on the bytes. The number parsers share one template that trims first and
 * accepts nothing but a complete, finite number.
 */
#include "engine/base/text.h"

#include <linebreak.h>
#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace qb::text {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Maps one code point to one, so the count stays the same even where the number of bytes changes.
std::string MapCodePoints(std::string_view utf8, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
  std::u32string codePoints = Decode(utf8);
  for (char32_t& c : codePoints) c = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(c)));
  return Encode(codePoints);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars knows a minus but no plus. One plus is dropped; "+-5" keeps its plus and so fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // `stop != end` turns down "12x", and isfinite turns down "inf" and "nan", which from_chars
  // reads as floats.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Small kana and the long vowel mark, which Japanese does not begin a line with.
bool IsNoLineStart(char32_t letter) {
  constexpr std::u32string_view SMALL_KANA = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーｧｨｩｪｫｬｭｮｯｰ";
  return SMALL_KANA.find(letter) != std::u32string_view::npos || (letter >= 0x31F0 && letter <= 0x31FF);
}

}  // namespace

std::u32string Decode(std::string_view utf8) {
  std::u32string codePoints;
  while (!utf8.empty()) {
    utf8proc_int32_t c = 0;
    const auto used = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()), std::ssize(utf8), &c);
    codePoints += used > 0 ? static_cast<char32_t>(c) : REPLACEMENT_CHARACTER;
    // An error comes back as a negative count; skipping a single byte keeps the loop moving and
    // lets decoding resume at the next one.
    utf8.remove_prefix(used > 0 ? used : 1);
  }
  return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
  std::string utf8;
  for (const char32_t c : codePoints) {
    utf8proc_uint8_t bytes[4];
    utf8.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(c), bytes));
  }
  return utf8;
}

int Length(std::string_view utf8) { return static_cast<int>(Decode(utf8).size()); }

std::string Cut(std::string_view utf8, int start, int count) {
  const std::u32string codePoints = Decode(utf8);
  // substr throws for a start past the end, and a negative count would turn into a huge unsigned
  // one.
  if (start < 0 || count <= 0 || start >= std::ssize(codePoints)) return {};
  return Encode(std::u32string_view(codePoints).substr(start, count));
}

std::string ToLower(std::string_view utf8) { return MapCodePoints(utf8, utf8proc_tolower); }

std::string ToUpper(std::string_view utf8) { return MapCodePoints(utf8, utf8proc_toupper); }

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
  return Contains(ToUpper(text), ToUpper(part));
}

bool IsWordCharacter(char32_t c) {
  const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
  // The categories Lu, Ll, Lt, Lm and Lo are numbered in a row, so one range covers them;
  // combining marks lie outside.
  const bool isLetter = category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
  return isLetter || category == UTF8PROC_CATEGORY_ND || c == U'_';
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(WHITE_SPACE);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // Replaced text is not searched again, so `to` may contain `from`. An empty `from` changes
  // nothing.
  return Join(Split(text, from), to);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 forever, so it leaves the text in one piece.
  for (size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string joined;
  for (const std::string& piece : pieces) {
    // Compares addresses rather than contents, so an empty or repeated first piece is still told
    // apart.
    if (&piece != pieces.data()) joined += separator;
    joined += piece;
  }
  return joined;
}

// Fills a line letter by letter and, when the next does not fit, ends it at the last allowed break
// and carries the rest over. With 5 columns, "ab cd ef" becomes "ab cd" and "ef": the space after
// "cd" may overhang, and endLine strips it.
std::string Wrap(std::string_view text, int columns) {
  const std::u32string letters = Decode(text);
  std::string breaks(letters.size(), LINEBREAK_NOBREAK);
  init_linebreak();
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(letters.data()), letters.size(), nullptr, breaks.data());
  for (size_t i = 0; i + 1 < letters.size(); ++i) {
    if (IsNoLineStart(letters[i + 1]) && breaks[i] == LINEBREAK_ALLOWBREAK) breaks[i] = LINEBREAK_NOBREAK;
  }
  const auto widthOf = [](char32_t letter) { return std::max(0, utf8proc_charwidth(static_cast<int32_t>(letter))); };
  std::u32string wrapped;
  std::u32string line;
  int width = 0;
  size_t lastBreak = 0;  // where the line may end; 0 for nowhere
  const auto endLine = [&](size_t at) {
    const std::u32string_view kept(line.data(), at);
    wrapped.append(kept.substr(0, kept.find_last_not_of(U' ') + 1)) += U'\n';
    line.erase(0, at);
    width = 0;
    // The carried letters are measured anew, because their widths differ.
    for (const char32_t letter : line) width += widthOf(letter);
    lastBreak = 0;
  };
  for (size_t i = 0; i < letters.size(); ++i) {
    if (letters[i] == U'\n') {
      endLine(line.size());
      continue;
    }
    // Repeats because the carried rest may still leave no room for a wide letter. Stopping at an
    // empty line lets a letter wider than `columns` through instead of looping forever.
    while (letters[i] != U' ' && !line.empty() && width + widthOf(letters[i]) > columns) {
      endLine(lastBreak > 0 ? lastBreak : line.size());
    }
    line += letters[i];
    width += widthOf(letters[i]);
    if (breaks[i] == LINEBREAK_ALLOWBREAK) lastBreak = line.size();
  }
  wrapped += line;
  return Encode(wrapped);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

int ToInt(std::string_view text) {
  // A number too big for an int gives nothing as well, so "3000000000" throws.
  if (const auto number = ParseInt(text)) return *number;
  throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", text));
}

}  // namespace qb::text

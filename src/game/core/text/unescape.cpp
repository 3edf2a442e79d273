/*
 * Turns the backslash escapes in a cell into characters. The cell is decoded to code points first
 * and encoded again at the end, so each reader deals in whole characters. The readers share one
 * view of the text still to be read and shorten it as they go, so the order of their calls is the
 * order of the text.
 */
#include "game/core/text/unescape.h"

#include <stdexcept>

#include "engine/base/text.h"

namespace qb {
namespace {

// Each reader below takes what it reads off the front of this.
using Rest = std::u32string_view;

// The two strings run in parallel: the letter at an index names the character at the same index in
// the other. A new entry must go into both at the same place.
constexpr Rest NAMED_ESCAPES = U"nrtfvabe";
constexpr Rest NAMED_CHARACTERS = U"\n\r\t\f\v\a\b\x1B";

[[noreturn]] void Reject(const char* reason) { throw std::invalid_argument(std::string("bad escape: ") + reason); }

char32_t Take(Rest& rest) {
  if (rest.empty()) Reject("the text ends inside it");
  const char32_t first = rest.front();
  rest.remove_prefix(1);
  return first;
}

char32_t Capital(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }
bool IsOctal(char32_t c) { return c >= U'0' && c <= U'7'; }

char32_t ReadHexadecimal(Rest& rest, int digits) {
  char32_t code = 0;
  for (int i = 0; i < digits; ++i) {
    const std::size_t digit = Rest(U"0123456789ABCDEF").find(Capital(Take(rest)));
    if (digit == Rest::npos) Reject("too few hexadecimal digits");
    code = code * 16 + static_cast<char32_t>(digit);
  }
  return code;
}

char32_t ReadOctal(Rest& rest) {
  char32_t code = 0;
  for (int i = 0; i < 3 && !rest.empty() && IsOctal(rest.front()); ++i) code = code * 8 + (Take(rest) - U'0');
  // Three octal digits reach 511, but only the low byte is kept: \101 gives 65 and \400 gives 0.
  return code % 256;
}

char32_t ReadControl(Rest& rest) {
  const char32_t letter = Capital(Take(rest));
  if (letter < U'@' || letter > U'_') Reject("no such control character");
  return letter - U'@';
}

// A character beyond U+FFFF is written as two \u escapes, a high and a low surrogate.
char32_t ReadUnicode(Rest& rest) {
  const char32_t high = ReadHexadecimal(rest, 4);
  if (high < 0xD800 || high > 0xDFFF) return high;
  if (high > 0xDBFF || Take(rest) != U'\\' || Take(rest) != U'u') Reject("half a surrogate pair");
  const char32_t low = ReadHexadecimal(rest, 4);
  if (low < 0xDC00 || low > 0xDFFF) Reject("half a surrogate pair");
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// Reads what follows a backslash.
char32_t ReadEscape(Rest& rest) {
  // Tested before anything is taken, because ReadOctal needs the first digit too.
  if (IsOctal(rest.front())) return ReadOctal(rest);
  const char32_t mark = Take(rest);
  if (const std::size_t named = NAMED_ESCAPES.find(mark); named != Rest::npos) return NAMED_CHARACTERS[named];
  if (mark == U'x') return ReadHexadecimal(rest, 2);
  if (mark == U'u') return ReadUnicode(rest);
  if (mark == U'c') return ReadControl(rest);
  if (text::IsWordCharacter(mark)) Reject("unknown letter after the backslash");
  return mark;
}

}  // namespace

std::string Unescape(std::string_view cell) {
  if (cell.find('\\') == std::string_view::npos) return std::string(cell);
  const std::u32string escaped = text::Decode(cell);
  std::u32string plain;
  for (Rest rest = escaped; !rest.empty();) {
    const char32_t c = Take(rest);
    if (c != U'\\') {
      plain += c;
    } else if (!rest.empty()) {
      // ReadEscape looks at the front character at once, so it must not get an empty rest.
      plain += ReadEscape(rest);
    }
  }
  return text::Encode(plain);
}

}  // namespace qb

/*
 * Converts colours from and to text and bytes. Parse tries the plain names first, then reads the
 * digits after "#" as one number and splits it according to how many there were.
 */
#include "engine/base/color.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/base/math.h"

namespace qb {
namespace {

constexpr std::pair<std::string_view, Color> NAMED_COLORS[] = {
    {"white", colors::WHITE},
    {"black", colors::BLACK},
    {"gray", colors::GRAY},
    {"grey", colors::GRAY},
    {"red", colors::RED},
    {"green", colors::GREEN},
    {"blue", colors::BLUE},
    {"yellow", colors::YELLOW},
    {"cyan", colors::CYAN},
    {"magenta", colors::MAGENTA},
    {"orange", Color::Hex(0xFFA500)},
};

// NOLINTNEXTLINE(bugprone-incorrect-roundings): the channel is positive here, so this rounds as stored colours expect
uint8_t ToByte(float channel) { return channel > 0 ? static_cast<uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0; }

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  for (const auto& [name, color] : NAMED_COLORS) {
    if (name == text) return color;
  }
  if (!text.starts_with('#')) return std::nullopt;

  uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Stopping short of the end means a character that is no hex digit, as in "#12G". A number too
  // big for `value` still gets past this, but its length matches no case below.
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  switch (text.size() - 1) {
    // Times 17 doubles a hex digit: "#F80" gives 255, 136 and 0, the same as "#FF8800".
    case 3: return Bytes((value >> 8) * 17, (value >> 4 & 0xF) * 17, (value & 0xF) * 17);
    case 6: return Hex(value);
    case 8: return Hex(value >> 8, (value & 0xFF) / 255.0f);
    default: return std::nullopt;
  }
}

std::array<uint8_t, 4> Color::ToBytes() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

// Alpha is left out.
std::string Color::ToHex() const { return fmt::format("#{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b)); }

}  // namespace qb

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

// A colour as an artist writes it: sRGB channels in 0..1, alpha not multiplied in.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return Bytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF).WithAlpha(alpha);
  }
  // Reads "#RGB", "#RRGGBB", "#RRGGBBAA" and the plain names ("red", "white", ...).
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  std::array<uint8_t, 4> ToBytes() const;  // red first; each channel is held to 0..1
  std::string ToHex() const;               // "#RRGGBB"

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color WHITE{1, 1, 1};
inline constexpr Color BLACK{0, 0, 0};
inline constexpr Color GRAY{0.5f, 0.5f, 0.5f};
inline constexpr Color RED{1, 0, 0};
inline constexpr Color GREEN{0, 1, 0};
inline constexpr Color BLUE{0, 0, 1};
inline constexpr Color YELLOW{1, 1, 0};
inline constexpr Color CYAN{0, 1, 1};
inline constexpr Color MAGENTA{1, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};
}  // namespace colors

}  // namespace qb

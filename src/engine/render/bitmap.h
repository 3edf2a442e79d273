#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace qb {

// A colour in four bytes, as pictures and vertices store it. Alpha is not premultiplied.
struct Pixel {
  Pixel() = default;
  constexpr Pixel(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
  Pixel(const Color& color);  // Clamps each channel to 0..1.

  Pixel Premultiplied() const;

  bool operator==(const Pixel&) const = default;

  uint8_t r = 255, g = 255, b = 255, a = 255;
};

// A picture in main memory, top row first.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {0, 0, 0, 0});

  Pixel& At(int x, int y) { return pixels.at(static_cast<size_t>(y) * width + x); }
  const Pixel& At(int x, int y) const { return pixels.at(static_cast<size_t>(y) * width + x); }

  // Copies `patch` so that its top left corner lies at (x, y). Throws when it does not fit.
  void Paste(const Bitmap& patch, int x, int y);

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

// Draws an SVG document `width` pixels wide. Empty when the text is not SVG.
Bitmap RasteriseSvg(std::string_view svg, int width);

// Creates the file's folder when it is missing. False, with the reason in the log, when the file cannot be written.
bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace qb

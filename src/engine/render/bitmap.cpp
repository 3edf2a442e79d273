/*
 * Makes and combines pictures in memory, draws SVG text into them and writes them out as PNG.
 * Pixels lie row after row without gaps, four bytes each in the order r, g, b, a, which is why SDL
 * can read and fill them directly as `SDL_PIXELFORMAT_RGBA32`.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/math.h"

namespace qb {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Pixel::Pixel(const Color& color) : Pixel(std::bit_cast<Pixel>(color.ToBytes())) {}

Pixel Pixel::Premultiplied() const {
  // Adding 127 rounds to the nearest value: 11 at alpha 128 gives 1535 / 255 = 6, where plain
  // division would give 5.
  const auto scaled = [this](int channel) { return static_cast<uint8_t>((channel * a + 127) / 255); };
  return {scaled(r), scaled(g), scaled(b), a};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

void Bitmap::Paste(const Bitmap& patch, int x, int y) {
  // Checked as a whole beforehand, so a patch that does not fit changes nothing and no row runs
  // over into the next.
  if (x < 0 || y < 0 || x + patch.width > width || y + patch.height > height) {
    throw std::out_of_range("the patch does not fit into the bitmap");
  }
  // An empty patch has no first pixel, and `At` would throw.
  if (patch.pixels.empty()) return;
  for (int row = 0; row < patch.height; ++row) std::copy_n(&patch.At(0, row), patch.width, &At(x, y + row));
}

Bitmap RasteriseSvg(std::string_view svg, int width) {
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!source) return {};
  // Height 0 lets SDL_image derive the height from the document's proportions.
  const Surface surface(IMG_LoadSizedSVG_RW(source, width, 0), SDL_FreeSurface);
  SDL_RWclose(source);
  if (!surface) return {};

  Bitmap bitmap(surface->w, surface->h);
  // The surface may have another channel order or padded rows, so its own format and pitch are
  // passed.
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
  return bitmap;
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  std::error_code ignored;  // Writing the file reports it.
  std::filesystem::create_directories(file.parent_path(), ignored);
  // The surface only borrows the bitmap's pixels, so the bitmap must outlive it.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                         bitmap.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (surface && IMG_SavePNG(surface.get(), file.c_str()) == 0) return true;
  Log::Error("Cannot write {}: {}", file.string(), SDL_GetError());
  return false;
}

}  // namespace qb

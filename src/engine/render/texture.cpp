/*
 * Makes textures from SVG text, bitmaps or a bare size, and reads numbers from the root element of
 * an SVG. `Load` and `FromSvg` rely on that reading for the size and the repeat flag. The SVG is
 * only searched as text here, not parsed as XML.
 */
#include "engine/render/texture.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "engine/world/resources.h"

namespace qb {
namespace {

constexpr std::string_view BLANKS = " \t\r\n";

std::string_view RootAttribute(std::string_view svg, std::string_view name) {
  const size_t start = svg.find("<svg");
  if (start == svg.npos) return {};
  // Without a closing '>' the count is huge, and `substr` cuts it to the rest of the text.
  const std::string_view root = svg.substr(start, svg.find('>', start) - start);
  const std::string key = fmt::format("{}=", name);
  for (size_t at = root.find(key); at != root.npos; at = root.find(key, at + 1)) {
    const size_t quote = at + key.size();
    // "width" must not match the end of "stroke-width".
    if (BLANKS.find(root[at - 1]) == BLANKS.npos || quote >= root.size()) continue;
    // Whichever character follows the equals sign is taken as the quote, so single and double ones
    // both work.
    return root.substr(quote + 1, root.find(root[quote], quote + 1) - quote - 1);
  }
  return {};
}

Vec2 SvgSize(std::string_view svg) {
  const std::vector<float> width = SvgRootNumbers(svg, "width"), height = SvgRootNumbers(svg, "height");
  // Width and height win over the view box; "0 0 64 32" alone gives 64 by 32.
  if (!width.empty() && !height.empty()) return {width[0], height[0]};
  const std::vector<float> box = SvgRootNumbers(svg, "viewBox");
  return box.size() == 4 ? Vec2(box[2], box[3]) : Vec2(0);
}

}  // namespace

std::vector<float> SvgRootNumbers(std::string_view svg, std::string_view attribute) {
  const std::string_view text = RootAttribute(svg, attribute);
  std::vector<float> numbers;
  for (const char *at = text.data(), *end = at + text.size(); at < end;) {
    float number = 0;
    const auto [next, error] = std::from_chars(at, end, number);
    if (error == std::errc()) numbers.push_back(number);
    // A failed parse does not advance `next`, so step at least one character. This skips blanks,
    // commas and units: "12px, 8" gives 12 and 8.
    at = std::max(next, at + 1);
  }
  return numbers;
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  const std::string file = fmt::format("sprites/{}.svg", path);
  std::optional<std::string> svg = Assets::Read(file);
  if (!svg) return nullptr;
  try {
    return FromSvg(std::move(*svg));
  } catch (const std::invalid_argument& failure) {
    // Adds the file's name, which `FromSvg` does not know.
    throw std::runtime_error(fmt::format("{}: {}", file, failure.what()));
  }
}

std::shared_ptr<Texture> Texture::FromSvg(std::string svg) {
  const Vec2 size = SvgSize(svg);
  // The negated test also turns away NaN, which `from_chars` can read.
  if (!(size.x > 0 && size.y > 0)) throw std::invalid_argument("not an SVG document with a size");
  std::shared_ptr<Texture> texture(new Texture(Kind::Svg, size));
  texture->repeats = SvgRootNumbers(svg, "data-repeat") == std::vector{1.0f};
  // Moved last, since the lines above still read the text.
  texture->svg = std::move(svg);
  return texture;
}

std::shared_ptr<Texture> Texture::FromBitmap(Bitmap bitmap) {
  std::shared_ptr<Texture> texture(new Texture(Kind::Pixels, Vec2(bitmap.width, bitmap.height)));
  texture->bitmap = std::move(bitmap);
  return texture;
}

std::shared_ptr<Texture> Texture::Target(int width, int height) {
  return std::shared_ptr<Texture>(new Texture(Kind::Target, Vec2(width, height)));
}

void Texture::Write(const Bitmap& patch, int x, int y) {
  bitmap.Paste(patch, x, y);
  writes.push_back({y, patch.height});
}

}  // namespace qb

/*
 * Uploads textures on demand and tells callers where each picture lies. Whole gives a texture its
 * own object through SingleOf and sends later pixel writes on to it. Scaled rasterises an SVG once
 * for each step of scale, and Place puts the result on a shared page or, when it is too big, in an
 * object of its own. Tidy drops the copies of dead textures and, over budget, all scaled pictures
 * at once, so regions must be asked for again after it.
 */
#include "engine/render/gl/texture_store.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace qb::gl {
namespace {

constexpr int PAGE_SIZE = 1024;
// With a padding pixel on each side this makes 256, so four of the largest fit across a page.
constexpr int LARGEST_ON_PAGE = 254;
constexpr float SMALLEST_WHOLE_SVG = 128;  // Pixels along the longer side.
constexpr float LARGEST_SVG = 4096;
constexpr float STEPS_PER_DOUBLING = 2;
constexpr float TOLERATED_STRETCH = 0.2f;  // Of a step.
// Counted in pixels, not bytes: at four bytes each this is 192 MiB.
constexpr size_t SCALED_PIXEL_BUDGET = 48 << 20;

std::vector<Pixel> Premultiplied(std::span<const Pixel> pixels) {
  std::vector<Pixel> result(pixels.begin(), pixels.end());
  for (Pixel& pixel : result) {
    if (pixel.a != 255) pixel = pixel.Premultiplied();
  }
  return result;
}

// Works on the texture that is bound at the moment, as does Replace.
void Define(int width, int height, const Pixel* pixels) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Define(const Bitmap& bitmap) { Define(bitmap.width, bitmap.height, Premultiplied(bitmap.pixels).data()); }

void Replace(int x, int y, int width, int height, std::span<const Pixel> pixels) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, Premultiplied(pixels).data());
}

float LongerSide(const Texture& texture) { return std::max(texture.Size().x, texture.Size().y); }

// The cap keeps the longer side within LARGEST_SVG. A picture that yields no pixels becomes a
// single one, so callers always have something to upload.
Bitmap Rasterise(const Texture& texture, float scale) {
  const float width = texture.Size().x * std::min(scale, LARGEST_SVG / LongerSide(texture));
  Bitmap picture = RasteriseSvg(texture.Svg(), std::max(RoundToInt(width), 1));
  return picture.pixels.empty() ? Bitmap(1, 1) : picture;
}

// Repeats the edge once all round, so that filtering never reaches a neighbour on the page.
Bitmap Padded(const Bitmap& picture) {
  Bitmap padded(picture.width + 2, picture.height + 2);
  for (int y = 0; y < padded.height; ++y) {
    for (int x = 0; x < padded.width; ++x) {
      padded.At(x, y) = picture.At(std::clamp(x - 1, 0, picture.width - 1), std::clamp(y - 1, 0, picture.height - 1));
    }
  }
  return padded;
}

}  // namespace

Region TextureStore::Whole(const std::shared_ptr<Texture>& texture) {
  Single& single = SingleOf(texture);
  // Each write is a range of full rows, sent with the bitmap's present content. writesSent
  // remembers how far this copy has come.
  for (; single.writesSent < texture->Writes().size(); ++single.writesSent) {
    const auto [first, count] = texture->Writes()[single.writesSent];
    const Bitmap& bitmap = texture->Pixels();
    const size_t width = bitmap.width;
    glBindTexture(GL_TEXTURE_2D, single.object);
    Replace(0, first, bitmap.width, count, std::span(bitmap.pixels).subspan(first * width, count * width));
  }
  if (single.attachments) return {single.object, {0, 1}, {1, -1}};  // GL draws from the bottom row up.
  return {single.object};
}

Region TextureStore::Scaled(const std::shared_ptr<Texture>& texture, float scale) {
  const float longer = LongerSide(*texture);
  const float wanted = std::log2(std::clamp(scale, 1 / longer, LARGEST_SVG / longer));
  // Rounds up to the next half doubling unless the picture would be stretched only slightly: a
  // scale of 1.5 gives 1.17 - 0.2, hence step 1, rasterised at 1.41.
  const int step = static_cast<int>(std::ceil(wanted * STEPS_PER_DOUBLING - TOLERATED_STRETCH));
  auto& regions = scaled.Get(texture, [] { return std::map<int, Region>(); });
  Region& region = regions[step];
  // GL never hands out 0 as a texture name, so an id of 0 marks a step not yet rasterised.
  if (!region.id) region = Place(Rasterise(*texture, std::exp2(static_cast<float>(step) / STEPS_PER_DOUBLING)));
  return region;
}

GLuint TextureStore::FramebufferOf(const std::shared_ptr<Texture>& target) {
  // Throws std::bad_optional_access for a texture that is not a target.
  return SingleOf(target).attachments.value().framebuffer;
}

void TextureStore::Tidy() {
  singles.DropDead();
  scaled.DropDead();
  if (scaledPixels <= SCALED_PIXEL_BUDGET) return;
  // Whatever is still on screen comes back in the next frame.
  scaled.Clear();
  pages.clear();
  largePictures.clear();
  scaledPixels = 0;
}

TextureStore::Single TextureStore::MakeSingle(const Texture& texture) {
  Single single;
  const bool isSvg = texture.GetKind() == Texture::Kind::Svg;
  SetSampling(single.object, isSvg ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR,
              texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  if (isSvg) {
    Define(Rasterise(texture, std::max(1.0f, SMALLEST_WHOLE_SVG / LongerSide(texture))));
    glGenerateMipmap(GL_TEXTURE_2D);
  } else if (texture.GetKind() == Texture::Kind::Pixels) {
    Define(texture.Pixels());
    // The upload above already holds the earlier writes, so they must not be sent again.
    single.writesSent = texture.Writes().size();
  } else {
    const glm::ivec2 size(texture.Size());
    Define(Bitmap(size.x, size.y));
    const Attachments& attachments = single.attachments.emplace();
    glBindRenderbuffer(GL_RENDERBUFFER, attachments.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    // Set up through the reading slot, since a picture may be under way in the drawing one.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, attachments.framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, single.object, 0);
    glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, attachments.depth);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  }
  return single;
}

TextureStore::Single& TextureStore::SingleOf(const std::shared_ptr<Texture>& texture) {
  return singles.Get(texture, [&] { return MakeSingle(*texture); });
}

Region TextureStore::Place(const Bitmap& picture) {
  // Padding is not counted, and the sum only falls when Tidy empties everything.
  scaledPixels += picture.pixels.size();
  if (std::max(picture.width, picture.height) > LARGEST_ON_PAGE) {
    SetSampling(largePictures.emplace_back(), GL_LINEAR, GL_CLAMP_TO_EDGE);
    Define(picture);
    return {largePictures.back()};
  }

  const Bitmap padded = Padded(picture);
  Page& page = PageWithRoom(padded.width, padded.height);
  glBindTexture(GL_TEXTURE_2D, page.object);
  Replace(page.x, page.y, padded.width, padded.height, padded.pixels);
  // Skips the padding: a picture placed at the page's corner starts at 1/1024.
  Region region{page.object, Vec2(page.x + 1, page.y + 1) / float{PAGE_SIZE},
                Vec2(picture.width, picture.height) / float{PAGE_SIZE}};
  page.x += padded.width;
  page.rowHeight = std::max(page.rowHeight, padded.height);
  return region;
}

// Looks only at the newest page, so gaps on earlier ones stay unused. The reference holds until
// another page is added, which may move them all.
TextureStore::Page& TextureStore::PageWithRoom(int width, int height) {
  if (!pages.empty()) {
    Page& page = pages.back();
    if (page.x + width > PAGE_SIZE) {
      page.x = 0;
      // Moves down by the tallest picture of the finished row and starts the next row at height 0.
      page.y += std::exchange(page.rowHeight, 0);
    }
    if (page.y + height <= PAGE_SIZE) return page;
  }
  SetSampling(pages.emplace_back().object, GL_LINEAR, GL_CLAMP_TO_EDGE);
  Define(PAGE_SIZE, PAGE_SIZE, nullptr);
  return pages.back();
}

}  // namespace qb::gl

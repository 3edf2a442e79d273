#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/gl/objects.h"
#include "engine/render/gl/resident.h"
#include "engine/render/texture.h"

namespace qb::gl {

// Where a texture's picture lies: its coordinate uv is found at origin + uv * span of the object `id`.
struct Region {
  GLuint id = 0;
  Vec2 origin{0};
  Vec2 span{1};
};

// The textures as GL holds them, with premultiplied alpha.
class TextureStore {
 public:
  // A texture object of its own, for meshes and for anything seen in perspective.
  Region Whole(const std::shared_ptr<Texture>& texture);
  // For SVG in the flat interface, which shows it at `scale` pixels to the unit. It is rasterised at about that scale,
  // and small pictures share pages so that they can be drawn together.
  Region Scaled(const std::shared_ptr<Texture>& texture, float scale);
  // What draws into a `Texture::Target`.
  GLuint FramebufferOf(const std::shared_ptr<Texture>& target);

  // Frees what is no longer needed. Regions given out earlier are void afterwards.
  void Tidy();

 private:
  struct Attachments {
    Framebuffer framebuffer;
    Renderbuffer depth;
  };

  struct Single {
    TextureObject object;
    size_t writesSent = 0;
    std::optional<Attachments> attachments;
  };

  // Filled row by row.
  struct Page {
    TextureObject object;
    int x = 0, y = 0, rowHeight = 0;
  };

  static Single MakeSingle(const Texture& texture);
  Single& SingleOf(const std::shared_ptr<Texture>& texture);
  Region Place(const Bitmap& picture);
  Page& PageWithRoom(int width, int height);

  Resident<Texture, Single> singles;
  Resident<Texture, std::map<int, Region>> scaled;  // By step of scale.
  std::vector<Page> pages;
  std::vector<TextureObject> largePictures;
  size_t scaledPixels = 0;
};

}  // namespace qb::gl

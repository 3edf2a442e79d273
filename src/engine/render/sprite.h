#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace qb {

// A named picture for the interface or the world. It covers the whole of its texture; the renderer packs small
// textures onto shared pages by itself.
struct Sprite {
  // The margins that keep their size when a nine-slice image stretches, in the units of `Size`.
  struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  // For `Resources::Load`: the file sprites/<path>.svg.
  static std::shared_ptr<Sprite> Load(const std::string& path);
  // The border comes from an SVG root's data-border="left top right bottom", or one number for all four.
  static std::shared_ptr<Sprite> FromTexture(std::string name, std::shared_ptr<Texture> texture);
  static std::shared_ptr<Sprite> FromSvg(std::string name, std::string svg);

  Vec2 Size() const { return texture->Size(); }

  std::string name;  // The file's name without folder and extension.
  std::shared_ptr<Texture> texture;
  Border border;
};

// A folder of SVG files, each read when it is first asked for.
class SpriteAtlas {
 public:
  // For `Resources::Load`: the folder sprites/<path>.
  static std::shared_ptr<SpriteAtlas> Load(const std::string& path);

  // Makes the picture of a name that has no file, or gives nothing.
  using Artist = std::function<std::shared_ptr<Texture>(std::string_view name)>;

  explicit SpriteAtlas(std::string path, Artist artist = {}) : path(std::move(path)), artist(std::move(artist)) {}

  // Empty when the atlas has no sprite of that name.
  std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
  int SpriteCount() const;

 private:
  std::string path;
  Artist artist;
};

}  // namespace qb

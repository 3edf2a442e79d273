/*
 * Makes sprites from textures, SVG text or files, and finds them by name in a folder. The makers
 * all end in `FromTexture`, which reads the nine-slice border from the SVG root. An atlas asks
 * `Resources` for a file first and its artist second.
 */
#include "engine/render/sprite.h"

#include <fmt/format.h>

#include "engine/world/resources.h"

namespace qb {

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
  std::shared_ptr<Texture> texture = Resources::Load<Texture>(path);
  // Without a slash `rfind` gives npos, and adding 1 wraps to 0, so the whole path becomes the
  // name.
  return texture ? FromTexture(path.substr(path.rfind('/') + 1), std::move(texture)) : nullptr;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::string name, std::shared_ptr<Texture> texture) {
  const std::vector<float> margins = SvgRootNumbers(texture->Svg(), "data-border");
  Border border;
  // Any other count of numbers, none included, leaves the margins at 0.
  if (margins.size() == 1) border = {margins[0], margins[0], margins[0], margins[0]};
  if (margins.size() == 4) border = {margins[0], margins[1], margins[2], margins[3]};
  return std::make_shared<Sprite>(Sprite{std::move(name), std::move(texture), border});
}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string name, std::string svg) {
  return FromTexture(std::move(name), Texture::FromSvg(std::move(svg)));
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& path) {
  return Assets::Locate("sprites/" + path) ? std::make_shared<SpriteAtlas>(path) : nullptr;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  const std::string spritePath = fmt::format("{}/{}", path, name);
  auto sprite = Resources::Load<Sprite>(spritePath);
  // An artist that gives nothing leaves the result empty, and nothing is added.
  if (auto picture = !sprite && artist ? artist(name) : nullptr) {
    sprite = Sprite::FromTexture(std::string(name), std::move(picture));
    Resources::Add(spritePath, sprite);
  }
  return sprite;
}

int SpriteAtlas::SpriteCount() const { return static_cast<int>(Assets::List("sprites/" + path, ".svg").size()); }

}  // namespace qb

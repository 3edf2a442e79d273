/*
 * Turns a sprite or a plain colour into quads or a fan for the brush. Apart from the content size
 * that `SetSprite` passes on, the setters just store state. `PaintSprite` reads it afresh on each
 * paint and takes the first way that fits: a partial turn, tiles, nine slices or a single quad.
 */
#include "engine/ui/image.h"

#include <array>
#include <vector>

#include "engine/ui/brush.h"

namespace qb::ui {
namespace {

constexpr float FULL_TURN = 360;
constexpr float FIRST_CORNER = 45;
constexpr float QUARTER_TURN = 90;

// Shows only the top left `share` of the picture that would cover `area`.
void PaintPart(Brush& brush, const std::shared_ptr<Texture>& texture, const Rect& area, Vec2 share, Color color) {
  // The same fractions cut the area and the texture, so the picture is cropped, not squeezed. A
  // share of (0.25, 1) runs from (0, 0) to (0.25, 1), the left quarter.
  const Vec2 from(0, 1 - share.y), to(share.x, 1);
  brush.Quad(texture, {PointAt(area, from), PointAt(area, to)},
             {PointAt(Brush::WHOLE_TEXTURE, from), PointAt(Brush::WHOLE_TEXTURE, to)}, color);
}

void PaintTiles(Brush& brush, const Sprite& sprite, const Rect& area, Color color) {
  const Vec2 tile = sprite.Size();
  for (int row = 0; row < CeilToInt(area.Size().y / tile.y); ++row) {
    for (int column = 0; column < CeilToInt(area.Size().x / tile.x); ++column) {
      const Vec2 corner = Vec2(area.min.x, area.max.y) + tile * Vec2(column, -row - 1);
      // The last column and row may be cut: an area 250 wide with tiles of 100 gets three columns
      // with shares 1, 1 and 0.5.
      const Vec2 share = glm::min(Vec2(1), area.Size() / tile - Vec2(column, row));
      PaintPart(brush, sprite.texture, {corner, corner + tile}, share, color);
    }
  }
}

void PaintSlices(Brush& brush, const Sprite& sprite, const Rect& area, float scale, Color color) {
  const Vec2 near(sprite.border.left, sprite.border.bottom), far(sprite.border.right, sprite.border.top);
  for (const int axis : {0, 1}) {
    // Borders that do not fit shrink until they meet: 30 + 30 in a width of 30 gives a scale of
    // 0.5. One scale serves both axes, so the corners keep their shape.
    if (near[axis] + far[axis] > 0) scale = std::min(scale, area.Size()[axis] / (near[axis] + far[axis]));
  }
  const std::array cuts{area.min, area.min + near * scale, area.max - far * scale, area.max};
  const std::array fractions{Vec2(0), near / sprite.Size(), 1.f - far / sprite.Size(), Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // The cuts run upwards from the bottom while the texture's rows run downwards, hence the `1
      // -`.
      const Rect uv{{fractions[x].x, 1 - fractions[y].y}, {fractions[x + 1].x, 1 - fractions[y + 1].y}};
      brush.Quad(sprite.texture, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, uv, color);
    }
  }
}

// The centre of the unit square, then its rim from the top as far as `amount` of a turn.
std::vector<Vec2> Sector(float amount, float direction) {
  const auto rim = [direction](float degrees) {
    const Vec2 ray(std::sin(Radians(degrees)) * direction, std::cos(Radians(degrees)));
    // Dividing by the longer side pushes the ray out to the square's edge: 45 degrees gives (1,
    // 1), the top right corner, when `direction` is 1.
    return 0.5f + ray / std::max(std::abs(ray.x), std::abs(ray.y)) / 2.f;
  };
  std::vector<Vec2> points{Vec2(0.5f), rim(0)};
  // Corners passed on the way need points of their own, or the fan would cut across them. Half a
  // turn adds those at 45 and 135 degrees.
  for (float corner = FIRST_CORNER; corner < amount * FULL_TURN; corner += QUARTER_TURN) points.push_back(rim(corner));
  points.push_back(rim(amount * FULL_TURN));
  return points;
}

bool HasBorder(const Sprite& sprite) {
  return sprite.border.left + sprite.border.top + sprite.border.right + sprite.border.bottom > 0;
}

}  // namespace

Image& Image::KeepAspect() {
  keepsAspect = true;
  return *this;
}

Image& Image::Tiled() {
  isTiled = true;
  return *this;
}

Image& Image::Masking() {
  isMasking = true;
  return *this;
}

Image& Image::Swept(Sweep value) {
  sweep = value;
  return *this;
}

Image& Image::BorderScale(float value) {
  borderScale = value;
  return *this;
}

void Image::SetSprite(std::shared_ptr<Sprite> value) {
  sprite = std::move(value);
  isPlain = false;
  if (sprite) SetContentSize(sprite->Size());
}

void Image::SetTexture(std::shared_ptr<Texture> texture) {
  SetSprite(texture ? std::make_shared<Sprite>(Sprite{"", std::move(texture), {}}) : nullptr);
}

void Image::PaintSprite(Brush& brush, const std::shared_ptr<Sprite>& picture) const {
  if (color.a <= 0 || fillAmount <= 0 || (!picture && !isPlain)) return;
  const std::shared_ptr<Texture> texture = picture ? picture->texture : nullptr;
  Rect area = LocalRect();
  if (picture && keepsAspect) {
    const Vec2 ratio = area.Size() / picture->Size();
    area = Aligned(area, picture->Size() * std::min(ratio.x, ratio.y), Fraction(Anchor::Center));
  }

  // A full sweep falls through to the branches below, so a bordered picture gets its slices back.
  if (sweep != Sweep::Rightwards && fillAmount < 1) {
    brush.Fan(texture, area, Sector(fillAmount, sweep == Sweep::Clockwise ? 1 : -1), color);
  } else if (picture && isTiled) {
    PaintTiles(brush, *picture, area, color);
  } else if (picture && HasBorder(*picture)) {
    PaintSlices(brush, *picture, {area.min, PointAt(area, {fillAmount, 1})}, borderScale, color);
  } else {
    PaintPart(brush, texture, area, {fillAmount, 1}, color);
  }
}

}  // namespace qb::ui

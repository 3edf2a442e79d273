#pragma once

#include <memory>
#include <span>

#include "engine/base/color.h"
#include "engine/ui/geometry.h"

namespace qb {
class DrawList;
class Texture;
}  // namespace qb

namespace qb::ui {

// What a widget paints with: it takes shapes in the widget's own space, and adds them to the frame's draw list.
class Brush {
 public:
  // In a `uv` rectangle, `min` belongs to the bottom left corner.
  static inline const Rect WHOLE_TEXTURE{{0, 1}, {1, 0}};

  Brush(DrawList& list, const Mat4& toWorld, Color tint, float pixelsPerUnit)
      : list(list), toWorld(toWorld), tint(tint), pixelsPerUnit(pixelsPerUnit) {}

  void Quad(const std::shared_ptr<Texture>& texture, const Rect& area, const Rect& uv, Color color);
  // Part of the quad that would show the whole texture on `area`: a fan of points, each a fraction of that area.
  void Fan(const std::shared_ptr<Texture>& texture, const Rect& area, std::span<const Vec2> fractions, Color color);

  // Of the canvas, whatever the widget's own scale.
  float PixelsPerUnit() const { return pixelsPerUnit; }

 private:
  DrawList& list;
  Mat4 toWorld;
  Color tint;
  float pixelsPerUnit;
};

}  // namespace qb::ui

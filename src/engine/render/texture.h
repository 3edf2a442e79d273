#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace qb {

// A picture that can be drawn. Texture coordinates run from (0, 0) at its top left to (1, 1) at its bottom right.
// A texture costs nothing until a renderer first shows it, and the renderer lets go of its copy when the texture dies.
class Texture {
 public:
  enum class Kind {
    Svg,     // Rasterised at the size at which it is shown, so it is sharp on any screen.
    Pixels,  // A bitmap that may be written to at any time.
    Target,  // The picture of the camera that has it as its `target`.
  };

  struct Rows {
    int first = 0;
    int count = 0;
  };

  // For `Resources::Load`: the file sprites/<path>.svg.
  static std::shared_ptr<Texture> Load(const std::string& path);
  // Throws when the document's root states neither a width and a height nor a view box.
  static std::shared_ptr<Texture> FromSvg(std::string svg);
  static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);
  static std::shared_ptr<Texture> Target(int width, int height);

  Kind GetKind() const { return kind; }
  Vec2 Size() const { return size; }  // In pixels; for SVG, in the document's units.
  const std::string& Svg() const { return svg; }
  const Bitmap& Pixels() const { return bitmap; }

  // Replaces part of a `Pixels` texture, with the patch's top left corner at (x, y).
  void Write(const Bitmap& patch, int x, int y);
  // The rows touched by each `Write` so far, oldest first: a renderer sends on only those that are new to it.
  const std::vector<Rows>& Writes() const { return writes; }

  bool repeats = false;  // Tiles outside 0..1, instead of holding its edge. In SVG: data-repeat="1" on the root.

 private:
  Texture(Kind kind, Vec2 size) : kind(kind), size(size) {}

  Kind kind;
  Vec2 size;
  std::string svg;
  Bitmap bitmap;
  std::vector<Rows> writes;
};

// The numbers in an attribute of an SVG document's root element; none when it has no such attribute.
std::vector<float> SvgRootNumbers(std::string_view svg, std::string_view attribute);

}  // namespace qb

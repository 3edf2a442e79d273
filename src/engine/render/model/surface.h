#pragma once

#include <optional>
#include <vector>

#include "engine/render/extent.h"
#include "engine/render/model/solids.h"

namespace qb {

// A solid of a model that later shapes stick to and are painted on. Each call takes a `frame`, which leads from the
// caller's coordinates to the model's, and looks at the solid from that frame's +z.
class Surface {
 public:
  void Add(const Solid& solid) { facets.insert(facets.end(), solid.begin(), solid.end()); }

  // The z of the frontmost point at that x and y; none when the solid is not there.
  std::optional<float> DepthAt(const Mat4& frame, Vec2 point) const;

  // The facets, in the model's coordinates, that cover the solid inside the polygon. They lie just above it and above
  // any earlier paint there.
  Solid Paint(const Mat4& frame, const Polygon& polygon);

 private:
  struct Coat {
    Extent extent;
    int layer;
  };

  int LayerFor(const Extent& extent) const;

  Solid facets;
  std::vector<Coat> coats;
};

}  // namespace qb

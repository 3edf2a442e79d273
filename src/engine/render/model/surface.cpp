/*
 * Finds points on a solid and cuts paint out of it, both by looking down the z axis of a frame.
 * Facets that face the viewer are projected to the frame's x and y, where `Weights` tells how a
 * point mixes the three corners; the same weights then give its depth, position and normal.
 * `Paint` records a coat for each call but does not add the paint to `facets`, so `DepthAt` sees
 * the bare solid.
 */
#include "engine/render/model/surface.h"

#include <algorithm>

namespace qb {
namespace {

constexpr float COAT_THICKNESS = 0.008f;  // Enough for the depth buffer to tell coats apart across a stage.

// A facet as it is seen from the front of a frame.
class Projection {
 public:
  Projection(const Facet& facet, const Mat4& toFrame) {
    for (int i = 0; i < 3; ++i) {
      const Vec3 point{toFrame * Vec4{facet.corners[i].position, 1}};
      corners[i] = Vec2{point};
      depths[i] = point.z;
    }
  }

  // How much of each corner makes up the point; all three are positive inside.
  Vec3 Weights(Vec2 point) const {
    // Solves for the shares of the second and third corner; the first gets the rest. For corners
    // (0, 0), (2, 0), (0, 2), the point (0.5, 0.5) gives (0.5, 0.25, 0.25). A triangle seen
    // edge-on has no inverse, so `FacesFront` has to be asked first.
    const Vec2 far = glm::inverse(glm::mat2{corners[1] - corners[0], corners[2] - corners[0]}) * (point - corners[0]);
    return {1 - far.x - far.y, far};
  }

  std::array<Vec2, 3> corners;
  Vec3 depths;
};

bool FacesFront(const Facet& facet, const Mat4& frame) {
  constexpr float GRAZING_COSINE = 0.02f;
  return Dot(glm::normalize(facet.FaceNormal()), Normalized(Vec3{frame[2]})) > GRAZING_COSINE;
}

Facet::Corner Between(const Facet& facet, Vec3 weights) {
  Facet::Corner corner;
  for (int i = 0; i < 3; ++i) {
    corner.position += facet.corners[i].position * weights[i];
    corner.normal += facet.corners[i].normal * weights[i];
  }
  corner.normal = Normalized(corner.normal);
  return corner;
}

}  // namespace

std::optional<float> Surface::DepthAt(const Mat4& frame, Vec2 point) const {
  // A little slack, so that rounding cannot make a point on a shared edge miss both facets.
  constexpr float ON_EDGE = -1e-4f;
  const Mat4 toFrame = glm::inverse(frame);
  std::optional<float> front;
  for (const Facet& facet : facets) {
    if (!FacesFront(facet, frame)) continue;
    const Projection seen(facet, toFrame);
    const Vec3 weights = seen.Weights(point);
    if (std::min({weights.x, weights.y, weights.z}) < ON_EDGE) continue;
    const float depth = Dot(weights, seen.depths);
    front = std::max(front.value_or(depth), depth);
  }
  return front;
}

Solid Surface::Paint(const Mat4& frame, const Polygon& polygon) {
  const Mat4 toFrame = glm::inverse(frame);
  Solid paint;
  Extent extent;
  for (const Facet& facet : facets) {
    if (!FacesFront(facet, frame)) continue;
    const Projection seen(facet, toFrame);
    for (const auto& triangle : Triangulate(ClipToTriangle(polygon, seen.corners))) {
      // Paint keeps the bone of the facet beneath it.
      Facet& patch = paint.emplace_back(Facet{.corners = {}, .bone = facet.bone});
      for (int i = 0; i < 3; ++i) {
        patch.corners[i] = Between(facet, seen.Weights(triangle[i]));
        extent.Include(patch.corners[i].position);
      }
    }
  }

  // Taken before this coat is recorded, or the paint would count as lying on itself.
  const int layer = LayerFor(extent);
  coats.push_back({extent, layer});
  for (Facet& patch : paint) {
    for (auto& [position, normal] : patch.corners) position += normal * (COAT_THICKNESS * static_cast<float>(layer));
  }
  return paint;
}

int Surface::LayerFor(const Extent& extent) const {
  int layer = 1;
  for (const Coat& coat : coats) {
    // Negative on an axis where the boxes overlap. Coats count as touching only if no axis keeps
    // them a coat's thickness apart. New paint that touches layers 1 and 2 gets layer 3; paint
    // that touches none gets layer 1.
    const Vec3 gap = glm::max(coat.extent.min - extent.max, extent.min - coat.extent.max);
    if (std::max({gap.x, gap.y, gap.z}) < COAT_THICKNESS) layer = std::max(layer, coat.layer + 1);
  }
  return layer;
}

}  // namespace qb

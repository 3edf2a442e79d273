#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/model/polygon.h"

namespace qb {

// One triangle of a shape. Its corners may run either way round: the normals say which side is the outside.
struct Facet {
  struct Corner {
    Vec3 position{0};
    Vec3 normal{0};
  };

  // Towards the side that the corners' normals favour; as long as twice the area.
  Vec3 FaceNormal() const;
  Facet Transformed(const Mat4& matrix, const glm::mat3& normalMatrix) const;

  std::array<Corner, 3> corners;
  int band = 0;   // Counts along a round shape, from the bottom.
  int wedge = 0;  // Counts around it, from the front.
  int bone = 0;
};

using Solid = std::vector<Facet>;

// Turns a profile of (radius, y), given from the bottom up, about the y axis. Sharp bends stay sharp.
Solid LatheSolid(const std::vector<Vec2>& profile, int sides);
// A hose through points (x, y, z, radius), with blunt ends, or with domed ones at the cost of more triangles.
// Each end counts as one band.
Solid TubeSolid(const std::vector<Vec4>& path, int sides, bool isDomed);
// `height` is from end to end; twice the radius makes a ball.
Solid CapsuleSolid(float radius, float height, int sides);
Solid TorusSolid(float ringRadius, float tubeRadius, int ringSides, int tubeSides);
// `taper` is the size of the top against the bottom.
Solid BoxSolid(Vec3 size, float bevel, float taper);
// The polygon in x and y, as thick as `depth` in z.
Solid SlabSolid(const Polygon& polygon, float depth);

// Moves each corner by up to `distance`, the same way wherever facets meet and on every run.
void Roughen(Solid& solid, float distance);

}  // namespace qb

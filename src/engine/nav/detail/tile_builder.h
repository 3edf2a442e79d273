#pragma once

#include <Recast.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/nav/nav_settings.h"

namespace qb::nav {

constexpr int BLOCKED_AREA = -1;

// An upright box that gives the ground in it another area type, or takes it away.
struct Stamp {
  Vec3 center;
  Vec3 halfSize;
  Vec3 right;  // level and of length 1
  int area;

  bool operator==(const Stamp&) const = default;
};

// Turns one square of a stage into navigation polygons. The costly half of the work, finding where one can stand, is
// done once and kept, so that stamps can come and go cheaply.
class TileBuilder {
 public:
  // Polygons in Detour's format, for its mesh to own. No bytes when there is no ground.
  struct Data {
    unsigned char* bytes = nullptr;
    int size = 0;
  };

  // The side of a tile, and how far beyond it triangles still matter; both in world units.
  static float Side(const NavSettings& settings);
  static float Border(const NavSettings& settings);

  // `low` and `high` bound the whole stage; `corners` holds three points for each triangle near the tile.
  TileBuilder(const NavSettings& settings, Vec3 low, Vec3 high, glm::ivec2 place, std::span<const Vec3> corners);

  glm::ivec2 Place() const { return place; }
  bool IsTouchedBy(const Stamp& stamp) const;
  Data Build(std::span<const Stamp> stamps);

 private:
  void FindGround(Vec3 low, Vec3 high, std::span<const Vec3> corners);
  void Apply(const Stamp& stamp);
  Data Pack(rcPolyMesh& polygons, const rcPolyMeshDetail& heights) const;

  NavSettings settings;
  glm::ivec2 place;
  rcContext context{false};
  std::unique_ptr<rcCompactHeightfield, void (*)(rcCompactHeightfield*)> ground;
  std::vector<unsigned char> unstampedAreas;
};

}  // namespace qb::nav

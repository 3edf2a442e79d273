#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/nav/detail/tile_builder.h"

namespace qb::nav {

// A point on a mesh and the polygon that it lies in.
struct Spot {
  dtPolyRef polygon = 0;
  Vec3 position{0.0f};
};

// The walkable ground of a stage for one size of agent, in tiles that are rebuilt as stamps come and go.
class Mesh {
 public:
  // `corners` holds three points for each triangle of the scenery and must not be empty.
  Mesh(const NavSettings& settings, std::span<const Vec3> corners, std::vector<Stamp> stamps);

  const NavSettings& Settings() const { return settings; }
  dtNavMeshQuery& Query() { return query; }

  // Rebuilds the tiles under the stamps that are new or gone. Polygons found before may be invalid afterwards.
  void SetStamps(std::vector<Stamp> next);
  // Rises whenever tiles are rebuilt.
  int Revision() const { return revision; }

  // The nearest spot, however far; with `connectedTo`, the nearest that can be walked to from that polygon.
  std::optional<Spot> Nearest(Vec3 point, dtPolyRef connectedTo = 0);
  // Where an agent that is put on the mesh there comes to stand: the nearest spot on the main ground, the pieces of
  // ground that are not small beside the largest. A prop's top that it was pushed onto, or a pocket between props, is
  // ground that it could never walk away from, so it lands beside them instead.
  std::optional<Spot> Landing(Vec3 point);

 private:
  void Install(TileBuilder& tile);
  int IslandOf(dtPolyRef polygon);
  void FindIslands();
  std::optional<Spot> NearestWhere(Vec3 point, const std::function<bool(dtPolyRef)>& isAllowed);

  NavSettings settings;
  dtNavMesh polygons;
  dtNavMeshQuery query;
  std::deque<TileBuilder> tiles;
  std::vector<Stamp> stamps;
  int revision = 0;
  std::vector<std::vector<int>> islands;  // by tile and polygon, after each rebuild once someone asks
  std::vector<bool> isMainGround;         // by island
};

}  // namespace qb::nav

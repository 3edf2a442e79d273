/*
 * Builds a navigation mesh tile by tile from scenery triangles, rebuilds the tiles that a changed
 * stamp touches, and finds the walkable spot nearest to a point. Installing a tile discards the
 * islands, the numbering of connected ground, and the next IslandOf call works them out again.
 * Nearest and Landing share one widening search and differ in the test a polygon must pass.
 */
#include "engine/nav/detail/mesh.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace qb::nav {
namespace {

constexpr int POLYGONS_PER_TILE = 1024;
constexpr int SEARCH_NODES = 8192;
constexpr float FIRST_SEARCH_REACH = 2.0f;
constexpr float LAST_SEARCH_REACH = 4096.0f;
constexpr float HEIGHT_WEIGHT = 4.0f;  // so that a point in an alley finds the street before the roof beside it
// Ground that is cut off from the rest and smaller than this share of the largest piece is a prop's top or a pocket
// between props. Two halves of a stage that a wall parts are both main ground.
constexpr float MAIN_GROUND_SHARE = 0.25f;

struct PolygonVisitor final : dtPolyQuery {
  explicit PolygonVisitor(std::function<void(dtPolyRef)> visit) : visit(std::move(visit)) {}

  void process(const dtMeshTile*, dtPoly**, dtPolyRef* found, int count) override {
    // std::ref keeps for_each from copying the std::function for each batch.
    std::for_each(found, found + count, std::ref(visit));
  }

  std::function<void(dtPolyRef)> visit;
};

// Seen from above.
float LevelArea(const dtMeshTile& tile, const dtPoly& outline) {
  const auto corner = [&](int i) {
    const float* xyz = &tile.verts[static_cast<size_t>(outline.verts[i]) * 3];
    return Vec2(xyz[0], xyz[2]);
  };
  float area = 0;
  // Sums a fan of triangles around corner 0: a 2 by 3 rectangle gives 3 + 3 = 6. std::abs makes
  // the winding irrelevant.
  for (int i = 2; i < outline.vertCount; ++i) {
    const Vec2 a = corner(i - 1) - corner(0);
    const Vec2 b = corner(i) - corner(0);
    area += std::abs(a.x * b.y - a.y * b.x) / 2;
  }
  return area;
}

// For each tile, row by row, the corners of the triangles that reach it or its border.
std::vector<std::vector<Vec3>> SortIntoTiles(const NavSettings& settings, std::span<const Vec3> corners, Vec3 origin,
                                             glm::ivec2 count) {
  const auto tileAt = [&](Vec3 point) {
    const Vec2 offset = Vec2(point.x - origin.x, point.z - origin.z) / TileBuilder::Side(settings);
    // Clamped because the border reaches past the outer tiles, where an index would leave the
    // grid.
    return glm::clamp(glm::ivec2(offset), glm::ivec2(0), count - 1);
  };
  const float border = TileBuilder::Border(settings);
  std::vector<std::vector<Vec3>> sorted(static_cast<size_t>(count.x) * count.y);
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    const auto triangle = corners.subspan(i, 3);
    // Goes by the bounding box, grown by the border. With side 10 and border 1, a triangle from x
    // = 8 to 9.5 spans 7 to 10.5 and lands in tiles 0 and 1.
    const glm::ivec2 first = tileAt(glm::min(triangle[0], glm::min(triangle[1], triangle[2])) - border);
    const glm::ivec2 last = tileAt(glm::max(triangle[0], glm::max(triangle[1], triangle[2])) + border);
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) {
        auto& tile = sorted[y * count.x + x];
        tile.insert(tile.end(), triangle.begin(), triangle.end());
      }
    }
  }
  return sorted;
}

}  // namespace

// Needs at least one corner, as the bounds start from the first.
Mesh::Mesh(const NavSettings& settings, std::span<const Vec3> corners, std::vector<Stamp> stamps)
    : settings(settings), stamps(std::move(stamps)) {
  Vec3 low = corners.front();
  Vec3 high = low;
  for (const Vec3& corner : corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  high.y += settings.height;
  const float side = TileBuilder::Side(settings);
  // The division truncates, so a width of 25 with side 10 gives 2 + 1 = 3 tiles, and flat or tiny
  // scenery still gets one.
  const glm::ivec2 count = glm::ivec2(Vec2(high.x - low.x, high.z - low.z) / side) + 1;
  const dtNavMeshParams layout{{low.x, low.y, low.z}, side, side, count.x * count.y, POLYGONS_PER_TILE};
  if (dtStatusFailed(polygons.init(&layout)) || dtStatusFailed(query.init(&polygons, SEARCH_NODES))) {
    throw std::runtime_error("The scenery is too large for a navigation mesh");
  }
  const auto sorted = SortIntoTiles(settings, corners, low, count);
  for (int i = 0; i < std::ssize(sorted); ++i) {
    // A place without triangles gets no builder, so later stamps never rebuild it.
    if (sorted[i].empty()) continue;
    Install(tiles.emplace_back(settings, low, high, glm::ivec2(i % count.x, i / count.x), sorted[i]));
  }
}

void Mesh::Install(TileBuilder& tile) {
  // The old tile has to go first, since addTile refuses a place that is taken. On the first build
  // there is none to remove.
  polygons.removeTile(polygons.getTileRefAt(tile.Place().x, tile.Place().y, 0), nullptr, nullptr);
  islands.clear();
  ++revision;
  const TileBuilder::Data data = tile.Build(stamps);
  // DT_TILE_FREE_DATA hands the bytes to the mesh once the tile is added; after a failure they are
  // still ours to free. A build without bytes leaves the place empty.
  if (data.bytes && dtStatusFailed(polygons.addTile(data.bytes, data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
    dtFree(data.bytes);
    throw std::runtime_error("A navigation tile could not be added");
  }
}

// Collects the stamps found in just one of the two lists. A moved stamp counts twice, at its old
// place and its new one, so the tiles it left are rebuilt too.
void Mesh::SetStamps(std::vector<Stamp> next) {
  std::vector<Stamp> changes;
  const auto collectMissing = [&](const std::vector<Stamp>& from, const std::vector<Stamp>& in) {
    for (const Stamp& stamp : from) {
      if (std::ranges::find(in, stamp) == in.end()) changes.push_back(stamp);
    }
  };
  collectMissing(stamps, next);
  collectMissing(next, stamps);
  // Must come before Install, which builds from the member.
  stamps = std::move(next);
  for (TileBuilder& tile : tiles) {
    if (std::ranges::any_of(changes, [&](const Stamp& stamp) { return tile.IsTouchedBy(stamp); })) Install(tile);
  }
}

// Gives 0, which no island uses, for a reference outside the lists.
int Mesh::IslandOf(dtPolyRef polygon) {
  if (islands.empty()) FindIslands();
  const size_t tile = polygons.decodePolyIdTile(polygon);
  const size_t index = polygons.decodePolyIdPoly(polygon);
  return tile < islands.size() && index < islands[tile].size() ? islands[tile][index] : 0;
}

// Gives all the ground that hangs together one number, from 1, and notes which pieces are main ground.
void Mesh::FindIslands() {
  const dtNavMesh& mesh = polygons;
  islands.assign(mesh.getMaxTiles(), {});
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    if (const dtMeshTile* tile = mesh.getTile(i); tile->header) islands[i].assign(tile->header->polyCount, 0);
  }
  // Entry 0 stands for "not visited", so the first island gets number 1.
  std::vector<float> areas{0};  // by island
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* first = mesh.getTile(i);
    for (int index = 0; first->header && index < first->header->polyCount; ++index) {
      if (islands[i][index] != 0) continue;
      const int island = static_cast<int>(areas.size());
      areas.push_back(0);
      islands[i][index] = island;
      // Flood fill with a stack of its own. Polygons are marked when pushed, not when popped, so
      // none is queued or has its area counted twice.
      for (std::vector<dtPolyRef> open{mesh.getPolyRefBase(first) | static_cast<dtPolyRef>(index)}; !open.empty();) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* outline = nullptr;
        mesh.getTileAndPolyByRefUnsafe(open.back(), &tile, &outline);
        open.pop_back();
        areas[island] += LevelArea(*tile, *outline);
        // Links also lead into neighbouring tiles, so an island can span many of them.
        for (unsigned link = outline->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
          const dtPolyRef neighbour = tile->links[link].ref;
          int& mark = islands[mesh.decodePolyIdTile(neighbour)][mesh.decodePolyIdPoly(neighbour)];
          if (mark != 0) continue;
          mark = island;
          open.push_back(neighbour);
        }
      }
    }
  }
  const float largest = *std::ranges::max_element(areas);
  isMainGround.clear();
  // With a largest piece of 100, one of 30 is main ground and one of 20 is not. `area > 0` rules
  // out entry 0 even when there is no ground at all.
  for (const float area : areas) isMainGround.push_back(area > 0 && area >= MAIN_GROUND_SHARE * largest);
}

std::optional<Spot> Mesh::Nearest(Vec3 point, dtPolyRef connectedTo) {
  const int island = connectedTo ? IslandOf(connectedTo) : 0;
  return NearestWhere(point, [&](dtPolyRef polygon) { return !island || IslandOf(polygon) == island; });
}

std::optional<Spot> Mesh::Landing(Vec3 point) {
  // IslandOf runs before the look-up and so refreshes isMainGround after a tile has changed.
  return NearestWhere(point, [&](dtPolyRef polygon) { return isMainGround.at(IslandOf(polygon)); });
}

// Searches a box around the point, doubling it until the best spot is certain. The best so far is
// kept between rounds and returned even if the last one ends without certainty.
std::optional<Spot> Mesh::NearestWhere(Vec3 point, const std::function<bool(dtPolyRef)>& isAllowed) {
  if (!IsFinite(point)) return std::nullopt;
  // A roof 3 above the point counts as 12 away and loses to a street 10 away on the level.
  const auto remoteness = [&](const Spot& spot) { return Length((spot.position - point) * Vec3(1, HEIGHT_WEIGHT, 1)); };
  std::optional<Spot> nearest;
  PolygonVisitor visitor([&](dtPolyRef polygon) {
    if (!isAllowed(polygon)) return;
    Spot spot{polygon};
    query.closestPointOnPoly(polygon, &point.x, &spot.position.x, nullptr);
    if (!nearest || remoteness(spot) < remoteness(*nearest)) nearest = spot;
  });
  // The default filter passes polygons that have at least one flag set, whatever their area costs.
  const dtQueryFilter anyGround;
  for (float reach = FIRST_SEARCH_REACH; reach <= LAST_SEARCH_REACH; reach *= 2.0f) {
    const Vec3 halfSize(reach);
    query.queryPolygons(&point.x, &halfSize.x, &anyGround, &visitor);
    // A polygon outside the box is more than `reach` away along some axis, so it cannot beat a
    // spot within `reach`. One found at 3 with a reach of 2 could still be beaten, so the search
    // goes on with 4.
    if (nearest && remoteness(*nearest) <= reach) break;
  }
  return nearest;
}

}  // namespace qb::nav

/*
 * Builds one navigation tile with Recast in two stages. The constructor rasterizes the triangles,
 * finds where an agent can stand and keeps that compact field with a copy of its areas. Each build
 * then restores the copy, marks the stamps on it and goes from regions through contours and
 * polygons to Detour's bytes. Both stages work on the tile plus a border, which is cut off again
 * on the way. A step that fails throws, while a tile without ground gives empty data.
 */
#include "engine/nav/detail/tile_builder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qb::nav {
namespace {

constexpr float WIDEST_CELL = 0.6f;
constexpr float CELL_HEIGHT = 0.125f;
constexpr int TILE_CELLS = 48;
constexpr int SPARE_BORDER_CELLS = 3;
constexpr int SMALLEST_REGION_CELLS = 16;
constexpr int MERGED_REGION_CELLS = 400;
constexpr float OUTLINE_ERROR_CELLS = 1.1f;
constexpr float HEIGHT_SAMPLE_SPACING = 4.0f;
constexpr float HEIGHT_ERROR = 0.4f;

// A whole number of cells spans the agent's radius, so that passages are not narrowed by rounding.
int RadiusCells(const NavSettings& settings) { return static_cast<int>(std::ceil(settings.radius / WIDEST_CELL)); }
// The radius must be above 0, or this divides by zero. A radius of 0.5 gives one cell of 0.5, and
// a radius of 1 gives two.
float CellSize(const NavSettings& settings) { return settings.radius / static_cast<float>(RadiusCells(settings)); }
int BorderCells(const NavSettings& settings) { return RadiusCells(settings) + SPARE_BORDER_CELLS; }

// Recast keeps area 0 for ground that cannot be walked.
unsigned char RecastArea(int area) { return static_cast<unsigned char>(area + 1); }

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("A navigation tile could not be built");
}

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*release)(T*)) {
  Require(object != nullptr);
  return {object, release};
}

}  // namespace

float TileBuilder::Side(const NavSettings& settings) { return TILE_CELLS * CellSize(settings); }

float TileBuilder::Border(const NavSettings& settings) {
  return static_cast<float>(BorderCells(settings)) * CellSize(settings);
}

TileBuilder::TileBuilder(const NavSettings& settings, Vec3 low, Vec3 high, glm::ivec2 place,
                         std::span<const Vec3> corners)
    : settings(settings), place(place), ground(Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield)) {
  // The field starts one border before the tile and ends one after it. With a radius of 0.5 a tile
  // is 24 wide and its border 2, so tile 1 of a stage that starts at 0 covers 22 to 50, which is
  // 56 cells.
  const Vec2 start = Vec2(low.x, low.z) + Vec2(place) * Side(settings) - Border(settings);
  const Vec2 end = start + Side(settings) + 2.0f * Border(settings);
  FindGround({start.x, low.y, start.y}, {end.x, high.y, end.y}, corners);
  unstampedAreas.assign(ground->areas, ground->areas + ground->spanCount);
}

void TileBuilder::FindGround(Vec3 low, Vec3 high, std::span<const Vec3> corners) {
  const int cells = TILE_CELLS + 2 * BorderCells(settings);
  // Climb rounds down and headroom rounds up, so that whole cells never allow a higher step or a
  // lower ceiling than the settings do.
  const int climb = static_cast<int>(std::floor(settings.climb / CELL_HEIGHT));
  const int headroom = static_cast<int>(std::ceil(settings.height / CELL_HEIGHT));
  const float flattest = std::cos(Radians(settings.maxSlope));

  const auto solid = Own(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *solid, cells, cells, &low.x, &high.x, CellSize(settings), CELL_HEIGHT));
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    const Vec3 normal = glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
    // The sign of the normal is ignored, so the winding of a triangle does not matter. Steep
    // triangles are still rasterized, as they block the way.
    const bool isWalkable = std::abs(normal.y) > flattest * glm::length(normal);
    Require(rcRasterizeTriangle(&context, &corners[i].x, &corners[i + 1].x, &corners[i + 2].x,
                                RecastArea(isWalkable ? 0 : BLOCKED_AREA), *solid, 1));
  }
  // This must come before the headroom filter: it makes low obstacles walkable, and the next one
  // takes away those with too little room above.
  rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
  rcFilterWalkableLowHeightSpans(&context, headroom, *solid);
  Require(rcBuildCompactHeightfield(&context, headroom, climb, *solid, *ground));
  // Erosion also eats inwards from the rim of the field, which the border absorbs. It runs before
  // any stamp is applied, so obstacles have to bring their own margin.
  Require(rcErodeWalkableArea(&context, RadiusCells(settings), *ground));
}

bool TileBuilder::IsTouchedBy(const Stamp& stamp) const {
  // A circle round the box serves for any rotation: half sizes of 3 and 4 with a radius of 0.5
  // reach 5.5. The bounds it is held against include the border.
  const float reach = std::hypot(stamp.halfSize.x, stamp.halfSize.z) + settings.radius;
  return stamp.center.x + reach > ground->bmin[0] && stamp.center.x - reach < ground->bmax[0] &&
         stamp.center.z + reach > ground->bmin[2] && stamp.center.z - reach < ground->bmax[2];
}

// An obstacle grows by the agent's radius, with its corners cut, and reaches down as far as the agent is tall.
void TileBuilder::Apply(const Stamp& stamp) {
  const bool isObstacle = stamp.area == BLOCKED_AREA;
  const float growth = isObstacle ? settings.radius : 0.0f;
  // Puts the cut edge one radius from the box's corner, just like the sides. A radius of 0.5 gives
  // 0.207, so a box with half sizes of 1 has points at (1.5, 1.207) and (1.207, 1.5).
  const float cornerGrowth = growth * std::tan(Radians(22.5f));
  const Vec3 forward(-stamp.right.z, 0.0f, stamp.right.x);
  std::vector<Vec3> outline;
  for (const Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    // The two points swap from corner to corner so that the outline runs round without crossing
    // itself. Without growth they coincide.
    const Vec2 first = side.x == side.y ? Vec2(growth, cornerGrowth) : Vec2(cornerGrowth, growth);
    for (const Vec2 extra : {first, Vec2(first.y, first.x)}) {
      const Vec2 reach = side * (Vec2(stamp.halfSize.x, stamp.halfSize.z) + extra);
      outline.push_back(stamp.center + stamp.right * reach.x + forward * reach.y);
    }
  }
  const float bottom = stamp.center.y - stamp.halfSize.y - (isObstacle ? settings.height : 0.0f);
  // Recast passes over spans that are already unwalkable, so a stamp cannot open blocked ground.
  // Among overlapping area stamps the last one wins.
  rcMarkConvexPolyArea(&context, &outline[0].x, static_cast<int>(outline.size()), bottom,
                       stamp.center.y + stamp.halfSize.y, RecastArea(stamp.area), *ground);
}

TileBuilder::Data TileBuilder::Build(std::span<const Stamp> stamps) {
  if (unstampedAreas.empty()) return {};
  // Undoes the stamps of the previous build, which wrote into the same field.
  std::ranges::copy(unstampedAreas, ground->areas);
  for (const Stamp& stamp : stamps) {
    if (IsTouchedBy(stamp)) Apply(stamp);
  }
  const auto outlines = Own(rcAllocContourSet(), rcFreeContourSet);
  const auto polygons = Own(rcAllocPolyMesh(), rcFreePolyMesh);
  const auto heights = Own(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
  Require(rcBuildDistanceField(&context, *ground));
  Require(rcBuildRegions(&context, *ground, BorderCells(settings), SMALLEST_REGION_CELLS, MERGED_REGION_CELLS));
  Require(rcBuildContours(&context, *ground, OUTLINE_ERROR_CELLS, 0, *outlines));
  if (outlines->nconts == 0) return {};
  Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
  if (polygons->npolys == 0) return {};
  Require(rcBuildPolyMeshDetail(&context, *polygons, *ground, HEIGHT_SAMPLE_SPACING, HEIGHT_ERROR, *heights));
  return Pack(*polygons, *heights);
}

TileBuilder::Data TileBuilder::Pack(rcPolyMesh& polygons, const rcPolyMeshDetail& heights) const {
  // A polygon's one flag names its area, so that a query can leave areas out.
  for (int i = 0; i < polygons.npolys; ++i) {
    // Back to the engine's numbers: area 3 is stored as 4, becomes 3 again and gets flag 8.
    // Sixteen areas just fill the flag's 16 bits.
    polygons.areas[i] -= RecastArea(0);
    polygons.flags[i] = static_cast<unsigned short>(1 << polygons.areas[i]);
  }
  dtNavMeshCreateParams tile{};
  tile.verts = polygons.verts;
  tile.vertCount = polygons.nverts;
  tile.polys = polygons.polys;
  tile.polyAreas = polygons.areas;
  tile.polyFlags = polygons.flags;
  tile.polyCount = polygons.npolys;
  tile.nvp = polygons.nvp;
  tile.detailMeshes = heights.meshes;
  tile.detailVerts = heights.verts;
  tile.detailVertsCount = heights.nverts;
  tile.detailTris = heights.tris;
  tile.detailTriCount = heights.ntris;
  tile.walkableHeight = settings.height;
  tile.walkableRadius = settings.radius;
  tile.walkableClimb = settings.climb;
  tile.tileX = place.x;
  tile.tileY = place.y;
  // Recast took the border off these bounds when it made the contours, so they are the tile's own
  // square.
  rcVcopy(tile.bmin, polygons.bmin);
  rcVcopy(tile.bmax, polygons.bmax);
  tile.cs = polygons.cs;
  tile.ch = polygons.ch;
  Data data;
  // Detour copies the input into a new buffer, so the Recast meshes can go when the build returns;
  // the caller must see to the buffer.
  Require(dtCreateNavMeshData(&tile, &data.bytes, &data.size));
  return data;
}

}  // namespace qb::nav

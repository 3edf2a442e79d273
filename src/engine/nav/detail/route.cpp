#include "engine/nav/detail/route.h"

#include <DetourCommon.h>

#include <algorithm>

namespace qb::nav {
namespace {

constexpr int MOST_POLYGONS = 512;
constexpr int MOST_CORNERS = 128;
constexpr float SHORT_CUT_RANGE = 40.0f;
constexpr int LOOP_SEARCH_POLYGONS = 32;
constexpr int MOST_EDGES = 2 * DT_VERTS_PER_POLYGON;  // a tile's border can split an edge
constexpr float UNDERFOOT = 0.1f;                     // an edge this near to the agent is where it stands
constexpr float PRICE_STEP = 1.0f;                    // the ground is looked at once a metre along the line

Vec3 ToVec3(const float* xyz) { return {xyz[0], xyz[1], xyz[2]}; }

float LevelLength(const std::vector<Vec3>& line) {
  float length = 0;
  for (size_t i = 1; i < line.size(); ++i) length += Length(Flat(line[i] - line[i - 1]));
  return length;
}

}  // namespace

Route::Route(std::shared_ptr<Mesh> ground, const AreaCosts& costs)
    : mesh(std::move(ground)), revision(mesh->Revision()) {
  corridor.init(MOST_POLYGONS + 1);
  unsigned short costlyAreas = 0;
  for (int area = 0; area < NAV_AREA_COUNT; ++area) {
    pricedGround.setAreaCost(area, costs[area]);
    if (costs[area] > costs[0]) costlyAreas |= 1 << area;
  }
  cheapGround.setExcludeFlags(costlyAreas);
}

std::unique_ptr<Route> Route::Plan(const std::shared_ptr<Mesh>& mesh, const AreaCosts& costs, Vec3 from, Vec3 to) {
  const auto start = mesh->Landing(from);
  if (!start) return nullptr;
  Spot end = mesh->Nearest(to, start->polygon).value_or(*start);

  std::unique_ptr<Route> route(new Route(mesh, costs));
  std::array<dtPolyRef, MOST_POLYGONS> polygons;
  int count = 0;
  mesh->Query().findPath(start->polygon, end.polygon, &start->position.x, &end.position.x, &route->pricedGround,
                         polygons.data(), &count, MOST_POLYGONS);
  if (count == 0) return nullptr;
  if (polygons[count - 1] != end.polygon) {
    mesh->Query().closestPointOnPoly(polygons[count - 1], &to.x, &end.position.x, nullptr);
  }
  route->corridor.reset(start->polygon, &start->position.x);
  route->corridor.setCorridor(&end.position.x, polygons.data(), count);
  route->SkipLoop();
  route->corners = route->FindCorners();
  route->CutDetour();
  return route;
}

std::unique_ptr<Route> Route::Aim(const Route& way, const AreaCosts& costs, Vec3 to) {
  std::unique_ptr<Route> route(new Route(way.mesh, costs));
  route->corridor.reset(way.corridor.getFirstPoly(), way.corridor.getPos());
  route->corridor.setCorridor(way.corridor.getTarget(), way.corridor.getPath(), way.corridor.getPathCount());
  route->corridor.moveTargetPosition(&to.x, &route->mesh->Query(), &route->pricedGround);
  route->corners = route->FindCorners();
  route->CutDetour();
  return route;
}

bool Route::HoldsOn(const Mesh& current) {
  if (&current != mesh.get()) return false;
  if (revision == mesh->Revision()) return true;
  if (!corridor.isValid(MOST_POLYGONS, &mesh->Query(), &pricedGround)) return false;
  revision = mesh->Revision();
  return true;
}

float Route::Length() const { return LevelLength(corners); }

float Route::Price() {
  const Vec3 reach(PRICE_STEP / 2, mesh->Settings().climb, PRICE_STEP / 2);
  const dtQueryFilter anyGround;
  float price = 0;
  for (size_t i = 1; i < corners.size(); ++i) {
    const float leg = qb::Length(Flat(corners[i] - corners[i - 1]));
    const float steps = std::max(1.0f, std::ceil(leg / PRICE_STEP));
    for (float step = 0.5f; step < steps; ++step) {
      const Vec3 point = Lerp(corners[i - 1], corners[i], step / steps);
      dtPolyRef polygon = 0;
      unsigned char area = 0;
      mesh->Query().findNearestPoly(&point.x, &reach.x, &anyGround, &polygon, nullptr);
      if (polygon) mesh->Query().getAttachedNavMesh()->getPolyArea(polygon, &area);
      price += leg / steps * pricedGround.getAreaCost(area);
    }
  }
  return price;
}

void Route::Advance(float distance) {
  while (corners.size() > 1 && distance > 0) {
    const float leg = qb::Length(Flat(corners[1] - corners[0]));
    if (leg <= distance) {
      corners.erase(corners.begin());
    } else {
      corners[0] = Lerp(corners[0], corners[1], distance / leg);
    }
    corridor.movePosition(&corners[0].x, &mesh->Query(), &pricedGround);
    distance -= leg;
  }
  corners[0].y = corridor.getPos()[1];
  if (SkipLoop()) corners = FindCorners();
  CutDetour();
}

void Route::Shift(Vec3 position) {
  corridor.movePosition(&position.x, &mesh->Query(), &pricedGround);
  SkipLoop();
  corners = FindCorners();
}

// A search that starts on the border of a costly area can leave it by a far side and come round to the ground just
// beside the start. An agent on that border also stays, to the corridor, in the costly polygon that it walks along, and
// every new line through the corridor leads it back round the loop. So a corridor that comes back to a neighbour of its
// first polygon, across the edge that the agent stands on, goes there at once.
bool Route::SkipLoop() {
  std::array<float, size_t{MOST_EDGES} * 6> edges;  // two corners of three floats each
  std::array<dtPolyRef, MOST_EDGES> neighbours;
  int edgeCount = 0;
  const dtPolyRef* path = corridor.getPath();
  mesh->Query().getPolyWallSegments(path[0], &pricedGround, edges.data(), neighbours.data(), &edgeCount, MOST_EDGES);
  const float* position = corridor.getPos();
  for (int i = std::min(corridor.getPathCount(), LOOP_SEARCH_POLYGONS) - 1; i > 1; --i) {
    for (int edge = 0; edge < edgeCount; ++edge) {
      float along = 0;
      if (neighbours[edge] != path[i]) continue;
      const size_t wall = static_cast<size_t>(edge) * 6;
      if (dtDistancePtSegSqr2D(position, &edges[wall], &edges[wall + 3], along) > UNDERFOOT * UNDERFOOT) continue;
      std::vector<dtPolyRef> shorter{path[0]};
      shorter.insert(shorter.end(), path + i, path + corridor.getPathCount());
      const Vec3 target = ToVec3(corridor.getTarget());
      corridor.setCorridor(&target.x, shorter.data(), static_cast<int>(shorter.size()));
      return true;
    }
  }
  return false;
}

// The search runs from edge to edge and so bends at corners of polygons that stand in open ground. Only a shorter line
// is taken: exactly on the seam between two tiles, Detour may point back to a corner that has been passed.
void Route::CutDetour() {
  if (corners.size() <= 2) return;
  corridor.optimizePathVisibility(&corners[2].x, SHORT_CUT_RANGE, &mesh->Query(), &cheapGround);
  if (auto line = FindCorners(); LevelLength(line) < Length()) corners = std::move(line);
}

std::vector<Vec3> Route::FindCorners() const {
  std::array<Vec3, MOST_CORNERS> line;
  int count = 0;
  mesh->Query().findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
                                 &line[0].x, nullptr, nullptr, &count, MOST_CORNERS);
  if (count == 0) return {ToVec3(corridor.getPos())};
  return {line.begin(), line.begin() + count};
}

}  // namespace qb::nav

#include "engine/nav/detail/route.h"

#include <algorithm>

namespace qb::nav {
namespace {

constexpr int MOST_POLYGONS = 512;
constexpr int MOST_CORNERS = 128;
constexpr float SHORT_CUT_RANGE = 40.0f;

Vec3 ToVec3(const float* xyz) { return {xyz[0], xyz[1], xyz[2]}; }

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
  const auto start = mesh->Nearest(from);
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
  route->FindCorners();
  route->CutDetour();
  route->FindCorners();
  return route;
}

bool Route::HoldsOn(const Mesh& current) {
  if (&current != mesh.get()) return false;
  if (revision == mesh->Revision()) return true;
  if (!corridor.isValid(MOST_POLYGONS, &mesh->Query(), &pricedGround)) return false;
  revision = mesh->Revision();
  return true;
}

float Route::Length() const {
  float length = 0.0f;
  for (size_t i = 1; i < corners.size(); ++i) length += Distance(corners[i - 1], corners[i]);
  return length;
}

void Route::Advance(float distance) {
  for (size_t i = 1; i < corners.size() && distance > 0.0f; ++i) {
    const float leg = Distance(corners[i - 1], corners[i]);
    const Vec3 next = leg <= distance ? corners[i] : glm::mix(corners[i - 1], corners[i], distance / leg);
    corridor.movePosition(&next.x, &mesh->Query(), &pricedGround);
    distance -= leg;
  }
  CutDetour();
  FindCorners();
}

void Route::Shift(Vec3 position) {
  corridor.movePosition(&position.x, &mesh->Query(), &pricedGround);
  FindCorners();
}

// The search runs from edge to edge and so bends at corners of polygons that stand in open ground.
void Route::CutDetour() {
  if (corners.size() > 2) corridor.optimizePathVisibility(&corners[2].x, SHORT_CUT_RANGE, &mesh->Query(), &cheapGround);
}

void Route::FindCorners() {
  std::array<Vec3, MOST_CORNERS> line;
  int count = 0;
  mesh->Query().findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
                                 &line[0].x, nullptr, nullptr, &count, MOST_CORNERS);
  corners.assign(line.begin(), line.begin() + count);
  if (corners.empty()) corners.push_back(ToVec3(corridor.getPos()));
}

}  // namespace qb::nav

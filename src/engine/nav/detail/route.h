#pragma once

#include <DetourPathCorridor.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/nav/detail/mesh.h"

namespace qb::nav {

using AreaCosts = std::array<float, NAV_AREA_COUNT>;

// One agent's way across a mesh: the polygons ahead, and the corners of the shortest line through them.
class Route {
 public:
  // Starts where an agent at `from` lands on the mesh and ends at the spot nearest to `to` that can be walked to from
  // there.
  // Gives nothing on a mesh without ground.
  static std::unique_ptr<Route> Plan(const std::shared_ptr<Mesh>& mesh, const AreaCosts& costs, Vec3 from, Vec3 to);
  // The same way from where it is now, with its end moved over the ground towards `to`, as far as a short walk goes.
  static std::unique_ptr<Route> Aim(const Route& way, const AreaCosts& costs, Vec3 to);

  // Whether it was planned on this mesh, and every polygon ahead is still there.
  bool HoldsOn(const Mesh& current);

  Vec3 Position() const { return corners.front(); }
  // From the present position to the end, both included.
  const std::vector<Vec3>& Corners() const { return corners; }
  float Length() const;  // as seen from above, like every distance here
  // The length with each stretch at the cost of its ground, at the costs that it was planned or aimed with.
  float Price();

  // Walks on by `distance`, or to the end.
  void Advance(float distance);
  // Leaves the line for a point close by, as far as the ground allows.
  void Shift(Vec3 position);

 private:
  Route(std::shared_ptr<Mesh> mesh, const AreaCosts& costs);
  void CutDetour();
  bool SkipLoop();
  std::vector<Vec3> FindCorners() const;

  std::shared_ptr<Mesh> mesh;
  int revision;
  dtQueryFilter pricedGround;
  dtQueryFilter cheapGround;  // short cuts must not lead through what the plan paid to avoid
  dtPathCorridor corridor;
  std::vector<Vec3> corners;
};

}  // namespace qb::nav

/*
 * Builds a navigation mesh from the scenery below its node, at the latest in OnStart, and is
 * registered with the shared nav::Ground only while enabled.
 */
#include "engine/nav/nav_surface.h"

#include "engine/nav/detail/ground.h"
#include "engine/nav/detail/scenery.h"

namespace qb {

void NavSurface::Rebuild() {
  // Set even when there is no scenery, so that OnStart does not search again.
  isBuilt = true;
  const std::vector<Vec3> corners = nav::SceneryTriangles(GetNode(), settings);
  mesh = corners.empty() ? nullptr : std::make_shared<nav::Mesh>(settings, corners, World::Get<nav::Ground>().Stamps());
}

void NavSurface::OnEnable() { World::Get<nav::Ground>().Add(*this); }

void NavSurface::OnStart() {
  if (!isBuilt) Rebuild();
}

void NavSurface::OnDisable() { World::Get<nav::Ground>().Remove(*this); }

}  // namespace qb

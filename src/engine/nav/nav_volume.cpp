/*
 * Turns boxes on nodes into stamps for the navigation meshes, and passes area costs and area
 * holders on to the shared nav::Ground.
 */
#include "engine/nav/nav_volume.h"

#include "engine/nav/detail/ground.h"

namespace qb {

void NavVolume::OnEnable() { World::Get<nav::Ground>().Add(*this); }
void NavVolume::OnDisable() { World::Get<nav::Ground>().Remove(*this); }

void NavVolume::OnMoved() {
  if (IsLive()) World::Get<nav::Ground>().NoteVolumeMove();
}

nav::Stamp NavVolume::AsStamp() const {
  const Node& owner = GetNode();
  // Only the heading counts: the right axis is laid flat, and if it points straight up or down
  // nothing is left of it, so RIGHT takes its place below.
  const Vec3 right = Normalized(Flat(owner.Right()));
  return {owner.PointToWorld(center), glm::abs(size * owner.WorldScale()) / 2.0f, IsZero(right) ? RIGHT : right, area};
}

NavObstacle::NavObstacle(Vec3 size, Vec3 center) : NavVolume(size, center, nav::BLOCKED_AREA) {}

NavModifierVolume::NavModifierVolume(int area, Vec3 size, Vec3 center)
    : NavVolume(size, center, Clamp(area, 0, NAV_AREA_COUNT - 1)) {}

void Navigation::SetAreaCost(int area, float cost) {
  // A cost of 0.25 is stored as 1.
  World::Get<nav::Ground>().Costs().at(area) = std::max(cost, 1.0f);
}

void Navigation::NoteAreaHolder(int area, Node& body, bool isThere) {
  World::Get<nav::Ground>().NoteHolder(area, body, isThere);
}

}  // namespace qb

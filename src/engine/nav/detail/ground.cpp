#include "engine/nav/detail/ground.h"

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/nav/nav_volume.h"

namespace qb::nav {
namespace {

constexpr float VOLUME_FOLLOW_SECONDS = 0.25f;  // a rising wall should not have its tiles rebuilt every frame

}  // namespace

void Ground::Add(NavSurface& surface) {
  surfaces.insert(surfaces.begin(), &surface);
  hasStaleStamps = true;
}

void Ground::Add(NavVolume& volume) {
  volumes.push_back(&volume);
  hasStaleStamps = true;
}

void Ground::Remove(NavVolume& volume) {
  std::erase(volumes, &volume);
  hasStaleStamps = true;
}

std::vector<Stamp> Ground::Stamps() const {
  std::vector<Stamp> stamps;
  for (const NavVolume* volume : volumes) stamps.push_back(volume->AsStamp());
  std::erase_if(stamps, [](const Stamp& stamp) { return !IsFinite(stamp.center + stamp.right); });
  return stamps;
}

std::shared_ptr<Mesh> Ground::MeshFor(int agentType) {
  if (std::exchange(hasStaleStamps, false)) {
    for (NavSurface* surface : surfaces) {
      if (surface->mesh) surface->mesh->SetStamps(Stamps());
    }
  }
  for (NavSurface* surface : surfaces) {
    if (surface->Settings().agentType != agentType) continue;
    if (!surface->isBuilt) surface->Rebuild();
    return surface->mesh;
  }
  return nullptr;
}

void Ground::MoveAgents(float seconds) {
  sinceVolumesFollowed += seconds;
  if (hasMovedVolume && sinceVolumesFollowed >= VOLUME_FOLLOW_SECONDS) {
    hasMovedVolume = false;
    hasStaleStamps = true;
    sinceVolumesFollowed = 0;
  }
  if (seconds <= 0) return;
  for (NavAgent* agent : agents) agent->Walk(seconds);
}

}  // namespace qb::nav

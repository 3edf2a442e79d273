#include "engine/nav/detail/ground.h"

#include <algorithm>

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/nav/nav_volume.h"

namespace qb::nav {
namespace {

constexpr float VOLUME_FOLLOW_SECONDS = 0.25f;  // a rising wall should not have its tiles rebuilt every frame
// What an agent's presence brings on may outlast it by a second; a little more allows for the frames in between.
constexpr float STANDING_LINGER_SECONDS = 1.5f;
// A body meets a box a little before its centre is within its radius of it.
constexpr float STANDING_MARGIN = 0.5f;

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

std::vector<Stamp> Ground::AreaStamps() const {
  std::vector<Stamp> stamps = Stamps();
  std::erase_if(stamps, [](const Stamp& stamp) { return stamp.area <= 0; });
  return stamps;
}

// Once it has left, another of its kind that stands there now may be what makes the area dear, and is kept clear of.
AreaCosts Ground::CostsFor(const NavAgent& agent) const {
  AreaCosts own = costs;
  for (const Stamp& stamp : AreaStamps()) {
    const auto isHeldByAnother = [&] {
      return std::ranges::any_of(agents, [&](const NavAgent* other) {
        return other != &agent && other->agentType == agent.agentType && StandsIn(*other, stamp);
      });
    };
    const bool hasJustLeft = agent.sinceStoodIn.at(stamp.area) <= STANDING_LINGER_SECONDS && !isHeldByAnother();
    if (StandsIn(agent, stamp) || hasJustLeft) own.at(stamp.area) = std::min(own.at(stamp.area), costs[0]);
  }
  return own;
}

// Whether the agent's body, as wide as its radius and as tall as its height, meets the box.
bool Ground::StandsIn(const NavAgent& agent, const Stamp& stamp) {
  const Vec3 feet = agent.GetNode().Position();
  const Vec3 offset = Flat(feet - stamp.center);
  const float reach = agent.radius + STANDING_MARGIN;
  const Vec3 across = Cross(UP, stamp.right);
  return std::abs(Dot(offset, stamp.right)) <= stamp.halfSize.x + reach &&
         std::abs(Dot(offset, across)) <= stamp.halfSize.z + reach && feet.y <= stamp.center.y + stamp.halfSize.y &&
         feet.y + agent.height >= stamp.center.y - stamp.halfSize.y;
}

void Ground::MoveAgents(float seconds) {
  sinceVolumesFollowed += seconds;
  if (hasMovedVolume && sinceVolumesFollowed >= VOLUME_FOLLOW_SECONDS) {
    hasMovedVolume = false;
    hasStaleStamps = true;
    sinceVolumesFollowed = 0;
  }
  if (seconds <= 0) return;
  const std::vector<Stamp> areas = AreaStamps();
  for (NavAgent* agent : agents) {
    for (float& since : agent->sinceStoodIn) since += seconds;
    for (const Stamp& stamp : areas) {
      if (StandsIn(*agent, stamp)) agent->sinceStoodIn.at(stamp.area) = 0;
    }
    agent->Walk(seconds);
  }
}

}  // namespace qb::nav

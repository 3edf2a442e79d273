#include "engine/nav/detail/ground.h"

#include <algorithm>

#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/nav/nav_volume.h"

namespace qb::nav {
namespace {

constexpr float VOLUME_FOLLOW_SECONDS = 0.25f;  // a rising wall should not have its tiles rebuilt every frame
// What a holder's standing brings on may outlast it by a second; a little more allows for the frames in between.
constexpr float HOLD_LINGER_SECONDS = 1.5f;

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

void Ground::NoteHolder(int area, Node& body, bool isThere) {
  std::vector<Holder>& list = holders.at(area);
  std::erase_if(list, [](const Holder& holder) { return !holder.body; });
  const auto found = std::ranges::find_if(list, [&](const Holder& holder) { return holder.body.Get() == &body; });
  if (!isThere) {
    if (found != list.end()) *found = {.body = found->body, .isThere = false};
    return;
  }
  if (found != list.end() && found->isThere) return;
  if (found != list.end()) list.erase(found);  // back after leaving: behind whoever came meanwhile
  list.push_back({.body = Ref(body)});
}

// The first who still stands there brought the price on, and its own standing is all that keeps it dear; those who came
// after pay it, so that they keep out of a place that another holds. Once nobody stands there, the price lingers for a
// moment, and so does the exemption of those who made it.
AreaCosts Ground::CostsFor(const NavAgent& agent) const {
  AreaCosts own = costs;
  const auto isAgents = [&](const Holder& holder) {
    for (const Node* part = holder.body.Get(); part; part = part->Parent().Get()) {
      if (part == &agent.GetNode()) return true;
    }
    return false;
  };
  for (size_t area = 0; area < holders.size(); ++area) {
    const std::vector<Holder>& list = holders[area];
    const auto first = std::ranges::find_if(list, [](const Holder& holder) { return holder.body && holder.isThere; });
    const bool isExempt = first != list.end() ? isAgents(*first) : std::ranges::any_of(list, [&](const Holder& holder) {
      return holder.body && isAgents(holder);
    });
    if (isExempt) own[area] = std::min(own[area], costs[0]);
  }
  return own;
}

void Ground::ForgetHolders(float seconds) {
  for (std::vector<Holder>& list : holders) {
    for (Holder& holder : list) holder.sinceLeft += holder.isThere ? 0 : seconds;
    std::erase_if(list, [](const Holder& holder) { return !holder.body || holder.sinceLeft > HOLD_LINGER_SECONDS; });
  }
}

void Ground::MoveAgents(float seconds) {
  sinceVolumesFollowed += seconds;
  if (hasMovedVolume && sinceVolumesFollowed >= VOLUME_FOLLOW_SECONDS) {
    hasMovedVolume = false;
    hasStaleStamps = true;
    sinceVolumesFollowed = 0;
  }
  if (seconds <= 0) return;
  ForgetHolders(seconds);
  for (NavAgent* agent : agents) agent->Walk(seconds);
}

}  // namespace qb::nav

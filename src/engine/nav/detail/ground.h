#pragma once

#include <memory>
#include <vector>

#include "engine/nav/detail/route.h"
#include "engine/world/world.h"

namespace qb {

class NavAgent;
class NavSurface;
class NavVolume;

namespace nav {

// Everything that navigation knows: the live surfaces, the volumes that change them, and the agents on them.
class Ground final : public System {
 public:
  Ground() { costs.fill(1); }

  void Add(NavSurface& surface);
  void Remove(NavSurface& surface) { std::erase(surfaces, &surface); }
  void Add(NavVolume& volume);
  void Remove(NavVolume& volume);
  void NoteVolumeMove() { hasMovedVolume = true; }
  void Add(NavAgent& agent) { agents.push_back(&agent); }
  void Remove(NavAgent& agent) { std::erase(agents, &agent); }

  // The up-to-date mesh of the newest surface of that type, if there is one.
  std::shared_ptr<Mesh> MeshFor(int agentType);
  std::vector<Stamp> Stamps() const;
  AreaCosts& Costs() { return costs; }
  // The costs as that agent plans with them: an area costs it no more than open ground while it stands in a volume of
  // that area, nor for a while after it leaves while no other agent of its type stands there, since its own presence
  // may be what made the area dear.
  AreaCosts CostsFor(const NavAgent& agent) const;
  const std::vector<NavAgent*>& Agents() const { return agents; }

  void MoveAgents(float seconds) override;

 private:
  std::vector<Stamp> AreaStamps() const;  // of the volumes that give the ground an area type
  static bool StandsIn(const NavAgent& agent, const Stamp& stamp);

  std::vector<NavSurface*> surfaces;
  std::vector<NavVolume*> volumes;
  std::vector<NavAgent*> agents;
  AreaCosts costs;
  bool hasStaleStamps = false;
  bool hasMovedVolume = false;
  float sinceVolumesFollowed = 0;
};

}  // namespace nav
}  // namespace qb

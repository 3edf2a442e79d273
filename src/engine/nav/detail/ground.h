#pragma once

#include <array>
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
  // Who stands in an area and so keeps it dear, in the order they came; those who left stay a moment.
  void NoteHolder(int area, Node& body, bool isThere);
  // The costs as that agent plans with them: an area costs it no more than open ground while its own standing is what
  // keeps it dear.
  AreaCosts CostsFor(const NavAgent& agent) const;
  const std::vector<NavAgent*>& Agents() const { return agents; }

  void MoveAgents(float seconds) override;

 private:
  struct Holder {
    Ref<Node> body;
    bool isThere = true;
    float sinceLeft = 0;  // seconds
  };

  void ForgetHolders(float seconds);

  std::vector<NavSurface*> surfaces;
  std::vector<NavVolume*> volumes;
  std::vector<NavAgent*> agents;
  AreaCosts costs;
  std::array<std::vector<Holder>, NAV_AREA_COUNT> holders;  // by area
  bool hasStaleStamps = false;
  bool hasMovedVolume = false;
  float sinceVolumesFollowed = 0;
};

}  // namespace nav
}  // namespace qb

#pragma once

#include <memory>

#include "engine/nav/nav_settings.h"

namespace qb {

namespace nav {
class Ground;
class Mesh;
}  // namespace nav

// A navigation mesh for one size of agent, made from the scenery on its node and below: the solid colliders on the
// chosen layers that belong to no rigid body. A stage carries one for each agent type. The mesh is built before the
// surface's first frame, or earlier if an agent asks, and is kept while the node is hidden.
class NavSurface : public Component {
 public:
  explicit NavSurface(NavSettings settings) : settings(settings) {}

  const NavSettings& Settings() const { return settings; }

  // Builds the mesh afresh from the scenery as it is now. Obstacles and modifier volumes need no such call.
  void Rebuild();

 private:
  friend class nav::Ground;

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  NavSettings settings;
  bool isBuilt = false;
  std::shared_ptr<nav::Mesh> mesh;  // none without scenery
};

}  // namespace qb

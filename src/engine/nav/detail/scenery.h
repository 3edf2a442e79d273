#pragma once

#include <vector>

#include "engine/nav/nav_settings.h"

namespace qb::nav {

// Three world points for each triangle of the scenery on `root` and below it.
std::vector<Vec3> SceneryTriangles(const Node& root, const NavSettings& settings);

}  // namespace qb::nav

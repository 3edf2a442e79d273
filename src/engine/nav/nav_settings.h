#pragma once

#include "engine/world/node.h"

namespace qb {

// Area types run from 0, ordinary ground, to NAV_AREA_COUNT - 1.
constexpr int NAV_AREA_COUNT = 16;

// Whom a navigation mesh is built for, and from what.
struct NavSettings {
  int agentType = 0;       // any number; an agent walks the mesh that carries its own
  float radius = 0.5f;     // kept clear of walls, ledges and obstacles
  float height = 2.0f;     // headroom
  float climb = 1.0f;      // the highest step
  float maxSlope = 45.0f;  // degrees
  LayerMask layers = ALL_LAYERS;
};

}  // namespace qb

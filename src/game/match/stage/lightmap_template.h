#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace qb {

// Carries a stage's share of the baked light with its template. The only light that is baked is the sun's shadow map,
// in which a renderer takes part or not.
class LightmapTemplate : public Component {
 public:
  static constexpr int NO_MAP = -1;
  static constexpr int SUN_MAP = 0;

  struct LightmapParameter {
    Ref<MeshRenderer> renderer;
    int lightmapIndex = NO_MAP;
  };

  // Records the renderers below it, as they are now.
  void Setup() {
    lightmapParameters.clear();
    for (const auto& renderer : GetNode().GetAllInChildren<MeshRenderer>()) {
      lightmapParameters.push_back({renderer, renderer->castsShadow ? SUN_MAP : NO_MAP});
    }
  }

  std::vector<LightmapParameter> lightmapParameters;

 protected:
  void OnStart() override {
    for (const auto& [renderer, lightmapIndex] : lightmapParameters) {
      if (renderer) renderer->castsShadow = lightmapIndex == SUN_MAP;
    }
  }
};

}  // namespace qb

#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace qb {

// Turns trees and houses to glass while they stand between the camera and the local unit. The camera passes through
// them, and would otherwise show nothing but their insides.
class SceneryFader : public Component {
 public:
  void Watch(MeshRenderer& renderer);  // which never moves

 protected:
  void OnLateFrame() override;

 private:
  struct Prop {
    Ref<MeshRenderer> renderer;
    std::shared_ptr<Material> solid;
    Extent reach;
    float opacity = 1;
  };

  static void Fade(Prop& prop, float goal);

  std::vector<Prop> props;
};

}  // namespace qb

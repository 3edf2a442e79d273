#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace qb {

// Turns trees and houses to glass while they stand between the camera and the unit that it follows. The camera passes
// through them, and so does a survivor who flies out of the stage.
class SceneryFader : public Component {
 public:
  // A mesh that never moves, and the room taken by each of the props that it draws. They all fade together.
  struct Obstacle {
    Ref<MeshRenderer> renderer;
    std::vector<Extent> props;
  };

  void Watch(Obstacle obstacle);

 protected:
  void OnLateFrame() override;

 private:
  struct Watched : Obstacle {
    std::shared_ptr<Material> solid;
    float opacity = 1;
  };

  static void Fade(Watched& obstacle, float goal);

  std::vector<Watched> obstacles;
};

}  // namespace qb

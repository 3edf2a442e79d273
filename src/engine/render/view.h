#pragma once

#include "engine/base/math.h"

namespace qb {

class Camera;

// From where something is being looked at, in world space: a camera, or the viewer of the flat interface.
struct View {
  Mat4 worldToClip{1};
  Vec3 position{0};
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Vec3 forward{0, 0, 1};
  const Camera* camera = nullptr;  // None in the flat interface.
  bool isPerspective = false;
};

}  // namespace qb

#pragma once

#include "engine/render/camera.h"

namespace qb {

// Turns a node's front to a camera that is in use, square to the picture, so that it is upright anywhere on the screen.
inline void FaceCamera(Node& node, const Ref<Camera>& camera) {
  if (camera && camera->IsEnabled()) node.SetRotation(camera->GetNode().Rotation() * Euler(0, 180, 0));
}

}  // namespace qb

/*
 * Turns its node to face a camera late in each frame, once a camera is known.
 */
#include "game/unit/view/bill_board.h"

#include "engine/render/camera.h"
#include "engine/world/node.h"

namespace qb {

void BillBoard::OnLateFrame() {
  if (!m_TargetCamera) {
    m_TargetCamera = Camera::Main();
    return;
  }
  Node& node = GetNode();
  // The target is raised to the node's own height, so the node does not tilt.
  node.LookAt(Flat(m_TargetCamera->GetNode().Position()) + UP * node.Position().y);
  node.SetLocalRotation(node.LocalRotation() * Euler(90, 90, 90));
}

}  // namespace qb

#pragma once

#include "engine/world/component.h"

namespace qb {

class Camera;

// Stands a plane that was modelled lying down upright, and keeps it turned to a camera about the vertical.
class BillBoard final : public Component {
 public:
  Ref<Camera> m_TargetCamera;  // The main camera, unless set.

 private:
  void OnLateFrame() override;
};

}  // namespace qb

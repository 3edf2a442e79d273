#include "game/core/layers.h"

#include "engine/physics/physics.h"

namespace qb {

int layer::FromName(std::string_view name) {
  if (name == "HideUnitMoxtar") return HIDE_UNIT_MOXTAR;
  if (name == "HideUnitHuman") return HIDE_UNIT_HUMAN;
  return -1;
}

// The local unit's mover meets no other unit. If it did, a lunging hunter would strike it as a solid, and the survivor
// would fly without being caught. Nor does a side meet itself, which lets the limbs of a ragdoll overlap.
void InstallLayerMatrix() {
  using namespace layer;
  constexpr LayerMask HUNTERS = MaskOf({MY_MOXTAR, ENEMY_MOXTAR});
  constexpr LayerMask SURVIVORS = MaskOf({MY_HUMAN, ENEMY_HUMAN});
  constexpr LayerMask BODIES = HUNTERS | SURVIVORS;
  constexpr LayerMask MOVER = MaskOf({MY_UNIT});
  constexpr LayerMask DEBRIS = MaskOf({BROKEN_OBJECT, NON_COLLISION});
  constexpr LayerMask SOLIDS = MaskOf({DEFAULT, STAGE});

  LayerMatrix matrix;
  matrix.Allow(SOLIDS, SOLIDS | BODIES | MOVER | DEBRIS | MaskOf({ATTACK, SENSOR}));
  matrix.Allow(SURVIVORS, HUNTERS | MaskOf({ATTACK}));
  matrix.Allow(MaskOf({PICK_UP}), BODIES);
  matrix.Allow(MaskOf({ZONE}), BODIES | MOVER);
  matrix.Allow(MaskOf({BROKEN_OBJECT}), HUNTERS | MOVER | MaskOf({BROKEN_OBJECT}));
  matrix.Allow(MaskOf({BOUNDARY}), HUNTERS | MOVER);
  Physics::SetLayerMatrix(matrix);
}

}  // namespace qb

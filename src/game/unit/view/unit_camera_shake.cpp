/*
 * Tells a model whose seat it shows and whether that is the local unit, and enables its shadow.
 */
#include "engine/render/ground_shadow.h"
#include "game/unit/view/unit_common_controller.h"

namespace qb {

void UnitCommonController::SetPlayerData(const PlayerData& seat, bool isLocalUnit) {
  playerData = seat;
  isPlayer = isLocalUnit;
  ShadowProjector->SetEnabled(true);
}

void UnitCommonController::DoShakeCamera(ShakeAnimationType) {}

}  // namespace qb

// What a model does only as part of a match.
#include "engine/render/ground_shadow.h"
#include "game/match/in_game_manager.h"
#include "game/unit/player_cube_controller.h"
#include "game/unit/player_follow_camera.h"
#include "game/unit/view/animation_shake.h"
#include "game/unit/view/moxtar_animation_controller.h"
#include "game/unit/view/unit_common_controller.h"

namespace qb {
namespace {

// The shake runs through the controller of the seat it is given, so callers must pass the seat of
// the player who is to feel it, not that of the unit that caused it.
void Shake(const PlayerData& localSeat, const AnimationShake& shake) {
  localSeat.playerCubeController->ShakeCamera(shake.duration, shake.magnitude, shake.speed);
}

}  // namespace

void UnitCommonController::SetPlayerData(const PlayerData& seat, bool isLocalUnit) {
  // Tested before the seat is stored: only the first call adds the cue listener. A later call just
  // replaces the seat, where a second listener would double each shake.
  if (!playerData) ListenForShakes();
  playerData = seat;
  isPlayer = isLocalUnit;
  ShadowProjector->cameras = {InGameManager::Instance()->playerFollowCamera->camera};
  ShadowProjector->SetEnabled(true);
}

void UnitCommonController::DoShakeCamera(ShakeAnimationType shakeAnimationType) {
  if (!playerData) return;
  const auto shake = AnimationShake::Of(shakeAnimationType);
  if (isPlayer) return Shake(*playerData, shake);

  const Seat& local = InGameManager::Instance()->myUnit;
  // Another unit's shake goes through the distance between the two units. When FeltAt gives
  // nothing, no camera moves.
  if (const auto felt = shake.FeltAt(Distance(playerData->playerUnit->Position(), local.Position())))
    Shake(*local, *felt);
}

void UnitCommonController::ListenForShakes() {
  moxtarAnimationController->mainUnitAnimator->OnCue(*this, "DoShakeCamera", [this](int type) {
    // Looked up at each cue, so a receiver added to the node after the listener still gets its
    // turn.
    if (const auto receiver = GetNode().Get<HumanAnimationEventReceiver>()) {
      receiver->DoShakeCamera(ShakeAnimationType{type});
    } else {
      DoShakeCamera(ShakeAnimationType{type});
    }
  });
}

}  // namespace qb

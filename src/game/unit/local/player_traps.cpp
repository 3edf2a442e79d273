// The traps that the local unit runs into.

#include "engine/physics/physics.h"
#include "game/match/stage/trap_controller.h"
#include "game/unit/local/player_parts.h"

namespace qb {
namespace {

constexpr float ABDUCTION_DELAY = 1;  // from the warp trap's stun
constexpr float GROUND_PROBE_HEIGHT = 4;

}  // namespace

void PlayerCubeController::TouchTrap(TrapController& trap) {
  if ((isSuperMode || isInvincible) && !isInvalidTrap) return;
  if (trap.isMoxtarTrap == isMoxtar || trap.isNotHit) return;

  if (HasShield()) {
    trap.HitPlayer(playerData, /*isHomingEffect=*/false);
    DecrementShield();
  } else if (!IsAnyOf(trap.trapType, TrapType::smell, TrapType::point)) {
    using namespace Define;
    trap.HitPlayer(playerData, /*isHomingEffect=*/trap.trapType == TrapType::randomWarp);
    if (trap.trapType == TrapType::fire) {
      ShakeCamera(SHAKE_DURATION_EXPROSION_TRAP, SHAKE_MAGNITUDE_EXPROSION_TRAP, SHAKE_SPEED_EXPROSION_TRAP);
    }
    if (!isInvalidTrap) SufferTrap(trap.trapType);
  }
  roomSocketController->SendRemoveTrap(trap, SenderId());

  if (isInvalidTrap && breakTrapEffectType == Define::BreakTrapEffectType::trapDash)
    ActiveSecretItemBuff(ItemBuffType::superMode);
}

void PlayerCubeController::SufferTrap(TrapType trapType) {
  switch (trapType) {
    case TrapType::slow: ActiveSecretItemBuff(ItemBuffType::slow); break;
    case TrapType::longSlow: ActiveSecretItemBuff(ItemBuffType::longSlow); break;
    case TrapType::stun: ActiveSecretItemBuff(ItemBuffType::stun); break;
    case TrapType::banana: ActiveSecretItemBuff(ItemBuffType::stunShort); break;
    case TrapType::randomWarp:
      ActiveSecretItemBuff(ItemBuffType::stun);
      After(ABDUCTION_DELAY, [this] { ActiveSkillEffect(GrowthType::randomWarpUfo); });
      break;
    case TrapType::forwardWall: PlaceAhead(GrowthType::spawnWallOnTrap, Define::SPAWN_WALL_SKILL_DISTANCE); break;
    case TrapType::forwardWall_SG: PlaceAhead(GrowthType::spawnWallSGOnTrap, Define::SPAWN_WALL_SKILL_DISTANCE); break;
    case TrapType::fire:
      ActiveSecretItemBuff(ItemBuffType::stunMili);
      if (!isMoxtar) BurnGauge();
      break;
    case TrapType::blind: Hud().CreateBlindUIEffect(); break;
    case TrapType::smell:
    case TrapType::point: break;
  }
}

// On the ground there, if there is any near the unit's own height.
void PlayerCubeController::PlaceAhead(GrowthType objectKind, float distance) {
  const Vec3 ahead = Position() + GetNode().Forward() * distance;
  const auto ground =
      Physics::Raycast(ahead + UP * GROUND_PROBE_HEIGHT, -UP, Define::SPAWN_OBJECT_RAY_DISTANCE, layer::STAGE_MASK);
  Match().SetEffectObject(objectKind, ground ? ground->point : ahead, GetNode().EulerAngles());
}

void PlayerCubeController::HitBananaTrap() {
  Guard([&] {
    using Define::PersistenceBuffType;
    if (isMoxtar || ++hitBananaTrapCount < Define::BANANA_TRAP_HIT_COUNT_SCALEUP || Holds(PersistenceBuffType::ScaleUp))
      return;
    EndBuffOrDebuff();
    ActivePersistenceBuff(PersistenceBuffType::ScaleUp);
  });
}

}  // namespace qb

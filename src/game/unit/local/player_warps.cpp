// Warps. The unit leaps out of sight, falls at the target and gets up; the model's clips say when each step is over.

#include "engine/render/sprite_renderer.h"
#include "game/match/stage/trap_controller.h"
#include "game/unit/local/player_parts.h"

namespace qb {

using enum GrowthType;

// Returns false for a type that is not a warp, so that the caller can tell that nothing was done.
bool PlayerCubeController::RunWarpSkill(GrowthType growthType) {
  using Define::WIDE_JUMP_POINTER_SCALE;
  using Define::WIDE_JUMP_POINTER_SCALE_2;
  const InGameManager& match = Match();
  switch (growthType) {
    case randomWarp: BeginWarp({.target = match.GetRandomHumanEscapePosition()}); break;
    case randomWarpUfo: BeginWarp({.target = match.GetRandomHumanEscapePosition(), .isStunning = true}); break;
    // The near warps leave the skill button alone. Those that give no buttons lock all four, which
    // is the default in Warp.
    case nearWarp: BeginWarp({match.humanUnit.Position(), 1, ALL_BUT_SKILL}); break;
    case nearWarpWide_gear: BeginWarp({match.humanUnit.Position(), WIDE_JUMP_POINTER_SCALE, ALL_BUT_SKILL}); break;
    case treasureJumpNear: BeginWarp({match.GetNearTreasurePosition(Position())}); break;
    case treasureJumpNearWide_gear:
      BeginWarp({match.GetNearTreasurePosition(Position()), WIDE_JUMP_POINTER_SCALE_2});
      break;
    case treasureJumpFar: BeginWarp({match.GetFarTreasurePosition(Position())}); break;
    // The set and warp skills come in pairs, and each names its partner as the next skill for the
    // button.
    case pointWarpSet: SetWarpPoint(growthType, pointWarp); break;
    case pointWarpSetAndBerserk_gear: SetWarpPoint(growthType, pointWarpAndBerserk_gear); break;
    case pointWarpSetWide_gear: SetWarpPoint(growthType, pointWarpWide_gear); break;
    case pointWarp: WarpToPoint(growthType, pointWarpSet); break;
    case pointWarpAndBerserk_gear: WarpToPoint(growthType, pointWarpSetAndBerserk_gear); break;
    case pointWarpWide_gear: WarpToPoint(growthType, pointWarpSetWide_gear); break;
    default: return false;
  }
  return true;
}

// Starts the leap only. The target and the pointer scale are kept for JumpEnd and JumpFall, and
// the flags set here hold until JumpFallStunEnd clears them.
void PlayerCubeController::BeginWarp(const Warp& warp) {
  EndBuffUnlessKnocked();
  isInvincible = isStop = isJumping = true;
  isMoving = false;
  Animate(warp.isStunning ? charaAniParamIsJumpStun : charaAniParamIsJump, true);
  // The take-off effect belongs to the unit's own leap, so a unit that is carried off does not
  // show it.
  if (!warp.isStunning) After(JUMP_START_EFFECT_DELAY, [this] { particleSetController->PlayJumpStart(); });

  jumpFallPosition = warp.target;
  jumpPointerScale = warp.pointerScale;
  roomSocketController->SendWarpPosition(warp.target, SenderId(), jumpPointerScale, warp.isStunning);
  DisableButtons(warp.lockedButtons);
}

void PlayerCubeController::SetWarpPoint(GrowthType growthType, GrowthType nextSkill) {
  // The trap marks the spot and is kept, because WarpToPoint reads its position later.
  pointJumpTrap = Match().SetTrap(TrapType::point, Position(), isMoxtar);
  roomSocketController->SendSetTrap(TrapType::point, Position(), isMoxtar);
  SwitchWarpPointSkill(growthType, nextSkill, Define::SKILL_COOL_TIME_RATE_POINT_JUMP);
}

void PlayerCubeController::WarpToPoint(GrowthType growthType, GrowthType nextSkill) {
  // SetWarpPoint must have run before, since the trap is dereferenced without a test.
  TrapController& point = *pointJumpTrap;
  const float pointerScale = growthType == pointWarpWide_gear ? Define::WIDE_JUMP_POINTER_SCALE_2 : 1;
  // The position is read before the trap is removed below. Keep that order.
  BeginWarp({point.GetNode().Position(), pointerScale, ALL_BUT_SKILL});
  // What is stored is the partner skill, pointWarpSetAndBerserk_gear, and that is the value
  // JumpFallStunEnd looks for.
  if (growthType == pointWarpAndBerserk_gear) jumpAfterEffectGrowthType = nextSkill;

  point.ForceRemoveTrap();
  roomSocketController->SendRemoveTrap(point, "");
  SwitchWarpPointSkill(growthType, nextSkill, Define::SKILL_COOL_TIME_RATE_POINT_JUMP_SET);
}

// The skill button sets the point and warps to it by turns.
void PlayerCubeController::SwitchWarpPointSkill(GrowthType used, GrowthType nextSkill, float coolTimeRate) {
  Hud().skillCoolTimeDecrementRateSkill = coolTimeRate;
  // The limit comes from the skill just used, not from the next one, and loses its fraction: 2.7
  // would give 2.
  activateSkillCountLimit = TruncateToInt(SkillValue(used));
  currentActivateSkill = nextSkill;
  // The next skill is already stored by now, so a skill that can't be used leaves only the icon
  // and the button unchanged.
  if (!IsUseableSkill()) return;

  // The button opens in the callback, once the new icon is set, so it is not offered with the old
  // one.
  StartRoutine(Hud().SetIconSkillButtonAsync(nextSkill, [this] {
    Hud().OpenSkillButton();
    EnableButtons(SKILL);
  }));
}

void PlayerCubeController::JumpEnd() {
  // The unit is moved while out of sight, before the fall animation starts at the same place.
  GetNode().SetPosition(jumpFallPosition);
  JumpFall(jumpFallPosition);
  isCallbackJump = false;
}

// The marker warns the others. The jumper needs only its hit area.
void PlayerCubeController::JumpFall(Vec3 fallPosition) {
  // Both flags are cleared because either kind of leap ends in this fall.
  Animate(charaAniParamIsJump, false);
  Animate(charaAniParamIsJumpStun, false);
  PlaceJumpPointer(fallPosition, jumpPointerScale).jumpPointerSprite->SetEnabled(false);
}

void PlayerCubeController::JumpFallEnd() { LandOnJumpPointer(); }

void PlayerCubeController::JumpFallStunEnd() {
  // A shield keeps the unit invincible after the landing. Without one, the protection of the warp
  // ends here.
  if (!HasShield()) isInvincible = false;
  isStop = isJumping = false;
  EnableButtons(ALL_BUTTONS);

  if (IsSlowedByLanding()) ActiveSecretItemBuff(ItemBuffType::longSlow);
  // The exchange puts the stored type back to normal, so berserk follows only the warp that asked
  // for it and not the next one.
  if (std::exchange(jumpAfterEffectGrowthType, normal) == pointWarpSetAndBerserk_gear)
    ActiveSecretItemBuff(ItemBuffType::berserk);
}

}  // namespace qb

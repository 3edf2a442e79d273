// The hunter's skills that hang on the five treasures.

#include "game/unit/local/player_parts.h"

namespace qb {

using namespace treasure;

// `treasurePower` has each power until its treasure is freed, and `treasurePowerRev` from then on.
void PlayerCubeController::TreasureReleaseEffect(int treasureId, bool isStart) {
  using enum Define::TreasureReleaseEffectType;
  // Only a hunter that has one of these skills goes on.
  if (!isMoxtar || treasureReleaseEffectType == none) return;
  if (!isStart) PlayTreasureReleaseEffect(treasureId);

  // Every treasure is gone through again, not just the one freed, so the powers follow from the
  // current state. `treasureId` serves only the effect above. If only treasure 2 is free,
  // treasurePower switches its power off and the others on, while treasurePowerRev switches on
  // that of 2 and leaves the rest alone.
  for (int id = 0; id < Define::TREASURE_COUNT; ++id) {
    if (treasureReleaseEffectType == treasurePower) {
      ApplyTreasurePower(id, !IsTreasureReleased(id));
    } else if (IsTreasureReleased(id)) {
      ApplyTreasurePower(id, true);
    }
  }
}

void PlayerCubeController::ApplyTreasurePower(int treasureId, bool isHeld) {
  using namespace Define;
  constexpr GrowthGrade BEST = GrowthGrade::hight;
  switch (treasureId) {
    case SIZE: ApplyTreasureSize(isHeld); break;
    case DASH:
      breakObjectEffectType = isHeld ? BreakObjectEffectType::destractDash : BreakObjectEffectType::none;
      bananaGetEffectType = isHeld ? BananaGetEffectType::bananaDash : BananaGetEffectType::none;
      break;
    case SPEED: SetBaseSpeed((isHeld ? SkillValue(GrowthType::speed, BEST) : 1) * MOVE_SPEED_MOXTAR); break;
    case REACH:
      attackMoveDistance =
          isHeld ? TruncateToInt(SkillValue(GrowthType::attackDistance, BEST)) : MOXTAR_ATTACK_DISTANCE_DEFAULT;
      break;
    case SENSE:
      isShowDistance = isHeld;
      // The range is kept squared, and 0 turns the sense off. The wave is then stopped as well.
      sensDistance = isHeld ? SquaredSkillRange(GrowthType::sensDistanceDetail_gear, BEST) : 0;
      if (!isHeld) StopSenseWave();
      break;
  }
}

void PlayerCubeController::ApplyTreasureSize(bool isHeld) {
  const bool isLarge = GetUnitBodyScale().x > 1;
  if (isHeld) {
    RememberGiantSize();
    // The loop above may apply this power again at each release, so a body that is already large
    // is not grown twice.
    if (!isLarge) TakeGrownSize();
    return;
  }
  // A size that comes from the timed scaleUp buff is left for that buff to end.
  if (!isLarge || currentSecretItemBuffType == ItemBuffType::scaleUp) return;

  // A factor of 1 means that no size skill is in force, so the hunter returns to its own size and
  // the room is told. Otherwise both factors go back to 1 before TakeGrownSize runs.
  if (scaleChangeSkillParamTemp == 1) {
    RestoreHunterSize();
    roomSocketController->SendEndItemBuffType(SenderId());
  } else {
    scaleChangeSkillParamTemp = scaleChangeColliderSkillParamTemp = 1;
    TakeGrownSize();
  }
}

// The skill button takes the colour of the treasure that it would jump to.
void PlayerCubeController::TintTreasureJumpButton() {
  if (!isActiveTreasureJumpFar && !isActiveTreasureJumpNear) return;
  currentTimeTreasureJump += deltatimeOnUpdate;
  // The search for a treasure runs once per span and not on every call. If both flags are set, the
  // far treasure wins.
  if (currentTimeTreasureJump <= Define::TREASURE_JUMP_CHECK_SPAN) return;

  currentTimeTreasureJump = 0;
  const int id = isActiveTreasureJumpFar ? Stage().GetFarTreasureId(Position()) : Stage().GetNearTreasureId(Position());
  Hud().SetSkillButtonColor(TreasureColor(id));
}

}  // namespace qb

// When the local unit may attack, use its skill or use an item, and the buttons that show it.

#include "game/unit/local/player_parts.h"

namespace qb {

// The common ground of all the button checks: the match runs, and the unit is not held, in the air
// or banned from acting.
bool PlayerCubeController::MayAct() const { return Match().isStartGame && !IsHeld() && !isJumping && !isBanAction; }

bool PlayerCubeController::IsUseableSkill() const {
  // The count is of uses so far, so a limit of 2 lets counts 0 and 1 through and stops at 2.
  return activateSkillCount < activateSkillCountLimit && currentActivateSkill != GrowthType::normal && !isBanAction;
}

bool PlayerCubeController::CheckEnableAttackButton() const { return MayAct() && Match().IsStartGameTracker(); }

bool PlayerCubeController::CheckEnableSkillButton() const {
  // Asks for all that an attack needs, and also that no action is playing and a use is left.
  return CheckEnableAttackButton() && !isPlayingAction && IsUseableSkill();
}

bool PlayerCubeController::CheckEnableItemButton() const { return MayAct() && !isUsedItem; }

// Goes by whether a second item is held. isUsedItem speaks only for the first.
bool PlayerCubeController::CheckEnableItemButton2() const { return MayAct() && Match().currentHoldItem2; }

// Each button asked for still has to pass its own check, so a caller may name them all and only
// those that are usable light up.
void PlayerCubeController::EnableButtons(unsigned buttons) {
  if ((buttons & ATTACK) && CheckEnableAttackButton()) Hud().ActiveAttackButton();
  if ((buttons & SKILL) && CheckEnableSkillButton()) Hud().ActiveSkillButton();
  if ((buttons & ITEM) && CheckEnableItemButton()) Hud().ActiveItemButton();
  if ((buttons & ITEM_2) && CheckEnableItemButton2()) Hud().ActiveItemButton2();
}

// Turning off asks no questions. Buttons whose bit is missing keep their state.
void PlayerCubeController::DisableButtons(unsigned buttons, bool isOnDisableImage) {
  if (buttons & ATTACK) Hud().InactiveAttackButton(isOnDisableImage);
  if (buttons & SKILL) Hud().InactiveSkillButton(isOnDisableImage);
  if (buttons & ITEM) Hud().InactiveItemButton(isOnDisableImage);
  if (buttons & ITEM_2) Hud().InactiveItemButton2(isOnDisableImage);
}

void PlayerCubeController::ExecActivateSkill() {
  if (activateSkillCount >= activateSkillCountLimit) return;
  GiveUpHiding();
  ActiveSkillEffect(currentActivateSkill);
  ++activateSkillCount;
}

void PlayerCubeController::ExecItem(GrowthType growthType, bool isSkillItem) {
  // isUsedItem allows the normal item once. An item given by a skill passes regardless.
  if (isUsedItem && !isSkillItem) return;
  ActiveSkillEffect(growthType);
  if (isSkillItem) {
    // The slot is emptied only after the effect has run, which closes CheckEnableItemButton2 until
    // a new item is held.
    Match().currentHoldItem2 = nullptr;
  } else {
    isUsedItem = true;
  }
}

}  // namespace qb

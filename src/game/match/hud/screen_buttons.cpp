/*
 * Runs the match's attack, skill and item buttons. A press acts through the local unit and, for
 * attack and skill, sets a timer to 1 that the step methods lower to 0 in portions, with the
 * picture's fill following it. The cool-down flags tie this together: while one is set, the
 * matching Active method does nothing, and once it clears, the unit is asked whether the button
 * may be used. Item buttons have no timer here; a press turns them off until they are made ready
 * again.
 */
#include "engine/anim/clip_player.h"
#include "engine/base/guard.h"
#include "engine/ui/button.h"
#include "game/core/data/unit_records.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/hud/item_icon_controller.h"
#include "game/match/in_game_manager.h"
#include "game/profile/player_data_manager.h"
#include "game/unit/player_cube_controller.h"

namespace qb {
namespace {

// Valid only once the match has its local unit and that unit has its controller.
PlayerCubeController& LocalUnit() { return *InGameManager::Instance()->myUnit->playerCubeController; }

// Adds this step to `elapsed`, and starts it afresh once it has passed `span`.
bool IsDue(float& elapsed, float span) {
  elapsed += Time::Delta();
  if (elapsed <= span) return false;
  // The excess is dropped, not carried over: with a span of 0.1 and steps of 0.06, the second step
  // reaches 0.12 and the count restarts at 0, not 0.02. One long step therefore counts as a single
  // portion.
  elapsed = 0;
  return true;
}

// Lowers a cool-down's timer and its picture; true when it has run out.
bool RunDown(float& timer, float decrement, ui::Image& picture) {
  // Clamping makes the end exactly 0, which the comparison below relies on: 0.02 less 0.05 gives
  // 0, not -0.03.
  timer = std::max(timer - decrement, 0.f);
  picture.SetFillAmount(timer);
  return timer == 0;
}

}  // namespace

// ---- The attack

void InGameUIManager::OnClickAttackButton() {
  Guard([this] {
    attackCoolTimer = 1;
    attackButton->SetInteractable(false);
    isAttackCoolDown = true;
    LocalUnit().Attack();
  });
}

void InGameUIManager::StepAttackCoolDown() {
  // The flag is tested first, so time adds up only during a cool-down. As a cool-down ends on a
  // due step, the next one starts counting from 0.
  if (!isAttackCoolDown || !IsDue(currentTime, Define::ATTACK_COOL_TIME_DECREMENT_SPAN)) return;
  const float decrement = Define::ATTACK_COOL_TIME_DECREMENT_VALUE * attckCoolTimeDecrementRate;
  if (!RunDown(attackCoolTimer, decrement, *attackButtonTimer)) return;
  isAttackCoolDown = false;
  // If the unit refuses, the button stays off until ActiveAttackButton is called.
  if (LocalUnit().CheckEnableAttackButton()) attackButton->SetInteractable(true);
}

void InGameUIManager::ActiveAttackButton() {
  if (isAttackCoolDown) return;
  attackButton->SetInteractable(true);
  attackButtonDisableImage->SetActive(false);
}

void InGameUIManager::InactiveAttackButton(bool isOnDisableImage) {
  attackButton->SetInteractable(false);
  if (isOnDisableImage) attackButtonDisableImage->SetActive(true);
}

void InGameUIManager::PlayAttackButtonAnimation() {
  if (isAttackCoolDown) return StopAttackButtonAnimation();
  attackButtonAnimation->Play();
}

void InGameUIManager::StopAttackButtonAnimation() {
  attackButtonAnimation->Stop();
  // Stopping may leave the button at whatever scale the clip had reached.
  attackButton->GetNode().SetLocalScale(1);
}

// ---- The skill

void InGameUIManager::OnClickSkillButton() {
  Guard([this] {
    skillCoolTimer = 1;
    skillButton->SetInteractable(false);
    if (isSkillCoolDown) return;
    LocalUnit().ExecActivateSkill();
    isSkillCoolDown = true;
  });
}

void InGameUIManager::StepSkillCoolDown() {
  if (!isSkillCoolDown || !IsDue(currentTimeSkill, Define::SKILL_COOL_TIME_DECREMENT_SPAN)) return;
  const float decrement =
      Define::SKILL_COOL_TIME_DECREMENT_VALUE * skillCoolTimeDecrementRate * skillCoolTimeDecrementRateSkill;
  if (!RunDown(skillCoolTimer, decrement, *skillButtonTimer)) return;
  // Cleared before the automatic use below, because OnClickSkillButton would otherwise return
  // before it reaches the skill.
  isSkillCoolDown = false;
  if (!LocalUnit().CheckEnableSkillButton()) return;
  if (LocalUnit().isUseSkillAuto) return OnClickSkillButton();
  skillButton->SetInteractable(true);
}

void InGameUIManager::ActiveSkillButton() {
  if (isSkillCoolDown) return;
  // Automatic use fires at once, and that press starts the next cool-down.
  if (LocalUnit().isUseSkillAuto) return OnClickSkillButton();
  skillButton->SetInteractable(true);
  skillButtonDisableImage->SetActive(false);
}

void InGameUIManager::InactiveSkillButton(bool isOnDisableImage) {
  skillButton->SetInteractable(false);
  if (isOnDisableImage) skillButtonDisableImage->SetActive(true);
}

void InGameUIManager::OpenSkillButton() { skillButton->SetActive(true); }
void InGameUIManager::CloseSkillButton() { skillButton->SetActive(false); }

void InGameUIManager::SetSkillButtonColor(Color color) {
  if (skillButton) skillButton->SetColor(color);
}

// ---- Items

void InGameUIManager::OnClickItemButton() {
  Guard([this] {
    itemButton->UnInteractable();
    LocalUnit().ExecItem(InGameManager::Instance()->currentHoldItemGrowthType, false);
    PlayerDataManager::Instance()->RemovePeekItemId();
  });
}

void InGameUIManager::OnClickItemButton2() {
  itemButton2->UnInteractable();
  // The second slot may be empty; the press then only turns the button off.
  if (const ItemParamater* item = InGameManager::Instance()->currentHoldItem2) {
    LocalUnit().ExecItem(item->growthType, true);
  }
}

void InGameUIManager::ActiveItemButton() {
  itemButton->Interactable();
  itemButtonDisableImage->SetActive(false);
}

void InGameUIManager::InactiveItemButton(bool isOnDisableImage) {
  itemButton->UnInteractable();
  if (isOnDisableImage) itemButtonDisableImage->SetActive(true);
}

void InGameUIManager::ActiveItemButton2() {
  itemButton2->Interactable();
  itemButton2DisableImage->SetActive(false);
}

void InGameUIManager::InactiveItemButton2(bool isOnDisableImage) {
  itemButton2->UnInteractable();
  if (isOnDisableImage) itemButton2DisableImage->SetActive(true);
}

void InGameUIManager::SetHoldItem(const ItemParamater* itemParam) {
  // An empty slot hides the whole button. Unlike SetItemButton2, this does not make the button
  // usable; ActiveItemButton does that.
  itemButton->GetNode().SetActive(itemParam != nullptr);
  if (itemParam) itemButton->SetIcon(*itemParam);
}

void InGameUIManager::SetItemButton2(const ItemParamater* itemParam) {
  itemButton2->GetNode().SetActive(itemParam != nullptr);
  if (!itemParam) return;
  itemButton2->Interactable();
  itemButton2->SetIcon(*itemParam);
}

}  // namespace qb

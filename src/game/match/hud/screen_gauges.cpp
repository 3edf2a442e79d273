/*
 * Draws the banana bar, its colours, the row of level icons and the buff timer. The buff and
 * debuff flags decide who owns the bar's colour: with either set, the pulse repaints it at each
 * step; with neither, it goes back to white after a red flash.
 */
#include <cmath>

#include "engine/anim/particle_emitter.h"
#include "engine/ui/image.h"
#include "game/core/delay_action.h"
#include "game/match/hud/banana_level_up_icon_controller.h"
#include "game/match/hud/in_game_ui_manager.h"

namespace qb {
namespace {

constexpr float RED_FLASH_SECONDS = 0.2f;
constexpr float PULSE_RADIANS_PER_SECOND = 5;
constexpr float PULSE_MIDDLE = 0.7f;
constexpr float PULSE_SWING = 0.5f;

}  // namespace

void InGameUIManager::SetUpBananaIndicator(float bananaGaugeRate) {
  // Scales the present width, so calls build on each other: 200 at a rate of 0.5 becomes 100, then
  // 50.
  bananaIndicator->SetWidth(bananaIndicator->Size().x * bananaGaugeRate);
}

void InGameUIManager::SetValueBananaIndicator(float value) { bananaIndicatorImage->SetFillAmount(value); }

void InGameUIManager::BananaIndicatorColorChangeRedOnce() {
  bananaIndicator->SetColor(colors::RED);
  StartRoutine(DelayAction::Delay(RED_FLASH_SECONDS, [this] { ResetBananaIndicatorColor(); }));
}

void InGameUIManager::ResetBananaIndicatorColor() {
  if (!isBuffBananaIndicator && !isDebuffBananaIndicator) bananaIndicator->SetColor(colors::WHITE);
}

void InGameUIManager::StepBananaIndicatorPulse() {
  if (!isBuffBananaIndicator && !isDebuffBananaIndicator) return;
  currentTimeBananaIndicatorBuff += Time::Delta() * PULSE_RADIANS_PER_SECOND * bananaIndicatorSignalSpeed;
  // The sine moves this between 0.2 and 1.2, so the bar swings between a strong tint and white.
  // With both flags set, the debuff's red wins.
  const float pale = std::sin(currentTimeBananaIndicatorBuff) * PULSE_SWING + PULSE_MIDDLE;
  bananaIndicator->SetColor(isDebuffBananaIndicator ? Color{1, pale, pale} : Color{pale, 1, pale});
}

void InGameUIManager::SetUpLevelBananaIcons(int growthBananaCount) {
  ResetValueMoxtarBananaCounter();
  for (int count = 0; count < growthBananaCount; ++count) {
    Node& icon = Node::Instantiate(bananaLevelIconTemplate, bananaIconGroup.Get());
    bananaLevelIcons.push_back(icon.Get<BananaLevelUpIconController>());
  }
}

void InGameUIManager::ResetValueMoxtarBananaCounter() {
  for (const auto& icon : std::exchange(bananaLevelIcons, {})) icon->GetNode().Destroy();
}

void InGameUIManager::SetValueMoxtarBananaCounter(int bananaCount, bool isLevelUp, bool isLevelCup) {
  constexpr int USUAL_BANANAS_TO_A_LEVEL = 5;
  const auto light = [this](int count) {
    // Lights the first icons up to the count: with 2, the first two get true and the rest false.
    for (const auto& icon : bananaLevelIcons) icon->changeToggle(count-- > 0);
  };
  if (isLevelUp) {
    bananaMaxParticles->Play();
    // With isLevelCup set, a level-up clears the row and nothing here relights it; otherwise the
    // row ends at bananaCount.
    if (bananaCount >= USUAL_BANANAS_TO_A_LEVEL || isLevelCup) light(0);
  }
  if (!isLevelCup) light(bananaCount);
}

void InGameUIManager::SetValueBuffTimer(float timerValue) { buffTimer->SetFillAmount(timerValue); }

}  // namespace qb

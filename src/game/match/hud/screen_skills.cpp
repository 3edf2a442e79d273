/*
 * Puts skill pictures on the level icons and the skill button, shows a distance and manages the
 * blind-effect splashes. Levels count from 1 in the methods while the icon lists count from 0,
 * hence the level - 1. Each level has two pictures: one that is tinted dark until
 * OpenMoxtarSkillIcon whitens it, and one that stays hidden until the same call.
 */
#include <fmt/core.h>

#include "engine/ui/button.h"
#include "game/core/data/game_datas.h"
#include "game/match/hud/in_game_ui_manager.h"
#include "game/match/hud/item_icon_controller.h"
#include "game/unit/effects/blind_effect_controller.h"

namespace qb {
namespace {

constexpr Color UNLEARNT_TINT{0.3f, 0.3f, 0.3f};
constexpr double UNITS_PER_METRE = 3;
constexpr size_t MAX_SPLASHES = 5;

int IconIdOf(GrowthType skill) { return GameDatas::SkillOf(skill).iconId; }

}  // namespace

// The number is used directly as an icon id, so a GrowthType has to go through IconIdOf first.
Routine InGameUIManager::LoadSkillIconImaege(int skillId, std::function<void(std::shared_ptr<Sprite>)> callback) {
  callback(SkillIconSprite(skillId));
  co_return;
}

void InGameUIManager::SetUpMoxtarSkillIcon(GrowthType skill1, GrowthType skill2, GrowthType skill3) {
  int level = 0;
  for (const GrowthType skill : {skill1, skill2, skill3}) {
    // A normal skill in the second or third slot keeps its colour; the first slot is dimmed in
    // either case.
    if (level == 0 || skill != GrowthType::normal) moxtarSkillIconImages[level]->SetColor(UNLEARNT_TINT);
    moxtarSkillIcons[level]->SetActive(false);
    // Raised here because the two calls below count levels from 1.
    ++level;
    ResetMoxtarSkillIconImage(level, skill);
    ResetMoxtarSkillIcon(level, skill);
  }
}

void InGameUIManager::ResetMoxtarSkillIcon(int level, GrowthType skill) {
  ui::Image& burst = *moxtarSkillIcons.at(level - 1);
  burst.SetSprite(SkillIconSprite(IconIdOf(skill)));
  burst.GetNode().Find("Star_01_Start")->Get<ui::Image>()->SetSprite(burst.GetSprite());
}

void InGameUIManager::ResetMoxtarSkillIconImage(int level, GrowthType skill) {
  const Ref<ui::Image> image = moxtarSkillIconImages.at(level - 1);
  StartRoutine(LoadSkillIconImaege(IconIdOf(skill), [image](auto sprite) { image->SetSprite(std::move(sprite)); }));
}

void InGameUIManager::OpenMoxtarSkillIcon(int level) {
  moxtarSkillIcons.at(level - 1)->SetActive(true);
  moxtarSkillIconImages.at(level - 1)->SetColor(colors::WHITE);
}

Routine InGameUIManager::SetIconSkillButtonAsync(GrowthType skillId, Action callback) {
  skillButton->SetSprite(SkillIconSprite(IconIdOf(skillId)));
  Call(callback);
  co_return;
}

void InGameUIManager::ShowDistanceNum(double distance) {
  distanceNumBase->SetActive(true);
  // A distance of 10 is 3.33 metres and reads 3m.
  distanceNum->SetText(fmt::format("{}m", RoundToInt(distance / UNITS_PER_METRE)));
}

void InGameUIManager::HideDistanceNum() { distanceNumBase->SetActive(false); }

void InGameUIManager::CreateBlindUIEffect() {
  // With five splashes listed, a sixth makes the oldest end. The list itself is shortened by
  // RemoveBlindUIEffect, which each splash calls through onFadedOut.
  if (blindEffectList.size() >= MAX_SPLASHES) blindEffectList.front()->EndSplash();
  const auto splash = Node::Instantiate(blindEffectTemplate, uiEffectContainer.Get()).Get<BlindEffectController>();
  splash->onFadedOut.Add(*this, &InGameUIManager::RemoveBlindUIEffect);
  splash->StartSplash();
  blindEffectList.push_back(splash);
}

void InGameUIManager::RemoveBlindUIEffect() {
  // Drops the front entry whichever splash reported, so it counts on them fading in the order they
  // were made.
  if (!blindEffectList.empty()) blindEffectList.erase(blindEffectList.begin());
}

}  // namespace qb

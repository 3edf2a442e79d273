/*
 * Fills the info panel for one unit and shows it on the hunter or the survivor page. The hunter
 * path stores the record before anything else, because the gear button, the skill rows and a later
 * tap on a level-up button all read it from there rather than from an argument. The survivor path
 * writes its texts straight from the record it is given and leaves the stored hunter as it was.
 */
#include "game/home/top/flaver_text_controller.h"

#include "engine/base/lists.h"
#include "engine/ui/button.h"
#include "game/core/data/game_datas.h"
#include "game/core/define.h"
#include "game/home/services.h"
#include "game/home/top/skill_texts.h"
#include "game/home/top/top_panel_manager.h"

namespace qb {
namespace {

using namespace home;

constexpr char HIDDEN_SKILL[] = "？？？？";
constexpr int UNKNOWN_ICON = 0;

// How small a description may be set to fit. Japanese needs its strokes.
constexpr float SMALLEST_TEXT = 13;
constexpr float SMALLEST_JAPANESE_MOXTAR_TEXT = 23;
constexpr float SMALLEST_JAPANESE_SURVIVOR_TEXT = 34;

// Only the lower limit of the shrinking depends on the language: a hunter's skill text stops at 23
// in Japanese and at 13 in any other language.
void Describe(ui::Label& label, std::string text, float smallestJapanese) {
  label.BestFit(IsJapanese() ? smallestJapanese : SMALLEST_TEXT).SetText(std::move(text));
}

}  // namespace

// Level 2 takes `rows[1]`. The array is local, but a row holds references to this controller's own
// fields, so the returned copy stays usable as long as the controller exists.
FlaverTextController::SkillRow FlaverTextController::RowOf(int level) {
  const SkillRow rows[] = {{skillNameText1, skillText1, skillIcon1, rebasePanel_1},
                           {skillNameText2, skillText2, skillIcon2, rebasePanel_2},
                           {skillNameText3, skillText3, skillIcon3, rebasePanel_3}};
  return At(rows, level - 1);
}

void FlaverTextController::ShowPage(bool isMoxtar) {
  moxtarPanel->SetActive(isMoxtar);
  survivorPanel->SetActive(!isMoxtar);
  GetNode().SetActive(true);
}

void FlaverTextController::OpenFlaverTextMoxtar(const MoxtarParamater& moxtarSellData, bool isHold) {
  currentMoxtarSellData = moxtarSellData;
  ShowPage(true);
  // With rarity 4 and not held, both the description and the skills are hidden. The hunter with
  // KING_MOXTAR_ID, when not held, hides its skills but keeps its own description.
  const bool isSecret = moxtarSellData.rarity == MoxtarCellDto::SECRET_RARITY && !isHold;
  flaverText->SetText(Localized(isSecret ? "MOXTAR_FLAVER_HIDDEN" : moxtarSellData.flavorText));
  ShowGear(isHold);

  const bool hidesSkills = isSecret || (moxtarSellData.id == TopPanelManager::KING_MOXTAR_ID && !isHold);
  for (int level = 1; level <= SKILL_COUNT; ++level) ShowSkill(level, hidesSkills);
  // Both menus start closed for each hunter, whatever was open for the one before.
  levelUpMenu2->SetActive(false);
  levelUpMenu3->SetActive(false);
}

void FlaverTextController::ShowGear(bool isHold) {
  // Two lookups can fail: no gear is recorded for this hunter, or the recorded id has no row. Both
  // end as a null `gear`, shown as "NON_EQUIP" with an empty slot text.
  const int* gearId = General().moxtarGearEquipDatas.Find(currentMoxtarSellData.id);
  const GearParamater* gear = gearId ? GameDatas::GearData.FindById(*gearId) : nullptr;
  gearButtonText->SetText(Localized(gear ? gear->name : "NON_EQUIP"));
  gearIconText->SetText(gear ? GearSlotText(*gear) : "");
  gearButton->SetColor(*Color::Parse(gear ? Define::PLAY_BUTTON_COLOR_SET : Define::PLAY_BUTTON_COLOR_DEFAULT));
  // An empty gear list would leave nothing to choose, so holding the hunter is not enough.
  gearButton->SetInteractable(isHold && !GameDatas::GearsOf(currentMoxtarSellData.id).empty());
}

// The record is read with the level itself, while RowOf turns the same level into a place counted
// from 0.
void FlaverTextController::ShowSkill(int level, bool isHidden) {
  const SkillRow row = RowOf(level);
  const GrowthType kind = currentMoxtarSellData.growthType[level];
  const GrowthGrade grade = currentMoxtarSellData.growthGrade[level];
  // A hidden skill is treated like an unknown one here, so its icon falls back to UNKNOWN_ICON and
  // does not give the kind away.
  const SkillParamater* skill = isHidden ? nullptr : GameDatas::FindSkill(kind);
  row.name->SetText(isHidden ? HIDDEN_SKILL : SkillName(kind, grade));
  Describe(*row.description, isHidden ? HIDDEN_SKILL : GetSkillText(kind, grade), SMALLEST_JAPANESE_MOXTAR_TEXT);
  row.icon->SetSprite(SkillIcon(skill ? skill->iconId : UNKNOWN_ICON));
  row.gearMark->SetActive(currentMoxtarSellData.gearEffectSkillSlots.Contains(level));
}

// A survivor keeps no secrets, held or not.
void FlaverTextController::OpenFlaverTextSurvivor(const SurvivorParamater& survivorSellData, bool) {
  ShowPage(false);
  flaverTextSurvivor->SetText(Localized(survivorSellData.flavorText));
  skillNameSurvivor_1->SetText(Localized(survivorSellData.skillName1));
  skillNameSurvivor_2->SetText(Localized(survivorSellData.skillName2));
  Describe(*skillTextSurvivor_1, Localized(survivorSellData.skillDescription1), SMALLEST_JAPANESE_SURVIVOR_TEXT);
  Describe(*skillTextSurvivor_2, Localized(survivorSellData.skillDescription2), SMALLEST_JAPANESE_SURVIVOR_TEXT);
}

void FlaverTextController::OnClickLevelUpButton(int level) {
  topPanelManager->OpenLevelUpPopUp(currentMoxtarSellData, level);
}

}  // namespace qb

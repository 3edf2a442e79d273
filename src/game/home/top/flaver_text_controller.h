#pragma once

#include "engine/ui/ui_fwd.h"
#include "engine/world/node.h"
#include "game/core/data/unit_records.h"

namespace qb {

class TopPanelManager;

// The info panel of the unit in the carousel's centre, with one page for hunters and one for survivors.
class FlaverTextController : public Component {
 public:
  static constexpr int SKILL_COUNT = 3;

  // The widgets of the skill that a hunter gains at one level.
  struct SkillRow {
    Ref<ui::Label>& name;
    Ref<ui::Label>& description;
    Ref<ui::Image>& icon;
    Ref<Node>& gearMark;
  };

  // Both show the panel. The hunter's record is the one with its gear applied.
  void OpenFlaverTextMoxtar(const MoxtarParamater& moxtarSellData, bool isHold);
  void OpenFlaverTextSurvivor(const SurvivorParamater& survivorSellData, bool isHold);
  void OnClickLevelUpButton(int level);

  SkillRow RowOf(int level);  // From 1.

  // --- Wired by the scene.
  Ref<TopPanelManager> topPanelManager;

  Ref<Node> moxtarPanel;
  Ref<ui::Label> flaverText;
  Ref<ui::Label> skillNameText1, skillNameText2, skillNameText3;
  Ref<ui::Label> skillText1, skillText2, skillText3;
  Ref<ui::Image> skillIcon1, skillIcon2, skillIcon3;
  Ref<Node> rebasePanel_1, rebasePanel_2, rebasePanel_3;  // Mark the skills that the gear has replaced.
  Ref<Node> levelUpMenu2, levelUpMenu3;
  Ref<ui::Button> gearButton;
  Ref<ui::Label> gearButtonText, gearIconText;

  Ref<Node> survivorPanel;
  Ref<ui::Label> flaverTextSurvivor;
  Ref<ui::Label> skillNameSurvivor_1, skillNameSurvivor_2;
  Ref<ui::Label> skillTextSurvivor_1, skillTextSurvivor_2;

 private:
  void ShowPage(bool isMoxtar);
  void ShowGear(bool isHold);
  void ShowSkill(int level, bool isHidden);

  MoxtarParamater currentMoxtarSellData;
};

}  // namespace qb

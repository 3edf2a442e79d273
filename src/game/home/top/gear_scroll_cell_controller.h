#pragma once

#include "game/core/widgets/common_scroll_pop_up_controller.h"

namespace qb {

// A row of a hunter's gear list. Its one button unlocks the gear, puts it on or takes it off.
class GearScrollCellController : public GearRow {
 public:
  void Init(const GearParamater& param, bool isEquiped, bool isLock, bool isDoUnLock,
            CommonScrollPopUpController& list) override;
  void OnClickCell();

  // --- Wired by the template.
  Ref<ui::Label> gearNameText;
  Ref<ui::Image> gearNameBaseImage;
  Ref<ui::Label> gearExplainText;
  Ref<ui::Label> slotIdText;
  Ref<Node> lockPanel;
  Ref<ui::Button> gearEquipButton;
  Ref<ui::Label> gearEquipButtonText;
  Ref<ui::Image> frame;
  Ref<Node> outline;

 private:
  void ShowButton(std::string_view key, std::string_view colorCode);

  int id = 0;
  Ref<CommonScrollPopUpController> commonScrollPopUpController;
};

}  // namespace qb

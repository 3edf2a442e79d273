/*
 * Draws one row of a gear list from the flags passed to Init, and answers a tap by handing the
 * gear's id to the list. Init has to come before any tap, since it stores both the id and the
 * list.
 */
#include "game/home/top/gear_scroll_cell_controller.h"

#include "engine/ui/button.h"
#include "game/core/define.h"
#include "game/home/services.h"
#include "game/home/top/skill_texts.h"

namespace qb {
namespace {

constexpr Color PLAIN_FRAME{0.2f, 0.2f, 0.2f};
constexpr Color WORN_FRAME{0.1f, 0.1f, 0.1f};

}  // namespace

void GearScrollCellController::Init(const GearParamater& param, bool isEquiped, bool isLock, bool isDoUnLock,
                                    CommonScrollPopUpController& list) {
  commonScrollPopUpController = list;
  id = param.id;
  slotIdText->SetText(GearSlotText(param));
  gearNameText->SetText(Localized(param.name));
  gearExplainText->SetText(GearExplanation(param));
  lockPanel->SetActive(isLock);

  // The lock outranks the equipped flag: a gear with both set is drawn in the plain colours and
  // offers "UNLOCK_TEXT", not "DETACH".
  const bool isWorn = isEquiped && !isLock;
  const Color accent = isWorn ? *Color::Parse(Define::BUTTON_COLOR_ORANGE) : colors::WHITE;
  gearNameBaseImage->SetColor(accent);
  gearExplainText->SetColor(accent);
  frame->SetColor(isWorn ? WORN_FRAME : PLAIN_FRAME);
  outline->SetActive(isWorn);

  // An unlocked row can be pressed whether worn or not. A locked one needs `isDoUnLock`; without
  // it the button keeps its unlock text but is disabled and has the default colour.
  gearEquipButton->SetInteractable(!isLock || isDoUnLock);
  if (isLock) {
    ShowButton("UNLOCK_TEXT", isDoUnLock ? Define::PLAY_BUTTON_COLOR_SET : Define::PLAY_BUTTON_COLOR_DEFAULT);
  } else if (isWorn) {
    ShowButton("DETACH", Define::BUTTON_COLOR_RED);
  } else {
    ShowButton("ATTACH", Define::PLAY_BUTTON_COLOR_DEFAULT);
  }
}

void GearScrollCellController::ShowButton(std::string_view key, std::string_view colorCode) {
  gearEquipButtonText->SetText(Localized(key));
  gearEquipButton->SetColor(*Color::Parse(colorCode));
}

void GearScrollCellController::OnClickCell() {
  home::Audio().PlaySE("CHANGE_PANEL");
  commonScrollPopUpController->OnClickCell(id);
}

}  // namespace qb

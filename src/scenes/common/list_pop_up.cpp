/*
 * Builds a hidden window with a scrolling list and hands its controller the row template, the list
 * and the list's content, from which the rows are made. A click on a row goes to that row's own
 * cell controller.
 */
#include "scenes/common/list_pop_up.h"

#include "scenes/kit/kit.h"

namespace qb {

void BuildListCell(Node& root) {
  root.SetName("Cell");
  auto& cell = root.Add<CommonScrollCellController>();
  auto& button =
      ui::Box::On<ui::Button>(root).Sized({800, 128}).OnClick(cell, &CommonScrollCellController::OnClickCell);
  button.SetSprite(LoadSprite("Kit/card"));
  cell.titleNameText = Text(button, "Name", "", styles::STRONG).FontSize(50).Fill({40, 8, 40, 20});
}

ListPopUp BuildListPopUp(ui::Box& parent, std::string name, std::string titleKey, Vec2 size, int columns) {
  auto& window = Window(parent, std::move(name), size).At({0, -GAP}).Hidden();
  auto& well = Well(window, "Well").Fill({WINDOW_MARGIN, 2 * WINDOW_MARGIN - 12, WINDOW_MARGIN, WINDOW_MARGIN + 6});
  auto& list = ScrollList(well, "List", columns).Fill({0, 8, 0, 4});

  auto& controller = window.Attach<CommonScrollPopUpController>();
  controller.commonScrollCell = BuildListCell;
  controller.scrollRect = list;
  controller.scrollviewContent = list.content;
  // Braces evaluate from left to right, so the ribbon is built before the close button.
  // Parentheses would not promise that order.
  return {window, TitleRibbon(window, std::move(titleKey)), CloseButton(window), controller};
}

}  // namespace qb

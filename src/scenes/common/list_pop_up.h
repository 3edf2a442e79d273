#pragma once

#include <string>

#include "engine/ui/ui_fwd.h"
#include "game/core/widgets/common_scroll_pop_up_controller.h"

namespace qb {

// The template of a list's text row, "Cell", with its `CommonScrollCellController`.
void BuildListCell(Node& root);

struct ListPopUp {
  ui::Image& window;  // Hidden; the controller is on its node.
  ui::Label& title;
  ui::Button& close;  // For its screen to bind.
  CommonScrollPopUpController& controller;
};

// A window with a list of text rows. Its screen supplies the dimmer, the gear rows and the controller's callbacks.
ListPopUp BuildListPopUp(ui::Box& parent, std::string name, std::string titleKey, Vec2 size = {1500, 1040},
                         int columns = 1);

}  // namespace qb

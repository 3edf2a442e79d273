#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/stack.h"

namespace qb {

class NumberDisplayController;

std::shared_ptr<Sprite> DigitSprite(int digit);

// A row of picture digits, `height` units tall and empty at first. Stores its controller in `display`.
ui::Stack& NumberDisplay(ui::Box& parent, std::string name, Ref<NumberDisplayController>& display, float height);

}  // namespace qb

#pragma once

#include <string>

#include "engine/ui/box.h"

namespace qb {

class RankEmblemController;

// A rank emblem, `size` units square. Gives its box, to be placed, and stores its controller in `emblem`.
ui::Box& RankEmblem(ui::Box& parent, std::string name, Ref<RankEmblemController>& emblem, float size = 200);

}  // namespace qb

#pragma once

#include "engine/ui/ui_fwd.h"
#include "game/core/common_panel/image_scroll_view.h"

namespace qb {

// The hidden, full-screen viewer of help pages.
ImageScrollView& BuildHelpViewer(ui::Box& screen);

}  // namespace qb

// The game's widget kit. Each function adds a themed widget to `parent` and returns it, to be placed and wired:
//
//   auto& window = Window(dimmer, "UnlockPopUp", {1200, 720}, "UNLOCK_TEXT").Hidden();
//   TextButton(window, "Confirm", "UNLOCK_TEXT").At(Anchor::Bottom, {0, 64}).OnClick(top, &Top::OnClickUnlock);
//
// A `key` names a row of the interface text sheet; an empty one leaves the label for code to fill.
// An `icon` names a file in assets/sprites/Icons, or any sprite by its whole path.
#pragma once

#include "engine/ui/ui.h"
#include "scenes/kit/basics.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/frames.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/theme.h"

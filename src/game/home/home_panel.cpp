/*
 * Switches a screen's node and its canvas on and off together.
 */
#include "game/home/home_panel.h"

#include "engine/ui/canvas.h"

namespace qb {

void HomePanel::Open() {
  GetNode().SetActive(true);
  canvas->SetEnabled(true);
}

void HomePanel::Close() {
  GetNode().SetActive(false);
  canvas->SetEnabled(false);
}

}  // namespace qb

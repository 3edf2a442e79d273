#pragma once

#include "engine/ui/ui_fwd.h"

namespace qb {

class Joystick2;
class PlayerFollowCamera;

struct TouchControls {
  ui::Box& stickArea;   // the left half; it holds the stick
  ui::Box& cameraArea;  // the right half
  Joystick2& joystick;
};

// The two unseen areas that steer the unit and turn `camera`. Build them first, so that the buttons lie above them.
TouchControls BuildTouchControls(ui::Box& screen, PlayerFollowCamera& camera);

}  // namespace qb

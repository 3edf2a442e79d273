/*
 * Splits the screen into two touchable halves: the left one gets the stick and its press marker,
 * the right one becomes the camera's trigger, and the caller gets references to both halves and
 * the stick.
 */
#include "scenes/unit/touch_controls.h"

#include "game/unit/joystick2.h"
#include "game/unit/player_follow_camera.h"
#include "game/unit/touch_event_handler.h"
#include "scenes/kit/basics.h"

namespace qb {
namespace {

constexpr float BASE_SIZE = 300;
constexpr float KNOB_SIZE = 150;
constexpr float MARKER_SIZE = 44;

ui::Box& Half(ui::Box& screen, std::string name, float left) {
  ui::Box& half = Group(screen, std::move(name)).Touchable();
  // Anchors are fractions of the screen: a `left` of 0.5 spans 0.5 to 1 across, at full height.
  half.SetAnchors({left, 0}, {left + 0.5f, 1});
  return half;
}

Joystick2& AddStick(ui::Box& area) {
  auto& base = Disc(area, "Joystick", BASE_SIZE, palette::NIGHT.WithAlpha(0.3f));
  Picture(base, "Rim", "Kit/ring").Fill().Tint(palette::CREAM.WithAlpha(0.8f));
  // Named by Joystick2's own constant, so the two can't drift apart.
  Picture(base, Joystick2::STICK_NAME, "Kit/knob").Sized(Vec2(KNOB_SIZE));
  return base.Attach<Joystick2>();
}

}  // namespace

TouchControls BuildTouchControls(ui::Box& screen, PlayerFollowCamera& camera) {
  ui::Box& stickArea = Half(screen, "StickArea", 0);
  stickArea.Attach<TouchEventHandler>().TapStartPositionImage =
      Disc(stickArea, "PressMarker", MARKER_SIZE, palette::CREAM.WithAlpha(0.6f)).Hidden();

  ui::Box& cameraArea = Half(screen, "CameraArea", 0.5f);
  camera.trigger = cameraArea;
  return {stickArea, cameraArea, AddStick(stickArea)};
}

}  // namespace qb

/*
 * Turns the touches of the box on this node into events: each handler updates the pressing or
 * dragging state and raises the matching events. A drag keeps its last world point between moves,
 * so that a move can report a world displacement beside the screen delta.
 */
#include "game/unit/touch_event_handler.h"

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/world/input.h"

namespace qb {

void TouchEventHandler::OnCreate() {
  if (!CheckInstance()) return;

  ui::Box& area = *GetNode().Get<ui::Box>();
  area.Presses().down.Add(*this, &TouchEventHandler::OnPointerDown);
  area.Presses().up.Add(*this, &TouchEventHandler::OnPointerUp);
  area.Drags().begin.Add(*this, &TouchEventHandler::OnBeginDrag);
  area.Drags().move.Add(*this, &TouchEventHandler::OnDrag);
  area.Drags().end.Add(*this, &TouchEventHandler::OnEndDrag);
}

// A finger that is down when the area is hidden must not leave the stick deflected.
void TouchEventHandler::OnDisable() {
  if (isDragging) OnEndDrag({});
}

Vec3 TouchEventHandler::GetTapWorldPoint() const {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  const Vec2 point = GetNode().Get<ui::Box>()->ScreenToLocal(Input::PointerPosition());
  // The depth is the way from the camera to the plane z = 0, so a camera at z = -10 asks for 10.
  return camera->ScreenToWorldPoint({point, -camera->GetNode().Position().z});
}

void TouchEventHandler::OnPointerDown(const ui::Touch& touch) {
  isPressing = true;
  onBeginPress(touch.position, TapStartPositionImage);
  onPress(true);
}

void TouchEventHandler::OnPointerUp(const ui::Touch&) {
  TapStartPositionImage->SetActive(false);
  isPressing = false;
  onEndPress();
  onPress(false);
}

void TouchEventHandler::OnBeginDrag(const ui::Touch&) {
  if (isDragging) return;
  beforeTapWorldPoint = GetTapWorldPoint();
  isDragging = true;
  onBeginDrag();
}

void TouchEventHandler::OnDrag(const ui::Touch& touch) {
  // A move without a begin only starts the drag; its own delta is dropped.
  if (!isDragging) return OnBeginDrag(touch);

  onDrag(touch.delta, touch.position);
  const Vec3 point = GetTapWorldPoint();
  // Old minus new, so it points against the finger: going from x = 2 to x = 5 gives -3.
  onDragIn3D(beforeTapWorldPoint - point);
  beforeTapWorldPoint = point;
}

void TouchEventHandler::OnEndDrag(const ui::Touch&) {
  isDragging = false;
  onEndDrag();
}

}  // namespace qb

/*
 * Turns touches into a stick deflection. A press moves the base under the finger and shows it,
 * drags move the knob within `radius`, and a release centres the knob and hides the base. Knob and
 * reported deflection change together in SetStickPosition, which needs the knob to exist, so
 * OnStart creates it before subscribing to touches.
 */
#include "game/unit/joystick2.h"

#include "engine/ui/image.h"
#include "game/unit/touch_event_handler.h"

namespace qb {

bool Joystick2::IsInitialized() {
  // The lookup is repeated until a knob is found, then the result is kept.
  if (!stick) stick = GetNode().Find(STICK_NAME);
  return static_cast<bool>(stick);
}

void Joystick2::InitIfNeeded() {
  if (IsInitialized()) return;
  stick = GetNode().Get<ui::Box>()->Add<ui::Image>(STICK_NAME).Sized(Vec2(radius)).GetNode();
  SetStickPosition({});
}

Vec3 Joystick2::GetTouchPointInWorld(Vec2 screenPosition) const {
  return {GetNode().Get<ui::Box>()->ScreenToLocal(screenPosition), 0};
}

void Joystick2::OnStart() {
  InitIfNeeded();
  stick->Get<ui::Box>()->Touchable(false);
  GetNode().SetLocalScale(0);

  TouchEventHandler& touches = *TouchEventHandler::Instance();
  touches.onBeginPress.Add(*this, &Joystick2::OnBeginPress);
  touches.onEndPress.Add(*this, &Joystick2::OnEndPress);
  touches.onEndDrag.Add(*this, &Joystick2::OnEndDrag);
  touches.onDrag.Add(*this, &Joystick2::OnDrag);
}

void Joystick2::OnBeginPress(Vec2 screenPosition, const Ref<ui::Image>& marker) {
  Node& base = GetNode();
  // The scale must be restored before the touch is converted, since a base scaled to 0 has no
  // usable axes.
  base.SetLocalScale(1);
  base.SetLocalPosition({});  // so that its own axes are its parent's
  base.SetLocalPosition(GetTouchPointInWorld(screenPosition));

  TapStartPositionImage = marker;
  marker->SetActive(true);
  marker->GetNode().SetLocalPosition(base.LocalPosition());
  SetStickPosition({});
}

void Joystick2::OnEndPress() {
  if (TapStartPositionImage) TapStartPositionImage->SetActive(false);
  OnEndDrag();
}

void Joystick2::OnDrag(Vec2, Vec2 screenPosition) {
  // The finger's place is measured from the base, so the delta is not needed. With a radius of
  // 100, a finger at (300, 400) puts the knob at (60, 80) and the deflection at (0.6, 0.8).
  SetStickPosition(ClampLength(GetTouchPointInWorld(screenPosition), radius));
}

void Joystick2::OnEndDrag() {
  SetStickPosition({});
  GetNode().SetLocalScale(0);
}

void Joystick2::SetStickPosition(Vec3 value) {
  stick->SetLocalPosition(value);
  // `radius` must not be 0.
  position = Vec2(value) / radius;
}

}  // namespace qb

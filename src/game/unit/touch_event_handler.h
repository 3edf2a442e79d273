#pragma once

#include "engine/base/event.h"
#include "engine/ui/touch.h"
#include "engine/ui/ui_fwd.h"
#include "game/core/scene_singleton.h"

namespace qb {

// Passes on the touches of the box on its node as plain events. Positions are screen pixels.
class TouchEventHandler final : public SceneSingleton<TouchEventHandler> {
 public:
  bool IsPressing() const { return isPressing; }
  bool IsDragging() const { return isDragging; }
  // Under the latest pointer, on the plane z = 0 as the main camera sees it; zero without such a camera.
  Vec3 GetTapWorldPoint() const;

  Ref<ui::Image> TapStartPositionImage;  // marks where a press began

  Event<bool> onPress;
  Event<Vec2, const Ref<ui::Image>&> onBeginPress;  // the position, and the marker
  Event<> onEndPress;
  Event<> onBeginDrag;
  Event<Vec2, Vec2> onDrag;  // the delta, and the position
  Event<Vec3> onDragIn3D;
  Event<> onEndDrag;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnPointerDown(const ui::Touch& touch);
  void OnPointerUp(const ui::Touch& touch);
  void OnBeginDrag(const ui::Touch& touch);
  void OnDrag(const ui::Touch& touch);
  void OnEndDrag(const ui::Touch& touch);

  bool isPressing = false;
  bool isDragging = false;
  Vec3 beforeTapWorldPoint;
};

}  // namespace qb

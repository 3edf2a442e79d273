#pragma once

#include "engine/ui/ui_fwd.h"
#include "engine/world/node.h"

namespace qb {

// The floating stick, on the box that is its base. It appears where a finger lands and vanishes when that lifts.
class Joystick2 final : public Component {
 public:
  static constexpr const char* STICK_NAME = "Stick";  // the child that is the knob

  // The deflection, up to length 1. There is no dead zone.
  Vec2 Position() const { return position; }

  bool IsInitialized();
  void InitIfNeeded();                                   // gives the base a plain knob, unless it has one
  Vec3 GetTouchPointInWorld(Vec2 screenPosition) const;  // in the base's own axes

  void OnBeginPress(Vec2 screenPosition, const Ref<ui::Image>& marker);
  void OnEndPress();
  void OnDrag(Vec2 delta, Vec2 screenPosition);
  void OnEndDrag();

  float radius = 100;  // the knob's travel

 private:
  void OnStart() override;
  void SetStickPosition(Vec3 value);

  Ref<Node> stick;
  Ref<ui::Image> TapStartPositionImage;
  Vec2 position;
};

}  // namespace qb

#pragma once

#include "engine/anim/curve.h"
#include "engine/base/event.h"
#include "engine/ui/ui_fwd.h"
#include "engine/world/component.h"

namespace qb {

// Moves or scales the box on its node along an easing curve. A move and a scale share one clock, so starting either
// restarts the other's timing.
class UIObjectMoveController : public Component {
 public:
  // Takes `baseTime` for each layout unit of the way. An empty end action keeps the one given before.
  void StartMove(Vec2 moveEndPoint, Action OnMoveEnd = {});
  // Takes `baseTime`. The scale's depth becomes 0.
  void StartScale(Vec2 targetScale, Action OnScaleEnd = {});

  float baseTime = 0.25f;
  Curve curve{{0, 0}, {1, 1, Ease::OutCubic}};

 private:
  void OnFrame() override;
  void UpdateMove();
  void UpdateScale();

  float Elapsed() const;
  float Blend() const;

  float time = 0;
  Vec2 endPosition;
  Vec2 endScale;
  float startTime = 0;
  Vec2 startPosition;
  Vec2 startScale;
  bool move = false;
  bool scaling = false;
  Action OnEndMoveEvent;
  Action OnEndScaleEvent;
  Ref<ui::Box> rectTransform;
};

}  // namespace qb

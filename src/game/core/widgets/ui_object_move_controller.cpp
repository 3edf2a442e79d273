/*
 * Interpolates a box's position or scale each frame between a start and an end that are recorded
 * when the animation begins. When its time is up, the target is set exactly and control passes to
 * the end action, which may begin the next animation.
 */
#include "game/core/widgets/ui_object_move_controller.h"

#include "engine/ui/box.h"
#include "engine/world/world.h"

namespace qb {
namespace {

constexpr float STANDSTILL_DISTANCE = 0.1f;  // A move to where the box is still takes a moment, and so still ends.

}  // namespace

void UIObjectMoveController::StartMove(Vec2 moveEndPoint, Action OnMoveEnd) {
  rectTransform = GetNode().Get<ui::Box>();
  endPosition = moveEndPoint;
  const float distance = Distance(rectTransform->Position(), endPosition);
  // With a baseTime of 0.25, a way of 8 units takes 2, and a way of 0 takes 0.025.
  time = baseTime * (distance == 0 ? STANDSTILL_DISTANCE : distance);
  if (time <= 0) {
    rectTransform->SetPosition(endPosition);
    SetEnabled(false);
    return;
  }
  startTime = Time::Now();
  startPosition = rectTransform->Position();
  if (OnMoveEnd) OnEndMoveEvent = std::move(OnMoveEnd);
  move = true;
}

void UIObjectMoveController::StartScale(Vec2 targetScale, Action OnScaleEnd) {
  rectTransform = GetNode().Get<ui::Box>();
  endScale = targetScale;
  time = baseTime;
  startTime = Time::Now();
  startScale = GetNode().LocalScale();
  if (OnScaleEnd) OnEndScaleEvent = std::move(OnScaleEnd);
  scaling = true;
}

void UIObjectMoveController::OnFrame() {
  if (move) UpdateMove();
  if (scaling) UpdateScale();
}

void UIObjectMoveController::UpdateMove() {
  if (Elapsed() > time) {
    rectTransform->SetPosition(endPosition);
    // The flag is cleared and the action emptied before the call, so that a move begun by the
    // action keeps its own flag and end action.
    move = false;
    Call(std::exchange(OnEndMoveEvent, {}));
  }
  rectTransform->SetPosition(glm::mix(startPosition, endPosition, Blend()));
}

void UIObjectMoveController::UpdateScale() {
  if (Elapsed() > time) {
    GetNode().SetLocalScale(Vec3(endScale, 0));
    scaling = false;
    Call(std::exchange(OnEndScaleEvent, {}));
  }
  GetNode().SetLocalScale(Vec3(glm::mix(startScale, endScale, Blend()), 0));
}

float UIObjectMoveController::Elapsed() const { return Time::Now() - startTime; }

// A time of 0 counts as finished, which avoids a division by zero. The clamp cuts off a curve that
// overshoots.
float UIObjectMoveController::Blend() const { return Clamp01(curve.Evaluate(time > 0 ? Elapsed() / time : 1)); }

}  // namespace qb

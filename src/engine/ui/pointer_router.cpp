/*
 * Raises the press, drag, hover and wheel events of the boxes beneath each pointer. `Route` brings
 * the pointer's touch up to date, finds the box that was hit, then settles hovers before presses,
 * drags and releases. An event goes to the nearest enabled box up the parent chain that listens
 * for its kind. What was pressed and dragged is kept for each pointer id between events, so the
 * rest of a gesture reaches the boxes that took its start, wherever the pointer has gone.
 */
#include "engine/ui/pointer_router.h"

#include "engine/base/guard.h"
#include "engine/ui/interface.h"
#include "engine/world/screen.h"

namespace qb::ui {
namespace {

// How far a finger may slip before its press becomes a drag, as a share of the screen's height.
constexpr float DRAG_THRESHOLD = 0.012f;

template <class... Args>
void Raise(const Event<Args...>& event, const auto&... args) {
  Contain([&] { event(args...); }, "a pointer handler");
}

}  // namespace

Box* PointerRouter::PressListener(Box* hit) {
  while (hit && !(hit->presses && hit->IsEnabled())) hit = hit->ParentBox();
  return hit;
}

Box* PointerRouter::DragListener(Box* hit) {
  while (hit && !(hit->drags && hit->IsEnabled())) hit = hit->ParentBox();
  return hit;
}

void PointerRouter::Route(const PointerEvent& event) {
  using enum PointerEvent::Kind;
  Pointer& pointer = pointers[event.id];
  // Ends what the pointer still holds. Without a hit box nothing can match the pressed one, so no
  // click is raised.
  if (event.kind == Down || event.kind == Cancel) Release(pointer, nullptr);
  Touch& touch = pointer.touch;
  // `touch.position` on the right is still the previous place, which makes the last member the
  // step since the last event.
  touch = {event.id, event.position, touch.pressPosition, event.position - touch.position};

  Box* hit = event.kind == Cancel ? nullptr : HitTest(event.position).Get();
  Hover(pointer, hit);
  if (event.kind == Down) Press(pointer, hit);
  // An `Up` that also moved counts as a move first, so a last step over the threshold still begins
  // a drag.
  if (event.kind == Move || (event.kind == Up && touch.delta != Vec2(0))) Drag(pointer);
  if (event.kind == Up) Release(pointer, hit);
  if (Box* list = event.kind == Wheel ? DragListener(hit) : nullptr) Raise(list->drags->wheel, event.wheel);

  // A lifted finger leaves nothing to hover with, while the mouse stays. `pointer` dangles after
  // the erase, so nothing may use it below.
  if (!pointer.isDown && event.id != PointerEvent::MOUSE) {
    Hover(pointer, nullptr);
    pointers.erase(event.id);
  }
}

void PointerRouter::Press(Pointer& pointer, Box* hit) {
  pointer.touch.pressPosition = pointer.touch.position;
  pointer.touch.delta = {0, 0};
  pointer.isDown = true;
  pointer.pressed = PressListener(hit);
  pointer.dragged = DragListener(hit);
  if (pointer.pressed) Raise(pointer.pressed->presses->down, pointer.touch);
}

void PointerRouter::Drag(Pointer& pointer) {
  if (!pointer.dragged || !pointer.dragged->IsLive()) return;
  const Touch& touch = pointer.touch;
  if (!pointer.isDragging) {
    // On a screen 1000 high the threshold is 12: a slip of 11 stays a press.
    if (Distance(touch.position, touch.pressPosition) < Screen::Size().y * DRAG_THRESHOLD) return;
    pointer.isDragging = true;
    // When another box takes over the drag, the pressed one hears `up` and is forgotten, so it
    // gets no click later. A box that listens for both keeps its press.
    if (pointer.pressed && pointer.pressed != pointer.dragged) {
      Raise(std::exchange(pointer.pressed, nullptr)->presses->up, touch);
    }
    Raise(pointer.dragged->drags->begin, touch);
  }
  Raise(pointer.dragged->drags->move, touch);
}

// A box that was hidden meanwhile still hears the end of its press and its drag, so that nothing stays held.
void PointerRouter::Release(Pointer& pointer, Box* hit) {
  pointer.isDown = false;
  // The fields are emptied before any handler runs, so a handler never finds the old press still
  // held.
  const Ref<Box> dragged = std::exchange(pointer.dragged, nullptr);
  if (const Ref<Box> pressed = std::exchange(pointer.pressed, nullptr)) {
    Raise(pressed->presses->up, pointer.touch);
    if (pressed == PressListener(hit) && pressed->IsLive()) Raise(pressed->presses->click, pointer.touch);
  }
  if (std::exchange(pointer.isDragging, false) && dragged) Raise(dragged->drags->end, pointer.touch);
}

void PointerRouter::Hover(Pointer& pointer, Box* hit) {
  // Holds every hovering ancestor too, so a parent gets no exit while the pointer moves among its
  // children.
  std::vector<Ref<Box>> now;
  for (; hit; hit = hit->ParentBox()) {
    if (hit->hovers) now.emplace_back(hit);
  }
  const std::vector<Ref<Box>> before = std::exchange(pointer.hovered, now);
  for (const Ref<Box>& box : before) {
    if (box && std::ranges::count(now, box) == 0) Raise(box->hovers->exit);
  }
  for (const Ref<Box>& box : now) {
    if (std::ranges::count(before, box) == 0) Raise(box->hovers->enter);
  }
}

}  // namespace qb::ui

/*
 * Gathers what the player does in incoming and hands it over as a whole in BeginFrame. The queries
 * for keys and events read thisFrame, so their answers hold for the whole frame however much is
 * pushed meanwhile.
 */
#include "engine/world/input.h"

namespace qb {
namespace {

Input& Self() { return World::Get<Input>(); }
size_t Bit(Key key) { return static_cast<size_t>(key); }

}  // namespace

bool Input::IsHeld(Key key) { return Self().thisFrame.held[Bit(key)]; }
bool Input::WasPressed(Key key) { return Self().thisFrame.pressed[Bit(key)]; }
const std::vector<PointerEvent>& Input::PointerEvents() { return Self().thisFrame.pointers; }
const std::vector<TypingEvent>& Input::TypingEvents() { return Self().thisFrame.typing; }
Vec2 Input::PointerPosition() { return Self().pointerPosition; }

void Input::PushKey(Key key, bool down) {
  Batch& batch = Self().incoming;
  // A repeated down is not a new press. A key that goes down and up between two frames still
  // counts as pressed, though not as held.
  if (down && !batch.held[Bit(key)]) batch.pressed.set(Bit(key));
  batch.held.set(Bit(key), down);
}

void Input::PushPointer(PointerEvent event) {
  using enum PointerEvent::Kind;
  Input& input = Self();
  if (event.kind == Down || event.kind == Up || event.kind == Cancel) std::erase(input.pointersDown, event.id);
  if (event.kind == Down) input.pointersDown.push_back(event.id);
  input.incoming.pointers.push_back(event);
}

void Input::PushTyping(TypingEvent event) { Self().incoming.typing.push_back(std::move(event)); }

void Input::ReleaseAll() {
  Self().incoming.held.reset();
  // Copied, because each PushPointer removes its id from the list.
  for (const int id : std::vector(Self().pointersDown))
    PushPointer({PointerEvent::Kind::Cancel, id, PointerPosition()});
}

void Input::SetTypingArea(std::optional<Rect> screenArea) { Self().typingArea = screenArea; }
std::optional<Rect> Input::TypingArea() { return Self().typingArea; }

void Input::BeginFrame() {
  // Only the held keys carry over; presses, pointers and typing start empty.
  thisFrame = std::exchange(incoming, {.held = incoming.held});
  if (!thisFrame.pointers.empty()) pointerPosition = thisFrame.pointers.back().position;
}

}  // namespace qb

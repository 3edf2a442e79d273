/*
 * Turns one SDL event at a time into pointer, key or typing input, or into a pause or quit request
 * to the current world. `DeliverEvent` picks a helper by the event's type and ignores types it
 * does not list. Mouse positions are divided by the window's size, while fingers already come as
 * fractions, so both reach `ScreenPoint` in one form to be flipped and scaled. That scaling uses
 * `Screen::Size()`, so the screen's size must be set before events are delivered.
 */
#include "engine/platform/window_events.h"

#include <SDL.h>

#include <limits>

#include "engine/world/input.h"
#include "engine/world/screen.h"

namespace qb {
namespace {

using PointerKind = PointerEvent::Kind;

struct Binding {
  SDL_Scancode code;  // A place on the keyboard, so that steering lies under the same fingers in any layout.
  Key key;
  // While there is a typing area, a press of this key is also sent as an editing step.
  bool edits;
};

constexpr Binding BINDINGS[] = {
    {SDL_SCANCODE_W, Key::W, false},           {SDL_SCANCODE_A, Key::A, false},
    {SDL_SCANCODE_S, Key::S, false},           {SDL_SCANCODE_D, Key::D, false},
    {SDL_SCANCODE_SPACE, Key::Space, false},   {SDL_SCANCODE_ESCAPE, Key::Back, false},
    {SDL_SCANCODE_AC_BACK, Key::Back, false},  {SDL_SCANCODE_RETURN, Key::Enter, true},
    {SDL_SCANCODE_KP_ENTER, Key::Enter, true}, {SDL_SCANCODE_BACKSPACE, Key::Backspace, true},
    {SDL_SCANCODE_DELETE, Key::Delete, true},  {SDL_SCANCODE_LEFT, Key::Left, true},
    {SDL_SCANCODE_RIGHT, Key::Right, true},    {SDL_SCANCODE_HOME, Key::Home, true},
    {SDL_SCANCODE_END, Key::End, true},
};

// `fraction` runs from (0, 0) at the window's top left to (1, 1) at its bottom right.
Vec2 ScreenPoint(Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * Screen::Size(); }

// Drops mouse events that SDL makes up from touches, since the finger events already tell of them.
void PushMouse(PointerKind kind, Uint32 device, Vec2 fraction, float wheel = 0) {
  if (device != SDL_TOUCH_MOUSEID) Input::PushPointer({kind, PointerEvent::MOUSE, ScreenPoint(fraction), wheel});
}

// A laptop's touch pad reports fingers too, but they are not on the picture.
bool IsTouchPad(SDL_TouchID device) {
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
    if (SDL_GetTouchDevice(i) == device) return SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
  }
  // A device that SDL does not list passes as a touch screen, so its fingers count.
  return false;
}

void PushFinger(PointerKind kind, const SDL_TouchFingerEvent& finger) {
  if (finger.touchId == SDL_MOUSE_TOUCHID || IsTouchPad(finger.touchId)) return;
  // SDL's finger ids have 64 bits. Keeping the low 31 makes an `int` that is never negative: 2^31
  // + 5 becomes 5.
  const auto id = static_cast<int>(finger.fingerId & std::numeric_limits<int>::max());
  Input::PushPointer({kind, id, ScreenPoint({finger.x, finger.y})});
}

// Takes over text that SDL allocated and leaves to the receiver to free, so it must not be given a
// buffer that lies inside an event.
void PushText(TypingEvent::Kind kind, char* ownedText) {
  Input::PushTyping({kind, ownedText});
  SDL_free(ownedText);
}

void PushKey(const SDL_KeyboardEvent& event) {
  const bool isDown = event.state == SDL_PRESSED;
  const bool isTyping = isDown && Input::TypingArea();
  // Paste goes by the letter in the player's layout, unlike the bindings, which go by place.
  // Holding the keys pastes again with each repeat.
  if (isTyping && event.keysym.sym == SDLK_v && (event.keysym.mod & (KMOD_CTRL | KMOD_GUI))) {
    PushText(TypingEvent::Kind::Text, SDL_GetClipboardText());
  }
  for (const Binding& binding : BINDINGS) {
    if (binding.code != event.keysym.scancode) continue;
    // Repeats are kept from the game's keys but not from editing: holding Backspace in a text
    // field gives one key press and an editing step for each repeat.
    if (!event.repeat) Input::PushKey(binding.key, isDown);
    if (isTyping && binding.edits) Input::PushTyping({.kind = TypingEvent::Kind::EditKey, .key = binding.key});
  }
}

void FollowWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    // Losing the focus lets go of input but does not pause; minimising does.
    case SDL_WINDOWEVENT_FOCUS_LOST: return Input::ReleaseAll();
    case SDL_WINDOWEVENT_MINIMIZED: return World::Current().SetPaused(true);
    case SDL_WINDOWEVENT_MAXIMIZED:  // how a maximised window may come back
    case SDL_WINDOWEVENT_RESTORED: return World::Current().SetPaused(false);
  }
}

}  // namespace

void DeliverEvent(const SDL_Event& event, Vec2 windowSize) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      // In a 1280 by 720 window, a click at (320, 180) is the fraction (0.25, 0.25), which ends up
      // a quarter across the screen and three quarters up.
      return PushMouse(event.type == SDL_MOUSEBUTTONDOWN ? PointerKind::Down : PointerKind::Up, event.button.which,
                       Vec2(event.button.x, event.button.y) / windowSize);
    case SDL_MOUSEMOTION:
      return PushMouse(PointerKind::Move, event.motion.which, Vec2(event.motion.x, event.motion.y) / windowSize);
    case SDL_MOUSEWHEEL:
      return PushMouse(PointerKind::Wheel, event.wheel.which, Vec2(event.wheel.mouseX, event.wheel.mouseY) / windowSize,
                       event.wheel.preciseY);
    case SDL_FINGERDOWN: return PushFinger(PointerKind::Down, event.tfinger);
    case SDL_FINGERMOTION: return PushFinger(PointerKind::Move, event.tfinger);
    case SDL_FINGERUP: return PushFinger(PointerKind::Up, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return PushKey(event.key);
    case SDL_TEXTINPUT: return Input::PushTyping({TypingEvent::Kind::Text, event.text.text});
    case SDL_TEXTEDITING: return Input::PushTyping({TypingEvent::Kind::Composition, event.edit.text});
    // Here the text is a separate allocation, unlike the arrays inside the two events above, so it
    // goes through `PushText` to be freed.
    case SDL_TEXTEDITING_EXT: return PushText(TypingEvent::Kind::Composition, event.editExt.text);
    case SDL_WINDOWEVENT: return FollowWindow(event.window);
    case SDL_APP_WILLENTERBACKGROUND: return World::Current().SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND: return World::Current().SetPaused(false);
    case SDL_QUIT: return World::Current().RequestQuit();
  }
}

}  // namespace qb

/*
 * Feeds hand-made SDL events through `DeliverEvent`, runs frames and reads the outcome from
 * `Input`. `Frame` is the path that the tests share: its events are delivered in the order given
 * before the frames run. The window measures 800 by 450 desktop units while the screen has 1600 by
 * 900 pixels, so a wrong scale or a missing vertical flip shows in the positions.
 */
#include <SDL2/SDL_events.h>

#include "engine/platform/window_events.h"
#include "engine/world/input.h"
#include "engine/world/screen.h"
#include "support/world_test.h"

namespace qb {
namespace {

using Kind = PointerEvent::Kind;

// A window on a display with two pixels to the desktop's unit.
class WindowEvents : public WorldTest {
 protected:
  WindowEvents() { Screen::SetSize({1600, 900}); }

  void Frame(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& event : events) DeliverEvent(event, {800, 450});
    RunFrames();
  }

  static SDL_Event Click(int x, int y, Uint32 device = 0) {
    return {.button = {.type = SDL_MOUSEBUTTONDOWN, .which = device, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
  }
  // SDL gives finger positions as fractions of the window from its top left, unlike the mouse's
  // window units.
  static SDL_Event Finger(SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    return {.tfinger = {.type = SDL_FINGERDOWN, .touchId = device, .fingerId = id, .x = x, .y = y}};
  }
  static SDL_Event KeyDown(SDL_Scancode code, Uint8 repeat = 0) {
    return {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = repeat, .keysym = {code}}};
  }
};

TEST_F(WindowEvents, FingersAndTheMouseArriveOnceEachInPixelsFromTheBottomLeft) {
  // The click at (200, 45) becomes (400, 900 - 90) and the finger at (0.5, 0.25) becomes (800, 900
  // - 225). The two events with the special device ids are SDL's imitations of a mouse by a finger
  // and of a finger by a mouse; keeping them would count one touch twice.
  Frame({Click(200, 45), Finger(7, 0.5f, 0.25f), Click(400, 112, SDL_TOUCH_MOUSEID), Finger(8, 1, 1),
         Finger(0, 0.25f, 0.1f, SDL_MOUSE_TOUCHID)});
  const std::vector<PointerEvent>& events = Input::PointerEvents();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].id, PointerEvent::MOUSE);
  EXPECT_EQ(glm::round(events[0].position), Vec2(400, 810));
  EXPECT_EQ(events[1].id, 7);
  EXPECT_EQ(events[1].position, Vec2(800, 675));
  EXPECT_EQ(events[2].id, 8);
}

TEST_F(WindowEvents, LosingFocusLetsGoOfEverything) {
  Frame({KeyDown(SDL_SCANCODE_W), Finger(3, 0.5f, 0.5f)});
  EXPECT_TRUE(Input::IsHeld(Key::W));
  Frame({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}});
  EXPECT_FALSE(Input::IsHeld(Key::W));
  ASSERT_EQ(Input::PointerEvents().size(), 1u);
  EXPECT_EQ(Input::PointerEvents()[0].kind, Kind::Cancel);
}

TEST_F(WindowEvents, RepeatsEditTextButDoNotPressTheBackKeyAgain) {
  Frame({KeyDown(SDL_SCANCODE_ESCAPE)});
  EXPECT_TRUE(Input::WasPressed(Key::Back));

  Input::SetTypingArea(Rect{});
  // The repeated Escape yields neither a press nor a typing event, so just the Backspace and the
  // composition remain.
  Frame(
      {KeyDown(SDL_SCANCODE_ESCAPE, 1), KeyDown(SDL_SCANCODE_BACKSPACE, 1), {.edit = {SDL_TEXTEDITING, 0, 0, "ばな"}}});
  EXPECT_FALSE(Input::WasPressed(Key::Back));
  ASSERT_EQ(Input::TypingEvents().size(), 2u);
  EXPECT_EQ(Input::TypingEvents()[0].key, Key::Backspace);
  EXPECT_EQ(Input::TypingEvents()[1].kind, TypingEvent::Kind::Composition);
  EXPECT_EQ(Input::TypingEvents()[1].text, "ばな");
}

}  // namespace
}  // namespace qb

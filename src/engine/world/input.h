#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "engine/world/world.h"

namespace qb {

// `Back` is the phone's back key, and Escape on a keyboard.
enum class Key { W, A, S, D, Space, Back, Enter, Backspace, Delete, Left, Right, Home, End, Count };

// One thing that a finger or the mouse did.
struct PointerEvent {
  enum class Kind { Down, Move, Up, Cancel, Wheel };
  static constexpr int MOUSE = -1;

  Kind kind = Kind::Down;
  int id = MOUSE;   // a finger keeps its id from Down to Up
  Vec2 position;    // screen pixels from the bottom left
  float wheel = 0;  // notches; positive is away from the player
};

// One piece of typing, for the text field that has the focus.
struct TypingEvent {
  enum class Kind {
    Text,         // finished text, typed or pasted
    Composition,  // what the input method is still working on; replaces the previous one
    EditKey,      // also when the key repeats
  };

  Kind kind = Kind::Text;
  std::string text;
  Key key = Key::Enter;
};

// The player's hands. The window, or a test, pushes events at any time; the next frame sees them.
class Input : public System {
 public:
  static bool IsHeld(Key key);
  static bool WasPressed(Key key);  // in this frame
  static const std::vector<PointerEvent>& PointerEvents();
  static const std::vector<TypingEvent>& TypingEvents();
  static Vec2 PointerPosition();  // of the latest event

  static void PushKey(Key key, bool down);
  static void PushPointer(PointerEvent event);
  static void PushTyping(TypingEvent event);
  static void ReleaseAll();  // on losing focus: keys go up and pointers are cancelled

  // A text field says where it is while it has the focus, so that the window can bring up the input method.
  static void SetTypingArea(std::optional<Rect> screenArea);
  static std::optional<Rect> TypingArea();

  void BeginFrame() override;

 private:
  using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

  struct Batch {
    Keys held;
    Keys pressed;
    std::vector<PointerEvent> pointers;
    std::vector<TypingEvent> typing;
  };

  Batch thisFrame;
  Batch incoming;
  std::vector<int> pointersDown;
  Vec2 pointerPosition;
  std::optional<Rect> typingArea;
};

}  // namespace qb

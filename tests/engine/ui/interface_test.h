#pragma once

#include "engine/ui/ui.h"
#include "engine/world/screen.h"
#include "support/world_test.h"

namespace qb::ui {

// One canvas on a screen of half the reference size. Points are given in its layout units, from its centre.
class InterfaceTest : public WorldTest {
 protected:
  static Box& MakeScreen() {
    Screen::SetSize(REFERENCE_SIZE / 2.f);
    return Canvas::OnScreen(Node::Create("Canvas")).Root();
  }

  static Vec2 ToPixels(Vec2 point) { return (point + REFERENCE_SIZE / 2.f) / 2.f; }

  void Send(PointerEvent::Kind kind, Vec2 point, int finger) {
    Input::PushPointer({kind, finger, ToPixels(point)});
    RunFrames();
  }
  void Down(Vec2 point, int finger = 0) { Send(PointerEvent::Kind::Down, point, finger); }
  void Move(Vec2 point, int finger = 0) { Send(PointerEvent::Kind::Move, point, finger); }
  void Up(Vec2 point, int finger = 0) { Send(PointerEvent::Kind::Up, point, finger); }
  void Tap(Vec2 point) {
    Down(point);
    Up(point);
  }
  // Lifts after resting for `pause` frames; without a pause it is a flick.
  void Swipe(Vec2 from, Vec2 to, int pause) {
    constexpr int FRAMES = 10;
    Down(from);
    for (int i = 1; i <= FRAMES; ++i) Move(Lerp(from, to, static_cast<float>(i) / FRAMES));
    RunFrames(pause);
    Up(to);
  }

  Box& screen = MakeScreen();
};

// The rectangle of a box in layout units from the canvas's centre: left, bottom, right, top.
inline std::vector<int> Edges(const Box& box) {
  Settle();
  const Rect rect = Affine(box.GetNode().WorldMatrix()).Around(box.LocalRect());
  return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.max.x), RoundToInt(rect.max.y)};
}

}  // namespace qb::ui

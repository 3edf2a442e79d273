#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/ui/geometry.h"
#include "engine/ui/touch.h"
#include "engine/world/node.h"

namespace qb::ui {

class Brush;
class Canvas;

// How a box and everything in it is drawn at this moment. Layout, touches and the game never see it.
struct Look {
  float scale = 1;  // About the centre.
  float turn = 0;   // Degrees, anticlockwise.
  Vec2 offset{0, 0};
  Color tint{};
};

// Gives the look for the seconds since the box appeared: a pop-in, a pulse, a spin. Asked only while drawing.
using Flourish = std::function<Look(float seconds)>;

// A rectangle anchored in its parent's. Every widget is one, and a node has at most one. Its node stands at its pivot,
// so the node's position, scale and rotation may be set or animated as on any other node. Children are drawn in order,
// over their parent. A child node that has no box holds models or particles, drawn at that place in the order.
//
// A new box is centred in its parent, and as large as its content (`AUTO`).
class Box : public Component {
 public:
  // Makes `node` a box of kind T. This is how a template turns its root into one.
  template <std::derived_from<Box> T = Box>
  static T& On(Node& node) {
    T& box = node.Add<T>();
    box.Refit();
    return box;
  }
  // A child node that is a box of kind T.
  template <std::derived_from<Box> T = Box>
  T& Add(std::string name) {
    return On<T>(GetNode().AddChild(std::move(name)));
  }
  // A component on this box's own node.
  template <class T, class... Args>
  T& Attach(Args&&... args) {
    return GetNode().Add<T>(std::forward<Args>(args)...);
  }

  // Building. Each returns the box, and a widget's versions return the widget.
  Box& At(Anchor anchor, Vec2 offset = {0, 0});  // That point of the box on the same point of its parent.
  Box& At(Vec2 offset);                          // From the present anchor, at first the centre.
  Box& Sized(Vec2 size);
  Box& Fill(Insets margin = {});
  Box& Dock(Anchor edge, float thickness, Insets margin = {});  // Along the whole top, bottom, left or right.
  Box& Pivot(Anchor pivot);                                     // The point that `At` places, and scales turn about.
  Box& Scaled(float scale);
  Box& Turned(float degrees);
  Box& Hidden();
  Box& Clipped();                     // Descendants are drawn and touched only inside it.
  Box& Touchable(bool value = true);  // Stops touches, however transparent it is. Listening makes a box touchable.
  Box& Loose();                       // A stack leaves it where it is.
  Box& With(Flourish flourish);

  // A box stands for its node.
  operator Ref<Node>() const { return GetNode(); }
  bool IsActive() const { return GetNode().IsActive(); }
  void SetActive(bool value) { GetNode().SetActive(value); }

  // From the anchor to the pivot.
  Vec2 Position() const;
  void SetPosition(Vec2 value);
  // Anchors are fractions of the parent. Where they differ the box stretches, and its set size is added to the span.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetSize(Vec2 value);
  void SetWidth(float width) { SetSize({width, wantedSize.y}); }
  void SetHeight(float height) { SetSize({wantedSize.x, height}); }
  // Sizes that follow text or children are brought up to date at the end of the frame, or by `ui::Settle`.
  Vec2 Size() const { return size; }
  Rect LocalRect() const { return {-size * pivot, size * (1.f - pivot)}; }

  // Of the box together with everything in it; held to 0..1.
  float Opacity() const { return opacity; }
  void SetOpacity(float value) { opacity = Clamp01(value); }

  Box* ParentBox() const;
  Canvas* FindCanvas() const;
  Rect ScreenRect() const;  // In pixels. Both throw for a box that is on no canvas.
  Vec2 ScreenToLocal(Vec2 screenPoint) const;

  // Listening: `box.Drags().move.Add(*this, &Rig::OnDrag)`.
  PressEvents& Presses() { return Listen(presses); }
  DragEvents& Drags() { return Listen(drags); }
  HoverEvents& Hovers() { return Listen(hovers); }

 protected:
  void OnEnable() override;
  void OnParentChanged() override;

  // Layout is lazy: `Invalidate` has `Arrange` called once before the frame is drawn or touched.
  void Invalidate();
  virtual void Arrange() {}
  virtual void OnResized() {}
  virtual void OnChildResized() {}
  void SetContentSize(Vec2 value);
  Vec2 Room() const;  // The size, with `AUTO` on each axis that follows the content.

  virtual void Paint(Brush&) {}
  virtual bool MasksChildren() const { return false; }
  virtual Look CurrentLook() const;

 private:
  friend class Canvas;
  friend class Interface;
  friend class PointerRouter;
  friend class Stack;

  template <class Events>
  Events& Listen(std::unique_ptr<Events>& events) {
    if (!events) {
      events = std::make_unique<Events>();
      isTouchable = true;
    }
    return *events;
  }

  bool Stretches(int axis) const { return anchorMin[axis] != anchorMax[axis]; }
  Rect ParentRect() const;
  Vec2 AnchorPointIn(const Rect& parent) const;
  void Refit();

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 wantedSize{AUTO, AUTO};
  Vec2 contentSize{0, 0};
  Vec2 size{0, 0};
  Vec2 position{0, 0};
  Vec2 anchorPoint{0, 0};  // In the parent's space.
  Vec2 fittedCorner{0, 0};

  float opacity = 1;
  double appearedAt = 0;
  Flourish flourish;
  bool isClipping = false;
  bool isTouchable = false;
  bool isLoose = false;
  bool isInvalid = false;

  std::unique_ptr<PressEvents> presses;
  std::unique_ptr<DragEvents> drags;
  std::unique_ptr<HoverEvents> hovers;
};

// The base of a widget: it repeats the building calls so that a chain of them keeps the widget's type.
template <class Self, class Base = Box>
class Widget : public Base {
 public:
  Self& At(Anchor anchor, Vec2 offset = {0, 0}) { return As(Box::At(anchor, offset)); }
  Self& At(Vec2 offset) { return As(Box::At(offset)); }
  Self& Sized(Vec2 value) { return As(Box::Sized(value)); }
  Self& Fill(Insets margin = {}) { return As(Box::Fill(margin)); }
  Self& Dock(Anchor edge, float thickness, Insets margin = {}) { return As(Box::Dock(edge, thickness, margin)); }
  Self& Pivot(Anchor point) { return As(Box::Pivot(point)); }
  Self& Scaled(float scale) { return As(Box::Scaled(scale)); }
  Self& Turned(float degrees) { return As(Box::Turned(degrees)); }
  Self& Hidden() { return As(Box::Hidden()); }
  Self& Clipped() { return As(Box::Clipped()); }
  Self& Touchable(bool value = true) { return As(Box::Touchable(value)); }
  Self& Loose() { return As(Box::Loose()); }
  Self& With(Flourish value) { return As(Box::With(std::move(value))); }
  // For widgets that have a colour.
  Self& Tint(Color value) {
    As(*this).SetColor(value);
    return As(*this);
  }

 private:
  static Self& As(Box& box) { return static_cast<Self&>(box); }
};

}  // namespace qb::ui

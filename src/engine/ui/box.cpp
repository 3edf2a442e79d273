/*
 * Lays out boxes in their parents' rectangles and converts between screen and local space. Setters
 * change anchors, pivot or wanted size and then call `Refit`, which works out anchor point and
 * size and passes changes to children and parent. The building calls wrap these setters and return
 * the box for chaining. Content that changes is instead queued once through `Invalidate`.
 */
#include "engine/ui/box.h"

#include <stdexcept>

#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"

namespace qb::ui {
namespace {

Canvas& CanvasOf(const Box& box) {
  Canvas* canvas = box.FindCanvas();
  if (!canvas) throw std::logic_error("\"" + box.GetNode().Path() + "\" is on no canvas");
  return *canvas;
}

}  // namespace

Box& Box::At(Anchor anchor, Vec2 offset) {
  for (const int axis : {0, 1}) {
    // On a stretched axis the wanted size is an addition to the span. Once the anchors meet it is
    // the whole size, so a box 380 wide in a parent of 400 must trade its -20 for 380. This has to
    // come before the anchors change, as `Stretches` reads them.
    if (Stretches(axis)) wantedSize[axis] = size[axis];
  }
  anchorMin = anchorMax = pivot = Fraction(anchor);
  Refit();
  return At(offset);
}

Box& Box::At(Vec2 offset) {
  SetPosition(offset);
  return *this;
}

Box& Box::Sized(Vec2 value) {
  SetSize(value);
  return *this;
}

Box& Box::Fill(Insets margin) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = Fraction(Anchor::Center);
  // With 10 on the left and 30 on the right, the box is 40 narrower than its parent and its centre
  // moves by -10.
  return Sized(-margin.Total()).At(Vec2(margin.left - margin.right, margin.bottom - margin.top) / 2.f);
}

Box& Box::Dock(Anchor edge, float thickness, Insets margin) {
  const int along = edge == Anchor::Left || edge == Anchor::Right ? 1 : 0;
  anchorMin = anchorMax = pivot = Fraction(edge);
  anchorMin[along] = 0;
  anchorMax[along] = 1;
  Vec2 extent(thickness);
  extent[along] = -margin.Total()[along];
  // The pivot picks the margin on each axis: 0 takes the left or bottom one, 1 the right or top
  // one inwards, and a half centres between both as in `Fill`.
  return Sized(extent).At(glm::mix(Vec2(margin.left, margin.bottom), -Vec2(margin.right, margin.top), pivot));
}

Box& Box::Pivot(Anchor point) {
  pivot = Fraction(point);
  Refit();
  return *this;
}

Box& Box::Scaled(float scale) {
  GetNode().SetLocalScale(scale);
  return *this;
}

Box& Box::Turned(float degrees) {
  GetNode().SetLocalRotation(Euler(0, 0, degrees));
  return *this;
}

Box& Box::Hidden() {
  SetActive(false);
  return *this;
}

Box& Box::Clipped() {
  isClipping = true;
  return *this;
}

Box& Box::Touchable(bool value) {
  isTouchable = value;
  return *this;
}

Box& Box::Loose() {
  isLoose = true;
  return *this;
}

Box& Box::With(Flourish value) {
  flourish = std::move(value);
  return *this;
}

// The node's position is the truth. The stored one only spares a box that nobody moved from rounding errors.
Vec2 Box::Position() const {
  const Vec2 local = GetNode().LocalPosition();
  return local == anchorPoint + position ? position : local - anchorPoint;
}

void Box::SetPosition(Vec2 value) {
  position = value;
  GetNode().SetLocalPosition(Vec3(anchorPoint + position, GetNode().LocalPosition().z));
}

void Box::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  Refit();
}

void Box::SetSize(Vec2 value) {
  const Vec2 roomBefore = Room();
  wantedSize = value;
  Refit();
  // `Refit` stays quiet when the size comes out the same, but a change between `AUTO` and an equal
  // fixed size still alters the room for content. When both change, `OnResized` runs more than
  // once.
  if (Room() != roomBefore) OnResized();
}

void Box::SetContentSize(Vec2 value) {
  if (std::exchange(contentSize, value) != value) Refit();
}

Vec2 Box::Room() const {
  const auto room = [this](int axis) { return wantedSize[axis] == AUTO && !Stretches(axis) ? AUTO : size[axis]; };
  return {room(0), room(1)};
}

Box* Box::ParentBox() const {
  const Ref<Node> parent = GetNode().Parent();
  return parent ? parent->Peek<Box>() : nullptr;
}

Canvas* Box::FindCanvas() const { return GetNode().GetInParents<Canvas>().Get(); }

Rect Box::ScreenRect() const {
  Settle();
  const Rect inWorld = Affine(GetNode().WorldMatrix()).Around(LocalRect());
  return CanvasOf(*this).WorldToScreen().Around(inWorld);
}

Vec2 Box::ScreenToLocal(Vec2 screenPoint) const {
  return Affine(GetNode().WorldMatrix()).Undo(CanvasOf(*this).WorldToScreen().Undo(screenPoint));
}

void Box::OnEnable() { appearedAt = Time::PreciseNow(); }

void Box::OnParentChanged() {
  // A box that kept its local pose keeps its offset from the anchor; one that kept its world pose stays where it is.
  if (Position() != position) anchorPoint = AnchorPointIn(ParentRect());
  Refit();
}

void Box::Invalidate() {
  // The flag keeps a box from being queued twice.
  if (!IsDoomed() && !std::exchange(isInvalid, true)) World::Get<Interface>().invalidBoxes.emplace_back(this);
}

Look Box::CurrentLook() const {
  return flourish ? flourish(static_cast<float>(Time::PreciseNow() - appearedAt)) : Look{};
}

Rect Box::ParentRect() const {
  const Box* parent = ParentBox();
  return parent ? parent->LocalRect() : Rect{};
}

Vec2 Box::AnchorPointIn(const Rect& parent) const {
  return PointAt(parent, anchorMin + (anchorMax - anchorMin) * pivot);
}

// Works out the size and the place again, and passes a change on in both directions.
void Box::Refit() {
  const Rect parent = ParentRect();
  // Read against the old anchor point, so it must come before that is replaced.
  const Vec2 offset = Position();
  anchorPoint = AnchorPointIn(parent);
  SetPosition(offset);

  const Vec2 before = size;
  const Vec2 span = parent.Size() * (anchorMax - anchorMin);
  for (const int axis : {0, 1}) {
    const float fallback = Stretches(axis) ? 0 : contentSize[axis];
    // Anchors 0 and 1 in a parent of 400 with a wanted -40 give 360; a wanted -500 gives 0. `AUTO`
    // adds nothing on a stretched axis.
    size[axis] = std::max(0.f, span[axis] + (wantedSize[axis] == AUTO ? fallback : wantedSize[axis]));
  }
  // Children are placed from this corner, and a new pivot moves it even when the size stays.
  const bool isCornerMoved = std::exchange(fittedCorner, LocalRect().min) != LocalRect().min;
  if (size == before && !isCornerMoved) return;

  for (const Node* child : GetNode().Children()) {
    if (Box* box = child->Peek<Box>()) box->Refit();
  }
  OnResized();
  // Told last, when this box and its children already have their new sizes. The early return above
  // ends the back and forth once nothing changes.
  if (Box* outer = ParentBox()) outer->OnChildResized();
}

}  // namespace qb::ui

/*
 * Paints a tree of boxes from the root down and finds the topmost touchable box under a point.
 * Painting takes a box before its children and siblings first to last; hit testing runs the other
 * way, so what is painted last is touched first. An enabled canvas stands in the list of the
 * `Interface`, which refits it when the screen changes and asks it for hits. Sizes must be settled
 * before either walk: `Paint` sees to it itself, `Interface::Hit` does it for `Hit`.
 */
#include "engine/ui/canvas.h"

#include <tuple>

#include "engine/ui/brush.h"
#include "engine/ui/interface.h"
#include "engine/ui/stack.h"
#include "engine/world/screen.h"

namespace qb::ui {
namespace {

// A row this far outside a list's window is not painted; its badges and shadows reach less far.
constexpr float OVERHANG = 120;
constexpr float WORLD_PIXELS_PER_UNIT = 0.6f;

// The smaller ratio wins, so the whole reference size fits. A screen of 1104 x 1242 gives ratios
// 0.5 and 1, hence 0.5, and `FitScreen` makes the root 2208 x 2484 units.
float PixelsPerUnit() {
  const Vec2 ratio = Screen::Size() / REFERENCE_SIZE;
  return std::min(ratio.x, ratio.y);
}

Mat4 Distortion(const Look& look, Vec2 center) {
  const Quat turn = Euler(0, 0, look.turn);
  // Scales and turns about the box's centre instead of its origin: a point at `center` lands on
  // `center + look.offset`.
  return Compose(Vec3(center + look.offset, 0) - turn * Vec3(center * look.scale, 0), turn, Vec3(look.scale));
}

}  // namespace

// What a box inherits from its ancestors while they are painted.
struct Canvas::Pass {
  DrawList& list;
  Mat4 toWorld;
  Color tint;
  std::optional<Rect> window;
  float pixelsPerUnit;
};

Canvas& Canvas::OnScreen(Node& node, int sortingOrder) {
  Box& box = Box::On(node);
  Canvas& canvas = node.Add<Canvas>();
  canvas.root = box;
  canvas.sortingOrder = sortingOrder;
  canvas.FitScreen();
  return canvas;
}

Canvas& Canvas::InWorld(Node& node, Vec2 size) {
  Canvas& canvas = OnScreen(node);
  canvas.isInWorld = true;
  canvas.root->SetSize(size);
  return canvas;
}

bool Canvas::IsShown() const { return IsLive() && (!camera || camera->IsLive()); }

bool Canvas::IsAbove(const Canvas& other) const {
  const auto rank = [](const Canvas& canvas) {
    const Camera* drawer = canvas.DrawingCamera();
    // An overlay has no drawer, and true sorts after false, so it outranks canvases with a camera
    // whatever their orders. Equal ranks give false both ways; `Interface::Hit` then goes by place
    // in the scenes.
    return std::tuple(!drawer, drawer ? drawer->order : 0, canvas.sortingOrder);
  };
  return rank(*this) > rank(other);
}

Affine Canvas::WorldToScreen() const {
  const Rect area = Affine(GetNode().WorldMatrix()).Around(root->LocalRect());
  const Vec2 scale = Screen::Size() / area.Size();
  return Affine(Compose(Vec3(-area.min * scale, 0), NO_ROTATION, Vec3(scale, 1)));
}

std::optional<Painter::Placement> Canvas::ScreenPlacement() const {
  if (isInWorld) return std::nullopt;
  const Rect area = Affine(GetNode().WorldMatrix()).Around(root->LocalRect());
  return Placement{area.min, area.max, DrawingCamera()};
}

void Canvas::OnEnable() {
  World::Get<Interface>().canvases.emplace_back(this);
  if (root) FitScreen();
}

void Canvas::OnDisable() { std::erase(World::Get<Interface>().canvases, this); }

void Canvas::FitScreen() {
  if (!isInWorld) root->SetSize(Screen::Size() / PixelsPerUnit());
}

Box* Canvas::Hit(Vec2 screenPoint) const {
  return isInWorld || !IsShown() ? nullptr : Hit(*root, WorldToScreen().Undo(screenPoint));
}

Box* Canvas::Hit(Box& box, Vec2 worldPoint) {
  const Node& node = box.GetNode();
  if (!node.IsActive() || node.IsDoomed()) return nullptr;
  const Affine toWorld(node.WorldMatrix());
  // `Undo` would turn each point into the origin, which may lie inside the box, so a box squashed
  // flat would take touches from everywhere.
  if (toWorld.Determinant() == 0) return nullptr;
  const bool isInside = box.LocalRect().Contains(toWorld.Undo(worldPoint));
  // Children that overhang their parent can still be hit there, unless a clip or mask hides them.
  if (!isInside && (box.isClipping || box.MasksChildren())) return nullptr;
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    Box* child = node.Child(i).Peek<Box>();
    if (Box* hit = child ? Hit(*child, worldPoint) : nullptr) return hit;
  }
  return isInside && box.isTouchable && box.IsEnabled() ? &box : nullptr;
}

void Canvas::Paint(DrawList& list, const View&) {
  if (!IsShown()) return;
  Settle();
  const float pixelsPerUnit = isInWorld ? WORLD_PIXELS_PER_UNIT : PixelsPerUnit();
  PaintBox(*root, {list, GetNode().WorldMatrix(), colors::WHITE, std::nullopt, pixelsPerUnit});
}

void Canvas::PaintBox(Box& box, Pass pass) {
  const Look look = box.CurrentLook();
  pass.tint = pass.tint * look.tint * colors::WHITE.WithAlpha(box.opacity);
  if (pass.tint.a <= 0) return;
  if (look.scale != 1 || look.turn != 0 || look.offset != Vec2(0)) {
    // Only painting sees the look. `Hit` uses the node's own matrix, so a box squashed while held
    // keeps its full touch area.
    pass.toWorld *= Distortion(look, box.LocalRect().Center());
  }

  Brush brush(pass.list, pass.toWorld, pass.tint, pass.pixelsPerUnit);
  if (box.IsEnabled()) box.Paint(brush);
  const bool isMasking = box.IsEnabled() && box.MasksChildren();
  if (isMasking) {
    // White rather than the tint, so that a box faded by its opacity still masks its descendants
    // at full strength.
    Brush stencil(pass.list, pass.toWorld, colors::WHITE, pass.pixelsPerUnit);
    pass.list.BeginMask();
    box.Paint(stencil);
    pass.list.ApplyMask();
  }
  if (box.isClipping) {
    pass.window = Affine(pass.toWorld).Around(box.LocalRect());
    pass.list.PushClip(pass.window->min, pass.window->max);
  }
  PaintChildren(box, pass);
  if (box.isClipping) pass.list.PopClip();
  if (isMasking) pass.list.PopMask();
}

void Canvas::PaintChildren(Box& box, const Pass& pass) {
  const bool isList = pass.window && dynamic_cast<Stack*>(&box);
  for (Node* node : box.GetNode().Children()) {
    if (!node->IsActive()) continue;
    Box* child = node->Peek<Box>();
    if (!child) {
      pass.list.AddModels(*node, pass.tint.a);
      continue;
    }
    Pass inner = pass;
    // Built up from the pass, not taken from `WorldMatrix`, so that the looks of the ancestors
    // carry over.
    inner.toWorld *= Compose(node->LocalPosition(), node->LocalRotation(), node->LocalScale());
    const auto reach = [&] { return Affine(inner.toWorld).Around(Inset(child->LocalRect(), -OVERHANG)); };
    if (!isList || !reach().Intersection(*pass.window).IsEmpty()) PaintBox(*child, inner);
  }
}

}  // namespace qb::ui

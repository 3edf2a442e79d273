/*
 * Keeps the layout up to date, finds boxes by screen point or by path, and hands pointer events to
 * the router. Invalid boxes wait in a queue that `Settle` works through, and canvases list
 * themselves while enabled. `Hit` settles first, so that points are tested against current sizes.
 */
#include "engine/ui/interface.h"

#include "engine/base/guard.h"
#include "engine/ui/canvas.h"
#include "engine/world/scenes.h"
#include "engine/world/screen.h"

namespace qb::ui {
namespace {

// Each round settles one more level of nesting. The limit only ends a layout that contradicts itself.
constexpr int MOST_LAYOUT_ROUNDS = 32;

void Collect(const Node& parent, std::string_view path, std::vector<Box*>& found) {
  const size_t slash = path.find('/');
  for (const Node* node : parent.Children()) {
    if (node->IsDoomed()) continue;
    if (node->Name() == path.substr(0, slash)) {
      if (slash != std::string_view::npos) {
        Collect(*node, path.substr(slash + 1), found);
      } else if (Box* box = node->Peek<Box>()) {
        found.push_back(box);
      }
    }
    // The whole path is tried again below each node, matched or not, so a name may lie at any
    // depth. A box can be found twice, as B in A/A/B for "A/B".
    Collect(*node, path, found);
  }
}

// Whether `a` comes after `b` in a walk through all the scenes, which is how equal canvases are drawn.
bool ComesLater(const Node& a, const Node& b) {
  const auto route = [](const Node& end) {
    std::vector<long> steps;
    const Node* node = &end;
    for (; node->Parent(); node = node->Parent().Get()) steps.insert(steps.begin(), node->SiblingIndex());
    const auto& roots = Scenes::Roots();
    const auto scene = std::ranges::find_if(roots, [&](const Node* root) { return end.IsWithin(*root); });
    // Routes compare step by step from the scene down, so {0, 1, 2} comes after {0, 1, 1, 5}, and
    // a node comes after its ancestors.
    steps.insert(steps.begin(), {scene - roots.begin(), node->SiblingIndex()});
    return steps;
  };
  return route(a) > route(b);
}

}  // namespace

void Settle() { World::Get<Interface>().Settle(); }

Ref<Box> HitTest(Vec2 screenPoint) { return World::Get<Interface>().Hit(screenPoint); }

bool IsOnShow(const Box& box) {
  const Canvas* canvas = box.FindCanvas();
  return box.GetNode().IsLive() && canvas && canvas->IsShown();
}

Ref<Box> Find(std::string_view path) {
  std::vector<Box*> found;
  for (const Node* root : Scenes::Roots()) Collect(*root, path, found);
  if (found.empty()) return nullptr;
  const auto shown = std::ranges::find_if(found, [](const Box* box) { return IsOnShow(*box); });
  return shown != found.end() ? *shown : found.front();
}

void Interface::Settle() {
  if (std::exchange(fittedScreenSize, Screen::Size()) != Screen::Size()) {
    for (const Ref<Canvas>& canvas : canvases) canvas->FitScreen();
  }
  for (int round = 0; round < MOST_LAYOUT_ROUNDS && !invalidBoxes.empty(); ++round) {
    // The queue is emptied first, because `Arrange` may add boxes to it; those wait for the next
    // round.
    for (const Ref<Box>& box : std::exchange(invalidBoxes, {})) {
      if (!box) continue;
      // Cleared before `Arrange`, so that a mark set meanwhile survives.
      box->isInvalid = false;
      Contain([&] { box->Arrange(); });
    }
  }
}

Box* Interface::Hit(Vec2 screenPoint) {
  Settle();
  const Canvas* front = nullptr;
  Box* frontBox = nullptr;
  for (const Ref<Canvas>& canvas : canvases) {
    Box* box = front && front->IsAbove(*canvas) ? nullptr : canvas->Hit(screenPoint);
    // Canvases below the front one were skipped above, so this one is either higher or of equal
    // rank, where the later in the scenes wins.
    if (box && (!front || canvas->IsAbove(*front) || ComesLater(canvas->GetNode(), front->GetNode()))) {
      front = canvas.Get();
      frontBox = box;
    }
  }
  return frontBox;
}

void Interface::DispatchPointers() {
  for (const PointerEvent& event : Input::PointerEvents()) router.Route(event);
}

}  // namespace qb::ui

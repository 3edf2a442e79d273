/*
 * While the list moves, picks the item nearest the centre from the content's offset, draws the
 * content towards it once scrolling is slow, and sizes its model by how close it is. The items are
 * gathered once, on creation.
 */
#include "game/core/widgets/scroll_snap_selector.h"

#include "engine/base/lists.h"
#include "engine/world/world.h"

namespace qb {
namespace {

constexpr float CENTERED_MODEL_SCALE = 700;

}  // namespace

ScrollSnapSelector::ScrollSnapSelector() {
  Horizontal();
  Drags().begin.Add([this](const ui::Touch&) { isDrag = true; });
  Drags().end.Add([this](const ui::Touch&) { isDrag = false; });
}

void ScrollSnapSelector::OnCreate() {
  for (const Node* child : content->GetNode().Children()) {
    if (const auto item = child->Get<ScrollMoxtarItemController>()) scrollMoxtarItemList.push_back(item);
  }
}

void ScrollSnapSelector::OnFrame() {
  const float speed = std::abs(Velocity().x);
  if (speed == 0 || scrollMoxtarItemList.empty()) return;

  // The content can be dragged beyond either end.
  Vec2 place = content->Position();
  // With items 230 wide, an offset of -500 is 2.17 items along, so item 2 is chosen and its
  // resting offset is -460.
  centerContentIndex = Clamp(RoundToInt(-place.x / contentChildWidth), 0, Count(scrollMoxtarItemList) - 1);
  const auto center = static_cast<float>(centerContentIndex);
  if (speed < stopScrollVelocity && !isDrag) {
    place.x = Lerp(place.x, -contentChildWidth * center, smooth * Time::Delta());
    content->SetPosition(place);
  }

  // Without this, the item that has just left the centre would keep its last enlarged scale.
  if (centerContentIndex != tempContentIndex) scrollMoxtarItemList[tempContentIndex]->InitializeMoxtarScale();
  const float scale = Clamp01(1 - std::abs(center + place.x / contentChildWidth)) * CENTERED_MODEL_SCALE;
  scrollMoxtarItemList[centerContentIndex]->moxtarObj->SetLocalScale({scale, scale, 0});
  tempContentIndex = centerContentIndex;
}

}  // namespace qb

#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"

namespace qb {

// One item of a `ScrollSnapSelector`. It remembers how large its model was made.
class ScrollMoxtarItemController : public Component {
 public:
  void InitializeMoxtarScale() { moxtarObj->SetLocalScale(defaultMoxtarScale); }

  Ref<Node> moxtarObj;

 private:
  void OnCreate() override { defaultMoxtarScale = moxtarObj->LocalScale(); }

  Vec3 defaultMoxtarScale;
};

// A sideways list that settles on whole items and enlarges the model of the one in the centre.
class ScrollSnapSelector : public ui::Widget<ScrollSnapSelector, ui::ScrollView> {
 public:
  ScrollSnapSelector();

  int GetSelectContentIndex() const { return centerContentIndex; }

  float smooth = 25;
  float contentChildWidth = 230;
  float stopScrollVelocity = 500;  // Snapping starts below this speed.

 private:
  void OnCreate() override;
  void OnFrame() override;

  bool isDrag = false;
  int centerContentIndex = 0;
  int tempContentIndex = 0;  // The centred item of the previous frame.
  std::vector<Ref<ScrollMoxtarItemController>> scrollMoxtarItemList;
};

}  // namespace qb

#pragma once

#include <functional>
#include <vector>

#include "engine/anim/state_machine.h"
#include "engine/ui/cell_view.h"
#include "engine/ui/ui_fwd.h"
#include "game/home/top/moxtar_cell_dto.h"

namespace qb {

class MoxtarScrollViewCell;
class OutGameUIManager;
class TopPanelManager;

struct MoxtarScrollViewContext {
  std::function<void(MoxtarScrollViewCell&)> OnPressedCell;
};

// One place of the carousel. It borrows its unit's model from the home scene's pools.
class MoxtarScrollViewCell : public ui::Cell<MoxtarCellDto, MoxtarScrollViewContext> {
 public:
  void UpdateContent(const MoxtarCellDto& itemData) override;
  void UpdatePosition(float position) override;
  void OnPressedCell() { Call(context->OnPressedCell, *this); }

  int moxtarDataId = 0;

  // --- Wired by the template.
  Ref<Animator> animator;  // Its state "scroll" carries the cell from the left edge to the right.
  Ref<ui::Button> button;
  Ref<Node> ThreeDObjectContainer;

 private:
  static constexpr NameId scrollTriggerHash = "scroll";

  void OnCreate() override;
  void OnEnable() override { UpdatePosition(currentPosition); }

  Ref<Node> moxtarObject;
  Vec3 tempThreeDObjectContainerPosition{0};
  float currentPosition = 0;
};

// The carousel of units. It tells the top panel which one rests in the centre, and when none does.
class MoxtarScrollView : public ui::CellView<MoxtarCellDto, MoxtarScrollViewContext> {
 public:
  void UpdateData(const std::vector<MoxtarCellDto>& data);
  void FormatImages() { UpdateContents({}); }
  void JumpTo(int index);
  // Both go to the hunter that was last taken into a match.
  void JumpTo();
  void ScrollTo();
  int GetCurrentIndex() const { return currentIndex; }

  // --- Wired by the scene.
  Ref<Animator> haloAnimationController;  // Draws back while "isPull" is set.
  Ref<TopPanelManager> topPanelManager;
  Ref<OutGameUIManager> outGameUIManager;
  Ref<ui::Scroller> scroller;
  Template cellPrefab;

 private:
  const Template& CellPrefab() const override { return cellPrefab; }
  void OnCreate() override;

  void OnCameToRest(int index);
  void OnItemSelected(int index);
  void OnUpdatePosition();
  void OnPressedCell(MoxtarScrollViewCell& cell);

  int currentIndex = 0;
  bool haloOpening = false;  // Just after a selection, whose own settling must not clear it again.
};

}  // namespace qb

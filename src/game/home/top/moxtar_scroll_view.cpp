/*
 * Runs a carousel whose cells borrow their models from shared pools, and turns the scroller's
 * events into the state of the top panel. Coming to rest leads through OnCameToRest to
 * OnItemSelected, which shows the unit's name, rarity and lock and sets the play buttons. Moving
 * away leads to OnUpdatePosition, which takes all that back. Between the two stands `haloOpening`,
 * which makes movement count for nothing during the first half second after a selection.
 * `currentIndex` is the place last selected or jumped to, and the one a pinned unit returns to.
 */
#include "game/home/top/moxtar_scroll_view.h"

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/scroller.h"
#include "game/core/delay_action.h"
#include "game/core/general_data_manager.h"
#include "game/home/out_game_manager.h"
#include "game/home/out_game_ui_manager.h"
#include "game/home/top/top_panel_manager.h"
#include "game/unit/view/unit_common_controller.h"

namespace qb {
namespace {

constexpr float SETTLING_SECONDS = 0.5f;
// So short that the glide looks like a jump, though it still goes through the scroller's ScrollTo.
constexpr float INSTANT_SCROLL_SECONDS = 0.0001f;
constexpr float SURVIVOR_SCALE = 0.75f;
constexpr float SURVIVOR_SHIFT = 40;

}  // namespace

void MoxtarScrollViewCell::OnCreate() {
  // The shift for survivors is always added to this starting place. Adding it to the current place
  // would push a reused cell 40 further each time.
  tempThreeDObjectContainerPosition = ThreeDObjectContainer->LocalPosition();
  button->OnClick(*this, &MoxtarScrollViewCell::OnPressedCell);
}

// The animation serves as a path: the cell is posed at `position` within the "scroll" state, and
// speed 0 keeps it from playing on. The stored value lets OnEnable restore the pose.
void MoxtarScrollViewCell::UpdatePosition(float position) {
  currentPosition = position;
  animator->Play(scrollTriggerHash, position);
  animator->speed = 0;
}

void MoxtarScrollViewCell::UpdateContent(const MoxtarCellDto& itemData) {
  const OutGameManager& manager = *OutGameManager::Instance();
  // The pool must already hold this id, because `at` throws for a missing one.
  moxtarObject = (itemData.isMoxtar ? manager.moxtarObjectPool : manager.survivorObjectPool).at(itemData.id);
  moxtarDataId = itemData.id;

  // The model shown before may have gone to another cell since, so only those that are still here are hidden.
  for (Node* model : std::vector(ThreeDObjectContainer->Children())) {
    if (moxtarObject != model) model->SetActive(false);
  }
  ThreeDObjectContainer->SetLocalPosition(tempThreeDObjectContainerPosition +
                                          RIGHT * (itemData.isMoxtar ? 0 : SURVIVOR_SHIFT));
  // Takes the model over from whichever cell had it. The local pose survives the move, so scale,
  // position and rotation are all set anew below.
  moxtarObject->SetParent(ThreeDObjectContainer.Get(), Keep::LocalPose);
  moxtarObject->SetLocalScale(itemData.isMoxtar ? 1 : SURVIVOR_SCALE);
  moxtarObject->SetLocalPosition(Vec3(0));
  moxtarObject->SetLocalRotation(Quat(1, 0, 0, 0));
  moxtarObject->SetActive(true);

  UnitCommonController& look = *moxtarObject->Get<UnitCommonController>();
  look.SetUIRenderSetting();
  itemData.isHold ? look.CloseSilhouette() : look.OpenSilhouette();
}

void MoxtarScrollView::OnCreate() {
  scroller->selected.Add(*this, &MoxtarScrollView::OnCameToRest);
  scroller->moved.Add(*this, &MoxtarScrollView::UpdatePosition);
  scroller->movedAway.Add(*this, [this](float) { OnUpdatePosition(); });
  context->OnPressedCell = [this](MoxtarScrollViewCell& cell) { OnPressedCell(cell); };
}

void MoxtarScrollView::UpdateData(const std::vector<MoxtarCellDto>& data) {
  UpdateContents(data);
  scroller->SetTotalCount(Count(data));
  // A shorter list can leave the index past its end: with 5 units, 7 becomes 4.
  OnItemSelected(std::min(currentIndex, Count(data) - 1));
}

void MoxtarScrollView::JumpTo(int index) {
  // With 5 units, 9 becomes 4. With none, the inner `max` keeps the upper bound at 0 instead of
  // -1.
  currentIndex = Clamp(index, 0, std::max(0, scroller->TotalCount() - 1));
  scroller->JumpTo(currentIndex);
}

void MoxtarScrollView::JumpTo() { JumpTo(GeneralDataManager::Instance()->selectedMoxtarIndex); }

void MoxtarScrollView::ScrollTo() {
  scroller->ScrollTo(GeneralDataManager::Instance()->selectedMoxtarIndex, INSTANT_SCROLL_SECONDS);
}

// A short glide leaves the buttons usable, and a second finger can drag on under a pop-up. What the player pressed
// was meant for the unit on show then, so the carousel goes back to it.
void MoxtarScrollView::OnCameToRest(int index) {
  // Settling back on the same unit leaves its info panel open; only a real change closes it.
  if (index != currentIndex) {
    if (topPanelManager->IsUnitPinned()) return JumpTo(currentIndex);
    topPanelManager->CloseFlaverTextPanel();
  }
  OnItemSelected(index);
}

void MoxtarScrollView::OnItemSelected(int index) {
  haloOpening = true;
  StartTask(DelayAction::Delay(SETTLING_SECONDS, [this] { haloOpening = false; }));
  haloAnimationController->SetBool("isPull", false);
  currentIndex = index;

  TopPanelManager& top = *topPanelManager;
  top.SetMoxtarName(index);
  top.SetMoxtarRality(index);
  top.OpenLockPanel(index);
  // The index counts within the list of the current mode, so each mode needs its own check.
  if (top.IsSurvivorMode() ? top.IsHoldSurvivor(index) : top.IsHoldMoxtar(index)) {
    top.EnablePlayButton();
    top.EnableRoomMatchButton();
  } else {
    top.DisablePlayButton();
    top.DisableRoomMatchButton();
  }
}

// Undoes what OnItemSelected showed. The buttons go off as well, since no unit rests in the centre
// to be played.
void MoxtarScrollView::OnUpdatePosition() {
  if (haloOpening) return;
  haloAnimationController->SetBool("isPull", true);
  TopPanelManager& top = *topPanelManager;
  top.FormatMoxtarName();
  top.FormatMoxtarRality();
  top.CloseLockPanel();
  top.CloseFlaverTextPanel();
  outGameUIManager->CloseHoldItemFlavorPanel();
  top.DisablePlayButton();
  top.DisableRoomMatchButton();
}

void MoxtarScrollView::OnPressedCell(MoxtarScrollViewCell& cell) {
  // Only the unit in the centre opens its info; a tap on a neighbour ends here.
  if (cell.moxtarDataId != topPanelManager->GetCurrentUnitId()) return;
  topPanelManager->OpenFlaverTextPanel(cell.moxtarDataId);
  outGameUIManager->CloseHoldItemFlavorPanel();
}

}  // namespace qb

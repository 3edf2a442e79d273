// TopPanelManager: what is shown of the unit in the carousel's centre.
#include "engine/base/guard.h"
#include "engine/base/lists.h"
#include "engine/ui/toggle.h"
#include "game/core/common_panel/image_scroll_view.h"
#include "game/core/data/game_datas.h"
#include "game/home/services.h"
#include "game/home/top/flaver_text_controller.h"
#include "game/home/top/moxtar_scroll_view.h"
#include "game/home/top/top_panel_manager.h"

namespace qb {
namespace {

using namespace home;

// Stored in place of a unit id when the favourite is taken back.
constexpr int NO_FAVORITE = 0;
constexpr float DISABLED_WORD_ALPHA = 0.5f;

// An index outside the list counts as not held, so callers need not check the range first.
bool IsHeld(const std::vector<MoxtarCellDto>& cells, int index) {
  return HasIndex(cells, index) && cells[index].isHold;
}

}  // namespace

// The id follows the carousel. A step that reads it again after a pop-up gets whichever unit is
// centred by then.
int TopPanelManager::GetCurrentUnitId() const { return At(ShownCells(), scrollView->GetCurrentIndex()).id; }

// The purchase and level-up steps read the centred unit again on submit, so the carousel must not
// move on while a pop-up asks about a unit.
bool TopPanelManager::IsUnitPinned() const {
  return popupPanelBase->IsActive() || Common().commonPopUpPanel->IsActive() ||
         Common().imageScrollerPopup->GetNode().IsActive() || Common().IsLoading();
}

bool TopPanelManager::IsHoldMoxtar(int index) const { return IsHeld(moxtarListOnTopScroll, index); }

// A survivor's id serves as its index in survivorList, whereas IsHoldMoxtar() takes a position in
// the carousel's own list.
bool TopPanelManager::IsHoldSurvivor(int survivorId) const { return IsHeld(survivorList, survivorId); }

void TopPanelManager::SetMoxtarName(int moxtarListIndex) {
  if (!HasIndex(ShownCells(), moxtarListIndex)) return;
  const MoxtarCellDto& cell = ShownCells()[moxtarListIndex];
  moxtarName->SetText(Localized(cell.IsSecret() ? "LOCK_SECRET_MOXTAR_NAME" : cell.avatarName));
}

void TopPanelManager::FormatMoxtarName() { moxtarName->SetText(""); }

// The stars are cleared first, or a unit of lower rarity would keep those of the one before.
// Rarity 3 lights images 0, 1 and 2; a secret hunter lights the single image at SECRET_RARITY; a
// survivor lights none.
void TopPanelManager::SetMoxtarRality(int moxtarListIndex) {
  FormatMoxtarRality();
  if (IsSurvivorMode()) return;
  const MoxtarCellDto& cell = At(moxtarListOnTopScroll, moxtarListIndex);
  if (cell.IsSecret()) return At(rarityStarImages, MoxtarCellDto::SECRET_RARITY)->SetActive(true);
  for (int star = 0; star < cell.rarity; ++star) At(rarityStarImages, star)->SetActive(true);
}

void TopPanelManager::FormatMoxtarRality() {
  for (const Ref<Node>& star : rarityStarImages) star->SetActive(false);
}

// An index without a cell counts as unlocked. The purchase button is hidden here but not shown,
// since that is left to UpdateFlaverTextPanel().
void TopPanelManager::OpenLockPanel(int index) {
  const bool isLocked = HasIndex(ShownCells(), index) && !ShownCells()[index].isHold;
  lockPanel->SetActive(isLocked);
  if (!isLocked) purchaseButton->SetActive(false);
}

void TopPanelManager::SetPlayable(bool isPlayable) {
  playButton->SetInteractable(isPlayable);
  const float alpha = isPlayable ? 1 : DISABLED_WORD_ALPHA;
  for (const auto& word : {playButtonIconPlay, playButtonIconSet}) word->SetAlpha(alpha);
  for (const auto& word : {playButtonIconPlayJp, playButtonIconSetJp}) word->SetAlpha(alpha);
}

// Ignored in survivor mode, so a switch to hunters must come before this call. Disabling works in
// both modes.
void TopPanelManager::EnableRoomMatchButton() {
  if (!IsSurvivorMode()) roomMatchButton->SetInteractable(true);
}

void TopPanelManager::DisableRoomMatchButton() { roomMatchButton->SetInteractable(false); }

void TopPanelManager::OnClickMoxtarInfoButton() {
  Guard([&] { OpenFlaverTextPanel(GetCurrentUnitId()); });
}

// Works as a switch: if the panel is open it closes, whatever unit is asked for. Code that wants
// the panel shown has to close it beforehand.
void TopPanelManager::OpenFlaverTextPanel(int unitId) {
  Guard([&] {
    if (flaverTextPanel->IsActive()) return CloseFlaverTextPanel();
    Audio().PlaySE("POP_UP");
    UpdateFlaverTextPanel(unitId);
  });
}

void TopPanelManager::UpdateFlaverTextPanel(int unitId) {
  // Both lists are indexed by unit id here, not by carousel position. A held unit gets the
  // favourite toggle and one not held gets the purchase button, so the two do not show together.
  const bool isHold = At(IsSurvivorMode() ? survivorList : moxtarList, unitId).isHold;
  favoriteToggle->SetOn(Profile().GetFavoriteMoxtar() == unitId);
  favoriteToggle->SetActive(isHold);
  purchaseButton->SetActive(!isHold);
  if (IsSurvivorMode()) {
    flaverTextController->OpenFlaverTextSurvivor(GameDatas::SurvivorDatas[unitId], isHold);
  } else {
    flaverTextController->OpenFlaverTextMoxtar(General().GetMoxtarDataOnGear(unitId).value(), isHold);
  }
}

void TopPanelManager::CloseFlaverTextPanel() {
  flaverTextPanel->SetActive(false);
  purchaseButton->SetActive(false);
  favoriteToggle->SetActive(false);
}

void TopPanelManager::OnClickFavoriteToggle(ui::Toggle& toggle) {
  Guard([&] { Profile().SetFavoriteMoxtar(toggle.IsOn() ? NO_FAVORITE : GetCurrentUnitId()); });
}

}  // namespace qb

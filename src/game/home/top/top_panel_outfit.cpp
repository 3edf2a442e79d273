// TopPanelManager: a hunter's gear and a survivor's skins, both chosen in the list pop-up.
#include "engine/base/guard.h"
#include "engine/ui/label.h"
#include "game/core/data/game_datas.h"
#include "game/core/delay_action.h"
#include "game/core/widgets/common_scroll_pop_up_controller.h"
#include "game/home/out_game_manager.h"
#include "game/home/services.h"
#include "game/home/top/top_panel_manager.h"
#include "game/unit/view/unit_common_controller.h"

namespace qb {
namespace {

using namespace home;

constexpr float GEAR_TUTORIAL_DELAY = 0.3f;

// An unknown id throws instead of giving null, so callers can price the gear without a check of
// their own.
const GearParamater& GearOf(int gearId) {
  const GearParamater* gear = GameDatas::GearData.FindById(gearId);
  if (!gear) throw std::out_of_range(fmt::format("there is no gear {}", gearId));
  return *gear;
}

void OpenGearTutorial() {
  // The flag is stored when the tutorial opens, not at the press, so a delay that is cut short
  // leaves the tutorial for the next time.
  Profile().SetNotFirstOpenGear(true);
  Common().OpenGearTutorial();
}

}  // namespace

void TopPanelManager::ShowList(std::string_view titleKey) {
  commonScrollPopUpTitle->SetText(Localized(titleKey));
  ShowPopUp(commonScrollPopUpPanel->GetNode());
}

void TopPanelManager::OnClickGearButton() {
  Guard([&] {
    if (!Profile().IsNotFirstOpenGear()) StartRoutine(DelayAction::Delay(GEAR_TUTORIAL_DELAY, OpenGearTutorial));
    const int moxtarId = GetCurrentUnitId();
    const int* equipped = General().moxtarGearEquipDatas.Find(moxtarId);
    ShowList("HOME_GEAR");
    // A hunter without an entry in the table has nothing equipped, and 0 is passed for it.
    commonScrollPopUpPanel->OpenGear(moxtarId, equipped ? *equipped : 0, false);
    Audio().PlaySE("POP_UP");
  });
}

void TopPanelManager::OpenGearUnlockPopUp(int gearId) {
  OpenUnlockPopUp(Localized("GEAR_UNLOCK"), "ASK_GEAR_UNLOCK", PriceOf(GearOf(gearId)),
                  [this, gearId] { GearUnlockSubmit(gearId); });
  // Marks the unlock pop-up as opened for gear; OnClickCanselInputPopup clears the mark.
  isOpenedGearUnlockPanel = true;
}

void TopPanelManager::GearUnlockSubmit(int gearId) {
  Guard([&] {
    HideUnlockPopUp();
    // The price is looked up again from the id, not carried over from the pop-up. The first action
    // hands over the gear; the second plays the sound and gives the notice, whose OK leads back to
    // the gear list.
    Buy(
        PriceOf(GearOf(gearId)), [&] { UnlockGear(gearId); },
        [&] {
          Audio().PlaySE("GACHA_GET_MOXTAR");
          Ask(Localized("GEAR_UNLOCK＿DETAIL"),
              [this] { CloseGearUnlockPopUp(); });  // The key's low line is full-width.
        });
  });
}

void TopPanelManager::CloseGearUnlockPopUp() {
  OpenFlaverTextPanel(GetCurrentUnitId());
  // Going through the gear button's own handler reads the equipped gear again and reopens the
  // list.
  OnClickGearButton();
}

void TopPanelManager::OnClickChangeSurvivorSkinButton() {
  Guard([&] {
    const int survivorId = GetCurrentUnitId();
    // The filter works on a copy, so the skins of the other survivors stay in `holdSurvivorSkins`.
    std::vector<SurvivorSkinParamater> skins = holdSurvivorSkins;
    std::erase_if(skins, [&](const SurvivorSkinParamater& skin) { return skin.survivorId != survivorId; });
    ShowList("HOME_SKINS");
    commonScrollPopUpPanel->OpenSurvivorSkin(survivorId, skins);
    CloseFlaverTextPanel();
  });
}

void TopPanelManager::ChangeSurvivorSkin(const SurvivorSkinParamater& skinData) {
  ClosePopUpBase();
  // The model must be in the pool already, where LoadSurvivorList puts it; at() throws for a
  // survivor without one.
  Node& model = *OutGameManager::Instance()->survivorObjectPool.at(skinData.survivorId);
  model.Get<UnitCommonController>()->SetUpSurvivorSkin(skinData);
  // Only the order number is kept. WornSkin finds the row again from it and the avatar.
  Profile().SetSurvivorEquipSkinList(skinData.survivorId, skinData.orderId);
}

}  // namespace qb

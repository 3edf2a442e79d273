/*
 * Counts taps on two buttons and, once both have enough, offers the profile's reserve copy in a
 * pop-up whose handler restores it.
 */
#include "game/home/hidden_restore_controller.h"

#include "game/home/services.h"
#include "game/profile/profile_keys.h"

namespace qb {

using namespace home;

void HiddenRestoreController::CountTap(int& counter) {
  ++counter;
  if (debugCounter1 >= TAPS_NEEDED && debugCounter2 >= TAPS_NEEDED) ReviveSaveData();
}

void HiddenRestoreController::ReviveSaveData() {
  if (Profile().IsUseReserveSaveData()) return;
  const std::string reserve = Profile().GetString_VelquonData(keys::RESERVE.name, "");
  if (reserve.empty()) return;
  Common().OpenCommonPopUp(Localized("SHOP_POPUP_DEBUG"), [reserve](bool) {
    const bool isRestored = Profile().SetAllSaveData(reserve, false);
    Common().OpenCoinPanel();
    Common().LoadOutGameScene();
    // Set only after a successful restore, so that a failed one can be tried again.
    if (isRestored) Profile().SetUseReserveSaveData(true);
  });
}

}  // namespace qb

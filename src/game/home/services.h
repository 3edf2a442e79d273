// Short names for the long-lived services, for the home screen's source files.
#pragma once

#include "game/core/audio_manager.h"
#include "game/core/common_panel_manager.h"
#include "game/core/general_data_manager.h"
#include "game/core/text/localize.h"
#include "game/profile/player_data_manager.h"

namespace qb::home {

inline PlayerDataManager& Profile() { return *PlayerDataManager::Instance(); }
inline GeneralDataManager& General() { return *GeneralDataManager::Instance(); }
inline CommonPanelManager& Common() { return *CommonPanelManager::Instance(); }
inline AudioManager& Audio() { return *AudioManager::Instance(); }

inline bool IsJapanese() { return CurrentLanguage() == SystemLanguage::Japanese; }

// In the profile, and in the copy of it that the gear lists read.
inline void UnlockGear(int gearId) {
  Profile().SetGearUnlock(gearId);
  General().moxtarGearUnlockDatas = Profile().GetGearUnlockDataAll();
}

// The copies of the profile's hunter levels and gears that the home screen keeps, read again.
inline void ReadUnitCopies() {
  General().moxtarLevelDatas = Profile().GetMoxtarLevelAll();
  General().moxtarGearUnlockDatas = Profile().GetGearUnlockDataAll();
  General().moxtarGearEquipDatas = Profile().GetEquipGearAll();
}

}  // namespace qb::home

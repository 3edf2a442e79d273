/*
 * Starts the shared service and answers questions about gear and computer players. OnCreate loads
 * the texts, and OnStart then sets up advertisements and analytics. The gear methods combine the
 * per-hunter maps copied from the profile with the master tables in GameDatas, and the larger
 * rules are built from the small lookups.
 */
#include "game/core/general_data_manager.h"

#include "engine/base/lists.h"
#include "engine/base/random.h"
#include "engine/platform/platform.h"
#include "game/core/data/game_datas.h"
#include "game/core/data/npc_name_datas.h"
#include "game/core/define.h"
#include "game/profile/player_data_manager.h"

namespace qb {

void GeneralDataManager::OnCreate() {
  if (CheckInstance()) GetNode().MakePersistent();
  LoadDefineTextData();
}

void GeneralDataManager::OnStart() {
  InitAds();
  Platform::Get().analytics->CheckDependencies([](int status) {
    // The opening event is sent only from this callback, once the dependencies are reported as
    // available.
    if (status != Analytics::AVAILABLE) return Log::Error("the analytics dependencies are unresolved: {}", status);
    Platform::Get().analytics->Send(Analytics::APP_OPEN);
  });
}

int GeneralDataManager::GetEquipGearSlotId(int moxtarId) const {
  const int* gearId = moxtarGearEquipDatas.Find(moxtarId);
  return gearId ? *gearId : 0;
}

bool GeneralDataManager::HoldsGear(int moxtarId, int gearId) const {
  const GearList* gears = moxtarGearUnlockDatas.Find(moxtarId);
  return gears && FindIf(*gears, [&](const GearParamater* gear) { return gear->id == gearId; });
}

// Debug mode counts every gear as unlocked, whatever the profile holds.
bool GeneralDataManager::IsUnlockGear(int moxtarId, int gearId) const {
  return PlayerDataManager::Instance()->isDebugMode || HoldsGear(moxtarId, gearId);
}

// Gear that is already unlocked gives false, so in debug mode nothing is left to unlock. Ordinary
// gear needs its predecessor: orderId 2 requires the same hunter to hold the non-EX gear with
// orderId 1. If the table has no such predecessor, the answer is false.
bool GeneralDataManager::IsDoUnlockGear(int moxtarId, int gearId) const {
  const GearParamater* gear = GameDatas::GearData.FindById(gearId);
  if (!gear || IsUnlockGear(moxtarId, gearId)) return false;
  if (gear->isEx || gear->orderId == 0) return true;
  const GearParamater* previous = GameDatas::GearData.Find([&](const GearParamater& other) {
    return other.moxtarId == moxtarId && !other.isEx && other.orderId == gear->orderId - 1;
  });
  return previous && HoldsGear(moxtarId, previous->id);
}

std::optional<MoxtarParamater> GeneralDataManager::GetMoxtarDataOnGear(int moxtarId) const {
  return GetMoxtarDataOnGear(moxtarId, GetEquipGearSlotId(moxtarId));
}

std::optional<MoxtarParamater> GeneralDataManager::GetMoxtarDataOnGear(int moxtarId, int equipGearId) {
  const MoxtarParamater* row = GameDatas::MoxtarDatas.FindById(moxtarId);
  if (!row) return std::nullopt;
  // The skills are overwritten below, so the work is done on a deep copy and the shared master row
  // keeps its own values.
  MoxtarParamater moxtar = row->DeepCopy();
  const GearParamater* gear = GameDatas::GearData.FindById(equipGearId);
  if (!gear || gear->gearType != GearParamater::GearType::exchangeSkill) return moxtar;
  // The gear's lists run in parallel: with target slots {2, 0}, entry 0 replaces the skill in slot
  // 2 and entry 1 the one in slot 0. Both exchange lists need an entry for every target slot.
  for (int k = 0; k < gear->targetSkillSlotId.Count(); ++k) {
    const int slot = gear->targetSkillSlotId[k];
    moxtar.growthType[slot] = gear->exchangeSkillType[k];
    moxtar.growthGrade[slot] = gear->exchangeSkillGrade[k];
  }
  moxtar.gearEffectSkillSlots = gear->targetSkillSlotId;
  return moxtar;
}

std::vector<int> GeneralDataManager::GetRandomAIName() const {
  const int rowCount = NpcNameMaster ? Count(NpcNameMaster->dataArray) : 0;
  std::vector<int> rows;
  for (int pick = 0; pick < Define::MAX_GAME_PLAYER - 1; ++pick) {
    // The draws are limited so that a short table cannot loop forever. With 2 rows only row 0 can
    // be drawn, so the second pick gives up after 3 draws and the result is shorter.
    for (int draw = 0; draw <= rowCount; ++draw) {
      const int row = Random::Range(0, rowCount - 1);  // never the last one
      if (rowCount > 0 && Contains(rows, row)) continue;
      rows.push_back(row);
      break;
    }
  }
  return rows;
}

std::string GeneralDataManager::GetAIDummyGuid() {
  return NPCNameDatas::NPCGuid[Random::Range(0, NPCNameDatas::NPCGuid.Count())];
}

}  // namespace qb

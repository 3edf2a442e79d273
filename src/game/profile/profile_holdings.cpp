// PlayerDataManager: units, skins, items, gear and levels.

#include "game/core/data/game_datas.h"
#include "game/core/general_data_manager.h"
#include "game/profile/profile_access.h"

namespace qb {

// Stores `ids` with `id` at its end, unless it is there already.
IdList PlayerDataManager::AddOnce(const TextKey& key, IdList ids, int id) {
  if (!Contains(ids, id)) ids.push_back(id);
  // The list is written back even when the id was already there, so a repeated call still costs a
  // store.
  Store(key, ToProfileText(ids));
  return ids;
}

// Repeats are kept, which match results and items rely on: the same result or item may occur many
// times. Use AddOnce for lists that hold an id once.
void PlayerDataManager::Append(const TextKey& key, int id) {
  IdList ids = ReadOrFailOver<IdList>(key);
  ids.push_back(id);
  Store(key, ToProfileText(ids));
}

IdList PlayerDataManager::GetHoltAvatarId() { return ReadOrFailOver<IdList>(keys::MOXTARS); }
IdList PlayerDataManager::CheckDuplicateAvatar() { return GetHoltAvatarId(); }
// The answer is true when the avatar is not held yet, and CheckDuplicateSurvivor answers in the
// same sense.
bool PlayerDataManager::CheckDuplicateAvatar(int avatarId) { return !Contains(GetHoltAvatarId(), avatarId); }
IdList PlayerDataManager::AddAvatarId(int avatarId) { return AddOnce(keys::MOXTARS, GetHoltAvatarId(), avatarId); }

IdList PlayerDataManager::GetHoldSurvivorId() { return ReadOrFailOver<IdList>(keys::SURVIVORS); }
bool PlayerDataManager::CheckDuplicateSurvivor(int survivorId) { return !Contains(GetHoldSurvivorId(), survivorId); }
// Stores a repeated id a second time, so ask CheckDuplicateSurvivor first if that matters. The
// returned list is read back from the profile.
IdList PlayerDataManager::AddSurvivorId(int survivorId) {
  Append(keys::SURVIVORS, survivorId);
  return GetHoldSurvivorId();
}

IdList PlayerDataManager::GetHoldSurvivorSkin() { return ReadOrFailOver<IdList>(keys::Skins()); }
bool PlayerDataManager::AddHoldSurvivorSkin(int survivorSkinId) {
  AddOnce(keys::Skins(), GetHoldSurvivorSkin(), survivorSkinId);
  // True also for a skin that was already held, so the result does not tell whether anything was
  // added.
  return true;
}

IdMap PlayerDataManager::GetSurvivorEquipSkinList() {
  const IdMap stored = ReadOrFailOver<IdMap>(keys::WORN_SKINS);
  IdMap skins;
  // The survivor table decides which entries exist: survivors without a stored skin get 0, and
  // stored ids that the table lacks are left out.
  for (const SurvivorParamater& survivor : GameDatas::SurvivorDatas) {
    skins[survivor.id] = ValueOr(stored, survivor.id, 0);
  }
  return skins;
}

IdMap PlayerDataManager::SetSurvivorEquipSkinList(int survivorId, int skinOrderId) {
  IdMap skins = GetSurvivorEquipSkinList();
  skins[survivorId] = skinOrderId;
  // Writes the completed map, so the profile afterwards has an entry for each survivor of the
  // table, and entries for unknown survivors are gone.
  Store(keys::WORN_SKINS, ToProfileText(skins));
  return skins;
}

int PlayerDataManager::GetFavoriteMoxtar() { return Read(keys::FAVORITE_MOXTAR); }
void PlayerDataManager::SetFavoriteMoxtar(int moxtarId) { Store(keys::FAVORITE_MOXTAR, moxtarId); }
int PlayerDataManager::GetFavoriteMoxtarOrSelected() {
  const int favorite = GetFavoriteMoxtar();
  // 0 means that no favorite is set, so a favorite with id 0 cannot be told from none and yields
  // the selected moxtar.
  return favorite != 0 ? favorite : GeneralDataManager::Instance()->selectedMoxtarIndex;
}

// An imported profile can name a survivor that this game lacks, and no match could start with that one.
int PlayerDataManager::GetEquipSurvivor() {
  const int survivorId = Read(keys::CHOSEN_SURVIVOR);
  // Only the answer falls back to 0. The stored id stays as it is.
  return GameDatas::SurvivorDatas.Has(survivorId) ? survivorId : 0;
}
void PlayerDataManager::SetEquipSurvivor(int survivorId) { Store(keys::CHOSEN_SURVIVOR, survivorId); }

IdList PlayerDataManager::GetHoldItemIds() { return ReadOrFailOver<IdList>(keys::ITEMS); }

bool PlayerDataManager::AddItemId(int itemId) {
  // A full list refuses the item before anything is written, so the caller must handle false.
  if (Count(GetHoldItemIds()) >= Define::MAX_HOLD_ITEM_COUNT) return false;
  Append(keys::ITEMS, itemId);
  return true;
}

void PlayerDataManager::RemovePeekItemId() { RemoveItemById(0); }

// Takes a position in the list, not an item id. Later items move down by one: removing position 1
// from 5, 7, 9 leaves 5, 9, so positions read earlier no longer fit.
void PlayerDataManager::RemoveItemById(int position) {
  IdList items = GetHoldItemIds();
  // Checked before the erase, which is undefined past the end. RemovePeekItemId therefore throws
  // when no item is held.
  if (!HasIndex(items, position)) {
    throw std::out_of_range("no item is held at position " + std::to_string(position));
  }
  items.erase(items.begin() + position);
  Store(keys::ITEMS, ToProfileText(items));
}

GearList PlayerDataManager::GetGearUnlock(int moxtarId) { return ValueOr(GetGearUnlockDataAll(), moxtarId, {}); }

GearsByMoxtar PlayerDataManager::GetGearUnlockDataAll() {
  GearsByMoxtar gears;
  for (const int id : ReadOrFailOver<IdList>(keys::GEARS)) {
    // Groups the flat list of ids by the moxtar that the gear table names. Ids that the table
    // lacks are left out of the result but stay in the profile.
    if (const GearParamater* gear = GameDatas::GearData.FindById(id)) gears[gear->moxtarId].push_back(gear);
  }
  return gears;
}

bool PlayerDataManager::SetGearUnlock(int gearId) {
  // Parsed directly instead of through ReadOrFailOver, so a text that is no list throws before
  // anything is stored.
  const IdList ids = FromProfileText<IdList>(Read(keys::GEARS));
  if (Contains(ids, gearId)) {
    Log::Error("set gear diplicated:{}", gearId);
    return false;
  }
  AddOnce(keys::GEARS, ids, gearId);
  return true;
}

int PlayerDataManager::GetEquipGear(int moxtarId) { return ValueOr(GetEquipGearAll(), moxtarId, 0); }
IdMap PlayerDataManager::GetEquipGearAll() { return ReadOrFailOver<IdMap>(keys::WORN_GEARS); }
// Checks neither that the gear is unlocked nor that it belongs to this moxtar; the caller has to.
void PlayerDataManager::SetEquipGear(int moxtarId, int gearId) {
  IdMap gears = GetEquipGearAll();
  gears[moxtarId] = gearId;
  Store(keys::WORN_GEARS, ToProfileText(gears));
}

// A moxtar without a record is at level 1. In a profile that has never stored levels, moxtar 0 is
// at 3 through the key's default.
int PlayerDataManager::GetMoxtarLevel(int moxtarId) { return ValueOr(GetMoxtarLevelAll(), moxtarId, 1); }
IdMap PlayerDataManager::GetMoxtarLevelAll() { return ReadOrFailOver<IdMap>(keys::MOXTAR_LEVELS); }

void PlayerDataManager::IncrementMoxtarLevel(int moxtarId, int addLevel) {
  IdMap levels = GetMoxtarLevelAll();
  // Looked up before the subscript below, which would create the entry and hide that there was no
  // record.
  const int* level = levels.Find(moxtarId);
  levels[moxtarId] = level ? std::min(SaturatingSum(*level, addLevel), Define::MOXTAR_LEVEL_MAX) : addLevel;
  Write(keys::MOXTAR_LEVELS, ToProfileText(levels));
}

// Removes the whole record instead of writing an empty map, so that reads return to the key's
// default, with moxtar 0 at level 3.
void PlayerDataManager::FormatMoxtarLevel() {
  CryptoPrefs::DeleteKey(keys::MOXTAR_LEVELS.name, true);
  Prefs().Save();
}

}  // namespace qb

#include "game/profile/player_data_manager.h"

#include "engine/world/node.h"
#include "game/core/ranking_loader.h"
#include "game/core/settings.h"
#include "game/profile/crypto.h"
#include "game/profile/profile_access.h"

namespace qb {

void PlayerDataManager::OnCreate() {
  const Bytes saveDataKey = ToBytes(Settings::Current().profileKey);
  Crypto::Init(saveDataKey);
  if (instance) return GetNode().Destroy();
  instance = this;
  GetNode().MakePersistent();
  LoadFailCrySaveList();  // other create hooks read the profile before Init has run
}

void PlayerDataManager::Init() {
  LoadFailCrySaveList();
  isNotFirstPlay = IsNotFirstPlay();
  isNotFirstMoveGachaPanel = IsNotFirstMoveGachaPanel();
  isNotFirstOpenGear = IsNotFirstOpenGear();
  isDebugMode = IsDebugMode();
  isServerDebugMode = IsServerDebugMode();
  langageType = GetLanguageSetting();
  isNameFilter = GetNameFilterFlag();
  isRefundMoxtarLevel = IsRefundMoxtarLevel();
  isReviewed = IsReviewed();
  isDisableCameraEffect = IsDisableCameraEffect();
}

// A record of the reserve copy would be made by its first read and then hide every later copy.
bool PlayerDataManager::IsPlain(const std::string& key) const {
  return key == keys::RESERVE.name || Contains(isFailCrySaveList, key);
}

// A record that cannot be read fails over: its key moves to plain storage for good, which holds an older value or the
// default. So one damaged number costs that number, and never the screen that shows it.
template <class T, class ReadRecord>
T PlayerDataManager::ReadRecordOr(const std::string& key, const T& plain, ReadRecord readRecord) {
  if (IsPlain(key)) return plain;
  try {
    return readRecord();
  } catch (const std::exception&) {
    AddFailCrySaveList(key);
  }
  return IsPlain(key) ? plain : readRecord();
}

std::string PlayerDataManager::GetString_VelquonData(const std::string& key, const std::string& defalutValue) {
  const std::string plain = Prefs().GetString(key, defalutValue);
  return ReadRecordOr(key, plain, [&] { return CryptoPrefs::GetString(key, plain); });
}

int PlayerDataManager::GetInt_VelquonData(const std::string& key, int defalutValue) {
  const int plain = Prefs().GetInt(key, defalutValue);
  return ReadRecordOr(key, plain, [&] { return CryptoPrefs::GetInt(key, plain); });
}

float PlayerDataManager::GetFloat_VelquonData(const std::string& key, float defalutValue) {
  const float plain = Prefs().GetFloat(key, defalutValue);
  return ReadRecordOr(key, plain, [&] { return CryptoPrefs::GetFloat(key, plain); });
}

void PlayerDataManager::SetString_VelquonData(const std::string& key, const std::string& value) {
  IsPlain(key) ? Prefs().SetString(key, value) : CryptoPrefs::SetString(key, value);
}

void PlayerDataManager::SetInt_VelquonData(const std::string& key, int value) {
  IsPlain(key) ? Prefs().SetInt(key, value) : CryptoPrefs::SetInt(key, value);
}

void PlayerDataManager::SetFloat_VelquonData(const std::string& key, float value) {
  IsPlain(key) ? Prefs().SetFloat(key, value) : CryptoPrefs::SetFloat(key, value);
}

void PlayerDataManager::DeleteKey_MoxtarData(const std::string& key) {
  IsPlain(key) ? Prefs().DeleteKey(key) : CryptoPrefs::DeleteKey(key, false);
}

std::vector<std::string> PlayerDataManager::GetFailCrySaveList() {
  return FromProfileText<std::vector<std::string>>(ReadPlain(keys::FAIL_OVER_LIST));
}

void PlayerDataManager::LoadFailCrySaveList() {
  try {
    isFailCrySaveList = GetFailCrySaveList();
  } catch (const std::exception& failure) {
    Log::Error("the fail-over list is unreadable: {}", failure.what());
  }
}

void PlayerDataManager::AddFailCrySaveList(const std::string& key) {
  LoadFailCrySaveList();
  if (Contains(isFailCrySaveList, key)) return;
  isFailCrySaveList.push_back(key);
  Prefs().SetString(keys::FAIL_OVER_LIST.name, ToProfileText(isFailCrySaveList));
  try {
    Prefs().Save();
  } catch (const PreferencesError&) {
    // The player is told; the list waits in memory for the next save, and serves this process meanwhile.
  }
  if (const auto sender = RankingLoader::Instance()) sender->SendScore(key, 0, Define::RANKING_NAME_HUMAN_JUMP);
  Log::Error("AddFailCrySave {}", key);
  onFailOver();
}

}  // namespace qb

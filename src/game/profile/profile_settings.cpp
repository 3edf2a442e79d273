// PlayerDataManager: the player's identity, settings and flags.

#include "engine/base/guard.h"
#include "engine/base/text.h"
#include "engine/platform/cipher.h"
#include "game/core/data/game_datas.h"
#include "game/core/settings.h"
#include "game/profile/profile_access.h"

namespace qb {
namespace {

constexpr int SHORT_GUID_LENGTH = 8;
constexpr int LOW_FRAME_RATE = 30;
constexpr int HIGH_FRAME_RATE = 60;
const std::string YES = "true";

}  // namespace

// A getter must not fail for a save that the disk refuses: the new id serves this process, and waits for the next save.
std::string PlayerDataManager::KeepGuid(const TextKey& key, std::string stored) {
  // The caller reads the stored id, so each can choose how: GetPlayerGuid fails over, while
  // GetPlayerGuid_Collabo uses a plain read.
  if (!stored.empty()) return stored;
  const std::string guid = NewGuid();
  // Written before the save is tried, so that later calls find this id instead of making another
  // one.
  Write(key, guid);
  try {
    Prefs().Save();
  } catch (const PreferencesError&) {
  }
  return guid;
}

// 0 becomes 1 and any other value becomes 0. The result is the new state, which lets callers
// update a cached member in the same statement.
bool PlayerDataManager::Toggle(const IntKey& key) { return Store(key, Read(key) == 0 ? 1 : 0) == 1; }

// A text that is no flag makes the parser throw, and that reaches the callers of the getters built
// on this.
bool PlayerDataManager::ReadFlag(const TextKey& key) { return FromProfileText<bool>(Read(key)); }

// Hands the value back so that a setter can store it and update its member at once. The member is
// assigned last and keeps its old value if the store throws.
bool PlayerDataManager::StoreFlag(const TextKey& key, bool value) {
  Store(key, ToProfileText(value));
  return value;
}

std::string PlayerDataManager::GetPlayerGuid() {
  return KeepGuid(keys::PLAYER_GUID, ReadOrFailOver<std::string>(keys::PLAYER_GUID));
}
// Goes through GetPlayerGuid, so it too creates an id when none is stored. The short form is cut
// anew each time and not stored.
std::string PlayerDataManager::GetPlayerGuidShort() { return text::Cut(GetPlayerGuid(), 0, SHORT_GUID_LENGTH); }

std::string PlayerDataManager::GetUserName() { return Read(keys::USER_NAME); }
std::string PlayerDataManager::AddUserName(const std::string& userName) { return Store(keys::USER_NAME, userName); }

float PlayerDataManager::GetScrollSensitive() { return Read(keys::SCROLL_SENSITIVITY); }
float PlayerDataManager::AddScrollSensitive(float scrollSensitive) {
  return Store(keys::SCROLL_SENSITIVITY, scrollSensitive);
}

float PlayerDataManager::GetBGMVolume() { return Read(keys::MUSIC_VOLUME); }
float PlayerDataManager::AddBGMVolume(float volume) { return Store(keys::MUSIC_VOLUME, volume); }

float PlayerDataManager::GetSEVolume() { return Read(keys::SOUND_VOLUME); }
float PlayerDataManager::AddSEVolume(float volume) { return Store(keys::SOUND_VOLUME, volume); }

int PlayerDataManager::GetFrameRate() {
  // Only 60 is taken from the profile, and anything else counts as 30: a stored 45 gives 30.
  return Read(keys::FRAME_RATE) == HIGH_FRAME_RATE ? HIGH_FRAME_RATE : LOW_FRAME_RATE;
}
int PlayerDataManager::ChangeFrameRate(int currentFrameRate) {
  // Decides by the argument and not by the stored rate: 30 gives 60, and anything else gives 30.
  // Pass the rate in use, such as the result of GetFrameRate.
  return Store(keys::FRAME_RATE, currentFrameRate == LOW_FRAME_RATE ? HIGH_FRAME_RATE : LOW_FRAME_RATE);
}

SystemLanguage PlayerDataManager::GetLanguageSetting() {
  // The profile is read once. After that the cached language answers, so a change written to the
  // key directly would go unnoticed; use SetLanguageSetting.
  if (!langageType) {
    // Every text asks for the language, so a damaged record must not leave the game without one.
    SystemLanguage stored = Platform::Get().device.language;
    // The device language serves twice: as the default when nothing is stored, and as the value
    // that remains when the read fails.
    Contain([&] { stored = SystemLanguage{GetInt_VelquonData(keys::LANGUAGE.name, static_cast<int>(stored))}; });
    // A language without texts becomes English. Only the cache gets this, so the stored choice
    // stays as it was.
    langageType = GameDatas::LocalizedLangData.Contains(stored) ? stored : SystemLanguage::English;
  }
  return *langageType;
}
void PlayerDataManager::SetLanguageSetting(SystemLanguage systemLanguage) {
  // Taken as given, without the check for texts that GetLanguageSetting makes when it first reads
  // the profile. Pass only a language that has texts.
  langageType = systemLanguage;
  Store(keys::LANGUAGE, static_cast<int>(systemLanguage));
}

bool PlayerDataManager::GetNameFilterFlag() { return Read(keys::NAME_FILTER) == 1; }
bool PlayerDataManager::ChangeNameFilterFlag() { return isNameFilter = Toggle(keys::NAME_FILTER); }

bool PlayerDataManager::GetHumanCameraMode() { return Read(keys::HUMAN_CAMERA_MODE) == 1; }
bool PlayerDataManager::SetHumanCameraMode() {
  // Not the same as Toggle for odd values: a stored 2 counts as off here and becomes 1, while
  // Toggle would make it 0.
  return Store(keys::HUMAN_CAMERA_MODE, GetHumanCameraMode() ? 0 : 1) == 1;
}

bool PlayerDataManager::IsDisableCameraEffect() { return Read(keys::DISABLE_CAMERA_EFFECT) == 1; }
void PlayerDataManager::SetDisableCameraEffect(bool isDisabled) {
  // The profile comes first, so that the member does not change if the store throws.
  Store(keys::DISABLE_CAMERA_EFFECT, isDisabled ? 1 : 0);
  isDisableCameraEffect = isDisabled;
}

bool PlayerDataManager::GetHightRightFlag() { return Read(keys::HIGHLIGHT) == 1; }
bool PlayerDataManager::ChangeHightRightFlag() { return Toggle(keys::HIGHLIGHT); }

bool PlayerDataManager::IsCandidacySurvivor() { return Read(keys::CANDIDACY) == 1; }
bool PlayerDataManager::ChangeCandidacySurvivor() { return Toggle(keys::CANDIDACY); }

bool PlayerDataManager::IsDebugMode() { return ReadFlag(keys::DEBUG_MODE); }
void PlayerDataManager::SetDebugMode(bool isOn) { isDebugMode = StoreFlag(keys::DEBUG_MODE, isOn); }

bool PlayerDataManager::IsServerDebugMode() { return ReadFlag(keys::SERVER_DEBUG_MODE); }
void PlayerDataManager::SetServerDebugMode(bool isOn) { isServerDebugMode = StoreFlag(keys::SERVER_DEBUG_MODE, isOn); }

bool PlayerDataManager::IsReviewed() { return Read(keys::REVIEWED) == 1; }
void PlayerDataManager::SetReviewed(bool isShown) {
  Store(keys::REVIEWED, isShown ? 1 : 0);
  isReviewed = isShown;
}

bool PlayerDataManager::IsShowCandidacySurvivorPopUp() { return ReadFlag(keys::CANDIDACY_NOTICE_SHOWN); }
// Goes one way: the notice is marked as shown and cannot be unmarked through this method.
void PlayerDataManager::SetShowCandidacySurvivorPopUp() { Store(keys::CANDIDACY_NOTICE_SHOWN, YES); }

bool PlayerDataManager::IsNotFirstPlay() { return ReadFlag(keys::HAS_PLAYED); }
// The argument is stored unchanged as the answer of IsNotFirstPlay: pass true once the first play
// is over, despite the parameter's name.
void PlayerDataManager::SetNotFirstPlay(bool isFirst) { isNotFirstPlay = StoreFlag(keys::HAS_PLAYED, isFirst); }

bool PlayerDataManager::IsNotFirstMoveGachaPanel() { return ReadFlag(keys::HAS_OPENED_GACHA); }
void PlayerDataManager::SetNotFirstMoveGachaPanel(bool isFirst) {
  // Here too, true means that the panel has already been opened, and the member follows the stored
  // flag.
  isNotFirstMoveGachaPanel = StoreFlag(keys::HAS_OPENED_GACHA, isFirst);
}

bool PlayerDataManager::IsNotFirstOpenGear() { return ReadFlag(keys::HAS_OPENED_GEAR); }
void PlayerDataManager::SetNotFirstOpenGear(bool isFirst) {
  // As with the other two "first" flags, true records that the opening has happened.
  isNotFirstOpenGear = StoreFlag(keys::HAS_OPENED_GEAR, isFirst);
}

bool PlayerDataManager::IsRefundMoxtarLevel() { return ReadFlag(keys::LEVELS_REFUNDED); }
void PlayerDataManager::SetRefundMoxtarLevel() {
  // Marks the refund as done for good, so set it only once the refund has been given.
  Store(keys::LEVELS_REFUNDED, YES);
  isRefundMoxtarLevel = true;
}

std::string PlayerDataManager::GetLastPlayVersion() { return Read(keys::LAST_PLAY_VERSION); }
// Overwrites the earlier version with the running one, so read GetLastPlayVersion first if the two
// are to be compared. Before the first call that getter returns an empty text.
void PlayerDataManager::SetLastPlayVersion() { Store(keys::LAST_PLAY_VERSION, Settings::Current().version); }

}  // namespace qb

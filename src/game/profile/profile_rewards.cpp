// PlayerDataManager: titles, challenges, seals, banners, collaborations and the daily bonus.

#include "game/core/data/title_datas.h"
#include "game/core/general_data_manager.h"
#include "game/profile/profile_access.h"

namespace qb {
namespace {

// AddHoldCustomTitle wraps a name in this pair unless the name already brings a closing tag.
const std::string CUSTOM_TITLE_OPEN = "<color=#ff00ff>";
const std::string CUSTOM_TITLE_CLOSE = "</color>";

// Drops the time of day, so that two moments of the same day give equal texts. The form matches
// the default of PRESENT_DATE.
std::string DayText(DateTime time) { return FormatDateTime(time, "%Y-%m-%d"); }

}  // namespace

IdList PlayerDataManager::GetHoldTitle() { return ReadOrFailOver<IdList>(keys::TITLES); }
bool PlayerDataManager::IsHoldTitle(int titleId) { return Contains(GetHoldTitle(), titleId); }

bool PlayerDataManager::AddHoldTitle(int titleId) {
  IdList titles = GetHoldTitle();
  if (Contains(titles, titleId)) return false;
  titles.push_back(titleId);
  // Keeps the list ordered by id and not by when a title was won, so the last entry is not the
  // newest.
  std::ranges::sort(titles);
  Store(keys::TITLES, ToProfileText(titles));
  return true;
}

// The title comes first and the slot second; both are int, so swapped arguments would compile.
// Whether the title is held is not checked.
void PlayerDataManager::SetEquipTitle(int titleId, int equipId) { Store(keys::TitleSlot(equipId), titleId); }
int PlayerDataManager::GetEquipTitle(int equipId) { return Read(keys::TitleSlot(equipId)); }
bool PlayerDataManager::IsCustomTitle(int equipId) {
  // Any id missing from the title table counts as custom, even if no custom title is stored under
  // it.
  return !TitleDatas::TitleDataList.FindById(GetEquipTitle(equipId));
}

std::string PlayerDataManager::GetEquipTitleName(int equipId) {
  const int id = GetEquipTitle(equipId);
  const TitleParamater* title = TitleDatas::TitleDataList.FindById(id);
  // A title with an empty name in the table is also looked up among the custom ones. If nothing is
  // stored there either, the result is an empty text.
  return title && !title->name.empty() ? GeneralDataManager::Instance()->GetTitleTextData(title->name)
                                       : GetHoldCustomTitle(id);
}

CustomTitles PlayerDataManager::GetHoldCustomTitles() { return ReadOrFailOver<CustomTitles>(keys::CUSTOM_TITLES); }
std::string PlayerDataManager::GetHoldCustomTitle(int titleId) { return ValueOr(GetHoldCustomTitles(), titleId, {}); }

void PlayerDataManager::AddHoldCustomTitle(const std::string& customTitleName) {
  CustomTitles titles = GetHoldCustomTitles();
  // Custom ids run downwards from -1, so with two titles the first try is -3. If the profile holds
  // -1 and -3, that id is taken and the loop moves on to -4 instead of overwriting a title.
  int id = -titles.Count() - 1;
  while (titles.Contains(id)) --id;  // an imported profile may have gaps
  // Only the closing tag is looked for, so a name that contains it anywhere is stored exactly as
  // given.
  const bool isColored = customTitleName.find(CUSTOM_TITLE_CLOSE) != std::string::npos;
  titles[id] = isColored ? customTitleName : CUSTOM_TITLE_OPEN + customTitleName + CUSTOM_TITLE_CLOSE;
  Store(keys::CUSTOM_TITLES, ToProfileText(titles));
}

// Challenge lists do not fail over: a damaged record throws, and a text that is no list reads as empty.
IdList PlayerDataManager::ReadChallenges(const TextKey& key) {
  // Stands outside the try, so that a failure to read the record reaches the caller. Only a
  // failure to parse the text turns into an empty list.
  const std::string text = Read(key);
  try {
    return FromProfileText<IdList>(text);
  } catch (const std::invalid_argument& failure) {
    Log::Error("{} is unreadable: {}", key.name, failure.what());
    return {};
  }
}

bool PlayerDataManager::AddChallenge(const TextKey& key, int challengeId) {
  // A text that could not be parsed arrives here as an empty list, and the store below then
  // replaces it with a list of this one id.
  const IdList received = ReadChallenges(key);
  // Since a repeated challenge returns false without a write, true marks the first time only and
  // can be used to reward once.
  if (Contains(received, challengeId)) return false;
  AddOnce(key, received, challengeId);
  return true;
}

IdList PlayerDataManager::GetChallengeStateAll() { return ReadChallenges(keys::CHALLENGES); }
bool PlayerDataManager::IsClearedChallenge(int challengeId) { return Contains(GetChallengeStateAll(), challengeId); }
bool PlayerDataManager::AddChallengeStat(int challengeId) { return AddChallenge(keys::CHALLENGES, challengeId); }

IdList PlayerDataManager::GetFuinProgress() { return ReadOrFailOver<IdList>(keys::SEALS); }
IdList PlayerDataManager::AddFuinProgress(int fuinId) { return AddOnce(keys::SEALS, GetFuinProgress(), fuinId); }

std::vector<std::string> PlayerDataManager::GetSawTopEventKanbanAll() {
  return ReadOrFailOver<std::vector<std::string>>(keys::SEEN_BANNERS);
}
bool PlayerDataManager::IsSawTopEventKanban(const std::string& eventFileName) {
  return Contains(GetSawTopEventKanbanAll(), eventFileName);
}
void PlayerDataManager::SetSawTopEventKanban(const std::string& eventFileName) {
  std::vector<std::string> seen = GetSawTopEventKanbanAll();
  // Does by hand what AddOnce does, because that one takes only lists of ids and banners are known
  // by file name.
  if (!Contains(seen, eventFileName)) seen.push_back(eventFileName);
  Store(keys::SEEN_BANNERS, ToProfileText(seen));
}

IdList PlayerDataManager::GetChallengeStateAll_Collabo(int gameId) {
  // The game's id becomes part of the name, so game 7 uses "CHALLENGE_COLLABO7". The reading and
  // adding methods must build the key alike, or a cleared challenge would not be found.
  return ReadChallenges(keys::COLLABO_CHALLENGES + std::to_string(gameId));
}
bool PlayerDataManager::IsClearedChallenge_Collabo(int challengeId, int gameId) {
  return Contains(GetChallengeStateAll_Collabo(gameId), challengeId);
}
bool PlayerDataManager::AddChallengeStat_Collabo(int challengeId, int gameId) {
  return AddChallenge(keys::COLLABO_CHALLENGES + std::to_string(gameId), challengeId);
}

std::string PlayerDataManager::GetPlayerGuid_Collabo() {
  // The first call creates and stores the id, so this getter can write. It is separate from the id
  // that GetPlayerGuid returns.
  return KeepGuid(keys::COLLABO_GUID, Read(keys::COLLABO_GUID));
}

void PlayerDataManager::SetOtherGamePlayerId_Collabo(const std::string& id, int gameId) {
  Store(keys::COLLABO_PARTNER_ID + std::to_string(gameId), id);
}
std::string PlayerDataManager::GetOtherGamePlayerId_Collabo(int gameId) {
  return Read(keys::COLLABO_PARTNER_ID + std::to_string(gameId));
}
void PlayerDataManager::DeleteOtherGamePlayerId_Collabo(int gameId) {
  // Needs the full name with the same suffix that SetOtherGamePlayerId_Collabo used; the links to
  // other partner games stay.
  DeleteKey_MoxtarData(keys::COLLABO_PARTNER_ID.name + std::to_string(gameId));
}

DateTime PlayerDataManager::ConvertLocalTimeZone(DateTime datetime) {
  // Expects a time in UTC, as one that is already local would be shifted twice. The offset is the
  // one in force now, not at `datetime`, which matters around a change to or from daylight saving.
  return datetime + WallClock::ZoneOffset(WallClock::Now());
}

void PlayerDataManager::SetReceivedPresent(DateTime datetime) {
  // Only the last day is kept. With an offset of nine hours, 16:00 UTC becomes 01:00 of the next
  // day, and that next day is what gets stored.
  Store(keys::PRESENT_DATE, DayText(ConvertLocalTimeZone(datetime)));
}
bool PlayerDataManager::GetPresentReceivedFlag(DateTime datetime) {
  // Compares for equality, so any other day, even an earlier one, reads as not received. Both
  // methods must convert alike, or the bonus would change days at a different hour than it was
  // stored for.
  return Read(keys::PRESENT_DATE) == DayText(ConvertLocalTimeZone(datetime));
}

}  // namespace qb

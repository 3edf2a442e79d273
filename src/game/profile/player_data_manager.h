#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/date.h"
#include "engine/base/event.h"
#include "engine/platform/language.h"
#include "engine/world/component.h"
#include "game/core/define_enums.h"
#include "game/core/service_order.h"
#include "game/profile/holdings.h"

namespace qb {

template <class T>
struct ProfileKey;

// The player's profile: the only copy of their progress. It lives for the whole process and keeps next to nothing in
// memory: a getter decrypts its record anew, and a change is saved before its operation returns unless noted.
//
// A damaged record fails over: its key moves to plain storage for good and starts again from what is there, or from its
// default. So does a list, map or player id whose text does not parse. The keys and their defaults are in
// profile_keys.h.
class PlayerDataManager : public Component {
 public:
  static Ref<PlayerDataManager> Instance() { return instance; }

  // Loads the fail-over list and refreshes the cached flags. Runs before the first frame and after an import.
  void Init();

  // As last read by Init or written by their setters.
  bool isNotFirstPlay = false;
  bool isNotFirstMoveGachaPanel = false;
  bool isNotFirstOpenGear = false;
  bool isDebugMode = false;
  bool isServerDebugMode = false;
  bool isNameFilter = false;
  bool isRefundMoxtarLevel = false;
  bool isReviewed = false;
  bool isDisableCameraEffect = false;
  // The current season; empty until known.
  std::string rankingSeason;
  // Raised each time a key fails over, after it is listed.
  Event<> onFailOver;

  // --- Values by key. None of these saves. The first read of a key stores its plain value, or else the default.
  std::string GetString_VelquonData(const std::string& key, const std::string& defalutValue);
  int GetInt_VelquonData(const std::string& key, int defalutValue);
  float GetFloat_VelquonData(const std::string& key, float defalutValue);
  void SetString_VelquonData(const std::string& key, const std::string& value);
  void SetInt_VelquonData(const std::string& key, int value);
  void SetFloat_VelquonData(const std::string& key, float value);
  void DeleteKey_MoxtarData(const std::string& key);
  // The keys that have failed over, as stored.
  std::vector<std::string> GetFailCrySaveList();
  void AddFailCrySaveList(const std::string& key);

  // --- Identity. The id is made at first use; its short form has eight characters.
  std::string GetPlayerGuid();
  std::string GetPlayerGuidShort();
  std::string GetUserName();
  std::string AddUserName(const std::string& userName);

  // --- Settings. "Add" replaces the value; "Change" and SetHumanCameraMode switch it. Each returns the new value.
  float GetScrollSensitive();
  float AddScrollSensitive(float scrollSensitive);
  float GetBGMVolume();
  float AddBGMVolume(float volume);
  float GetSEVolume();
  float AddSEVolume(float volume);
  int GetFrameRate();  // 30 or 60
  int ChangeFrameRate(int currentFrameRate);
  SystemLanguage GetLanguageSetting();  // at first the device's language where the game offers it, else English
  void SetLanguageSetting(SystemLanguage systemLanguage);
  bool GetNameFilterFlag();
  bool ChangeNameFilterFlag();
  bool GetHumanCameraMode();
  bool SetHumanCameraMode();
  bool IsDisableCameraEffect();
  void SetDisableCameraEffect(bool isDisabled);
  bool GetHightRightFlag();
  bool ChangeHightRightFlag();
  bool IsCandidacySurvivor();
  bool ChangeCandidacySurvivor();
  bool IsDebugMode();
  void SetDebugMode(bool isOn);
  bool IsServerDebugMode();
  void SetServerDebugMode(bool isOn);

  // --- Things that happen once.
  bool IsReviewed();
  void SetReviewed(bool isShown);
  bool IsShowCandidacySurvivorPopUp();
  void SetShowCandidacySurvivorPopUp();
  bool IsNotFirstPlay();
  void SetNotFirstPlay(bool isFirst);
  bool IsNotFirstMoveGachaPanel();
  void SetNotFirstMoveGachaPanel(bool isFirst);
  bool IsNotFirstOpenGear();
  void SetNotFirstOpenGear(bool isFirst);
  bool IsRefundMoxtarLevel();
  void SetRefundMoxtarLevel();
  std::string GetLastPlayVersion();
  void SetLastPlayVersion();

  // --- Currencies. An increment stops at the cap and returns the balance; a decrement refuses to go below 0.
  int GetHoldCoin();
  int IncrementCoin(int incrementNumber);
  bool DecrementCoin(int decrementNumber);
  int GetHoldStone();
  int IncrementStone(int incrementNumber);
  bool DecrementStone(int decrementNumber);

  // --- Counters. Here and below, a change that returns a number returns the new count.
  int GetGachaCounter();  // normal draws left until the special lottery opens
  int DecrementGachaCounter();
  void InitGachaCounter();
  int GetFreeSuervivorPassCount();
  int IncrementFreeSuervivorPassCount();
  int DecrementFreeSuervivorPassCount();
  int GetViolationCount();  // the penalty for idle play
  int IncrementViolationCount(int value);
  int DecrementViolationCount(int value);  // stores at least 0 but returns the bare difference; does not save
  void ResetViolationCount();
  int GetChangeNameCount();
  int IncrementChangeNameCount(int value);
  bool IsChangeNameLimit();
  int GetAdsBattleCount();
  void IncrementAdsBattleCount();
  void InitAdsBattleCount();
  int GetCompleteAdsBattleCount();
  void SetCompleteAdsBattleCount(int battleCount);

  // --- Units and skins, in the order gained. "CheckDuplicate" is true for one that is NOT held.
  IdList GetHoltAvatarId();
  IdList CheckDuplicateAvatar();
  bool CheckDuplicateAvatar(int avatarId);
  IdList AddAvatarId(int avatarId);
  IdList GetHoldSurvivorId();
  IdList AddSurvivorId(int survivorId);  // also when it is held already
  bool CheckDuplicateSurvivor(int survivorId);
  IdList GetHoldSurvivorSkin();
  bool AddHoldSurvivorSkin(int survivorSkinId);
  IdMap GetSurvivorEquipSkinList();  // the order number of the skin worn, for every survivor of the table
  IdMap SetSurvivorEquipSkinList(int survivorId, int skinOrderId);
  int GetFavoriteMoxtar();  // 0 counts as none
  void SetFavoriteMoxtar(int moxtarId);
  int GetFavoriteMoxtarOrSelected();
  int GetEquipSurvivor();
  void SetEquipSurvivor(int survivorId);

  // --- Items: a queue of at most three, whose first is the next one used. Removing what is not there throws.
  IdList GetHoldItemIds();
  bool AddItemId(int itemId);
  void RemovePeekItemId();
  void RemoveItemById(int position);

  // --- Gear. Gear id 0 means none.
  GearList GetGearUnlock(int moxtarId);
  GearsByMoxtar GetGearUnlockDataAll();
  bool SetGearUnlock(int gearId);
  int GetEquipGear(int moxtarId);
  IdMap GetEquipGearAll();
  void SetEquipGear(int moxtarId, int gearId);

  // --- Hunter levels are no longer sold; the table stays so that their price can be paid back.
  int GetMoxtarLevel(int moxtarId);
  IdMap GetMoxtarLevelAll();
  void IncrementMoxtarLevel(int moxtarId, int addLevel);  // does not save
  void FormatMoxtarLevel();

  // --- Titles. Slots 0 and 2 hold title ids, slot 1 the joint between them. Custom titles count down from -1.
  IdList GetHoldTitle();
  bool AddHoldTitle(int titleId);
  bool IsHoldTitle(int titleId);
  void SetEquipTitle(int titleId, int equipId);
  int GetEquipTitle(int equipId);
  bool IsCustomTitle(int equipId);
  std::string GetEquipTitleName(int equipId);
  CustomTitles GetHoldCustomTitles();
  std::string GetHoldCustomTitle(int titleId);
  void AddHoldCustomTitle(const std::string& customTitleName);

  // --- Challenges whose reward was received, stages whose seal was released, and banners already shown.
  IdList GetChallengeStateAll();
  bool IsClearedChallenge(int challengeId);
  bool AddChallengeStat(int challengeId);
  IdList GetFuinProgress();
  IdList AddFuinProgress(int fuinId);
  std::vector<std::string> GetSawTopEventKanbanAll();
  void SetSawTopEventKanban(const std::string& eventFileName);
  bool IsSawTopEventKanban(const std::string& eventFileName);

  // --- Collaborations with partner games.
  IdList GetChallengeStateAll_Collabo(int gameId);
  bool IsClearedChallenge_Collabo(int challengeId, int gameId);
  bool AddChallengeStat_Collabo(int challengeId, int gameId);
  std::string GetPlayerGuid_Collabo();
  void SetOtherGamePlayerId_Collabo(const std::string& id, int gameId);
  std::string GetOtherGamePlayerId_Collabo(int gameId);
  void DeleteOtherGamePlayerId_Collabo(int gameId);  // does not save

  // --- The daily bonus. Times are given in UTC; the device's local day decides.
  DateTime ConvertLocalTimeZone(DateTime datetime);
  void SetReceivedPresent(DateTime datetime);
  bool GetPresentReceivedFlag(DateTime datetime);

  // --- Seasons are UTC months, written as "20240700". The empty season stands for all time.
  std::string GetRankingSeason();
  void SetRankingSeason(DateTime seasonDatetime);
  void SetRankingSeason(const std::string& season);
  std::string GetBeforeRankingSeason();  // throws when the current season is malformed

  // --- Statistics by season. The three win getters add what earlier versions counted under other keys.
  int GetMoxtarWinCount(const std::string& season);
  void IncrementMoxtarWinCount(const std::string& season);
  int GetMoxtarWinGetterCount(const std::string& season);
  int IncrementMoxtarWinGetterCount(const std::string& season);
  int GetHumanWinCount(const std::string& season);
  int IncrementHumanWinCount(const std::string& season);
  int GetHomeRun(const std::string& season);
  int IncrementHomeRun(const std::string& season);
  int GetHumanTechnicalWinCount(const std::string& season);
  int IncrementHumanTechnicalWinCount(const std::string& season);
  int GetConsecutiveWin(const std::string& season);
  int IncrementConsecutiveWin(const std::string& season);
  int GetBattleCount(bool isHuman, const std::string& season);
  int IncementBattleCount(bool isHuman, const std::string& season);
  int GetGPoint(const std::string& season);
  int SetGPoint(int point, const std::string& season);
  int IncrementGPoint(int addPoint, const std::string& season);
  double GetWinRate(bool isHuman, const std::string& season);  // in whole percent, give or take a rounding error

  // --- Statistics of all time. The maps count by unit or item id.
  int GetHumanLoseCount();
  int IncrementHumanLoseCount();
  int GetMoxtarLoseCount();
  int IncrementMoxtarLoseCount();
  IdMap GetUseMoxtarCountAll();
  int IncrementUseMoxtarCount(int moxtarId);
  IdMap GetUseMoxtarFinishCount();
  int IncrementUseMoxtarFinishCount(int moxtarId);
  IdMap GetUseSurvivorCountAll();
  int IncrementUseSurvivorCount(int survivorId);
  IdMap GetUseSurvivorFinishCount();
  int IncrementUseSurvivorFinishCount(int survivorId);
  IdMap GetUseSurvivorPerfectFinishCount();
  int IncrementUseSurvivorPerfectFinishCount(int survivorId);
  IdMap GetUseItemCount();
  int IncrementUseItemCount(int itemId);

  // --- Battle rank. Rank and section count from 1.
  int GetBattleRank();
  void SetBattleRank(int rank);
  int GetBattleRankSection();
  void SetBattleRankSection(int rankSection);
  int GetRankPoint(const std::string& season);
  int SetRankPoint(int point);

  // --- Leaderboards. The boards' lowest scores are kept in memory only, and are 0 until known.
  int GetRankingScore(Define::RankingType rankingType, const std::string& season);
  void IncrementRankingScore(Define::RankingType rankingType, int score, const std::string& season);  // replaces
  void SetMinRankingScore(Define::RankingType rankingType, int minScoreSeason, int minScoreTotal,
                          const std::string& season);
  int GetMinRankingScore(Define::RankingType rankingType, bool isTotal);
  void SetSendRankingFlag();  // does not save
  bool IsSendRanking(const std::string& season);
  void RemoveSendRankingFlag(const std::string& season);  // does not save

  // --- History, oldest first. Each role's list holds 3 for a perfect or finishing win, 1 for a win and 0 for a loss.
  IdList GetBattleResultHumanLast100();
  void AddBattleResultHumanLast100(bool isWin, bool isTechnicalWin);
  IdList GetBattleResultMoxtarLast100();
  void AddBattleResultMoxtarLast100(bool isWin, bool isFinish);
  // The combined list holds a BattleResultCode for each match: a placeholder is added at its start, then updated with
  // the result, or removed when the player leaves the waiting room.
  IdList GetBattleResultMoxtarAndHumanLast100();
  void AddBattleResultMoxtarLast100();
  void UpdateLastRecordBattleResultMoxtarLast100(bool isMoxtar, bool isWin, bool isFinish, bool isTechnicalWin,
                                                 int treasureGetCount);
  void RemoveLastRecordBattleResultMoxtarLast100();
  bool IsWinBeforeGame();  // judges the last code, so ask before adding a placeholder
  // The player's form over the last ten matches: a level from 0 to 5, and up to 180 points.
  int GetTensionLevel();
  int GetTensionPoint();

  // --- Moving to another device.
  // The profile as one flat JSON object of texts, or "false" after a failure, of which the player is told.
  std::string GetAllSaveData();
  // False, with nothing imported, unless the text is a readable profile or part of one. With `isReserve`, the present
  // profile first replaces the reserve copy, "RESERVE_SAVE_DATA".
  bool SetAllSaveData(const std::string& saveDataJson, bool isReserve);
  // Keeps a reserve copy and deletes all progress. The name and the settings stay.
  bool FormatPlayerData();
  bool IsUseReserveSaveData();
  void SetUseReserveSaveData(bool isUse);

  // The first element with the smallest key. Throws when there is none.
  template <class T, class Selector>
  static T MinBy(const std::vector<T>& source, Selector selector) {
    if (source.empty()) throw std::out_of_range("MinBy of an empty list");
    return *std::ranges::min_element(source, {}, selector);
  }

 protected:
  void OnCreate() override;
  void OnStart() override { Init(); }
  int HookOrder() const override { return ServiceOrder::PROFILE; }

 private:
  struct MinScores {
    int season = 0;
    int total = 0;
  };

  bool IsPlain(const std::string& key) const;
  template <class T, class ReadRecord>
  T ReadRecordOr(const std::string& key, const T& plain, ReadRecord readRecord);
  void LoadFailCrySaveList();

  // Typed access for the operations above, in profile_access.h.
  template <class T>
  T Read(const ProfileKey<T>& key);
  template <class T>
  T Peek(const ProfileKey<T>& key);
  template <class T>
  void Write(const ProfileKey<T>& key, const T& value);
  template <class T>
  T Store(const ProfileKey<T>& key, const T& value);
  template <class T>
  T ReadOrFailOver(const ProfileKey<std::string>& key);

  int Add(const ProfileKey<int>& key, int amount);
  int Earn(const ProfileKey<int>& key, int amount, int cap);
  bool Spend(const ProfileKey<int>& key, int amount);
  bool Toggle(const ProfileKey<int>& key);
  bool ReadFlag(const ProfileKey<std::string>& key);
  bool StoreFlag(const ProfileKey<std::string>& key, bool value);
  std::string KeepGuid(const ProfileKey<std::string>& key, std::string stored);
  IdList AddOnce(const ProfileKey<std::string>& key, IdList ids, int id);
  void Append(const ProfileKey<std::string>& key, int id);
  int CountUse(const ProfileKey<std::string>& key, int id);
  IdList ReadChallenges(const ProfileKey<std::string>& key);
  bool AddChallenge(const ProfileKey<std::string>& key, int challengeId);

  static inline Ref<PlayerDataManager> instance;

  std::optional<SystemLanguage> langageType;
  std::vector<std::string> isFailCrySaveList;
  std::array<MinScores, 4> rankingMinScores;  // by ranking type
};

}  // namespace qb

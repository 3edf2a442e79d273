#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "game/core/data/unit_records.h"
#include "game/core/scene_singleton.h"
#include "game/core/service_order.h"
#include "game/core/text/text_sheet.h"
#include "game/profile/holdings.h"

namespace qb {

// What the screens share without storing it in the profile: texts, the choices for the next match, the rules of gear,
// and advertisements. It lives for the whole process, on a node of its own.
class GeneralDataManager : public SceneSingleton<GeneralDataManager> {
 public:
  // --- The next match. These keep their values across scenes, until someone writes them again.
  int myMoxtarDataId = 0;
  int fakeMoxtarDataId = 0;  // the hunter that the others are shown instead; 0 for none
  int mySurvivorDataId = 0;
  int selectedMoxtarIndex = 0;  // in the home screen's carousel
  bool isForceOffline = false;
  bool isForceOfflineAndMoxtar = false;  // offline, and as a hunter

  // --- Earlier matches.
  bool isRankUpRecently = false;
  uint32_t lunchBattleCount = 0;  // results reached since the game was launched

  // --- Copies from the profile, by hunter id, which the home screen keeps up to date.
  IdMap moxtarLevelDatas;
  GearsByMoxtar moxtarGearUnlockDatas;
  IdMap moxtarGearEquipDatas;

  // --- Gear. Gear id 0 means none.
  int GetEquipGearSlotId(int moxtarId) const;
  bool IsUnlockGear(int moxtarId, int gearId) const;
  // Whether it can be unlocked now: ordinary gear unlocks in order, EX gear at any time.
  bool IsDoUnlockGear(int moxtarId, int gearId) const;
  static bool IsClearGearUnlockCondition(const GearParamater&) { return true; }
  // The hunter's record with the skills of the gear that it wears, or of the gear given. Nothing for an unknown hunter.
  std::optional<MoxtarParamater> GetMoxtarDataOnGear(int moxtarId) const;
  static std::optional<MoxtarParamater> GetMoxtarDataOnGear(int moxtarId, int equipGearId);

  // --- Computer players.
  std::vector<int> GetRandomAIName() const;  // up to three different rows for GetAIName
  std::string GetAIName(int aiNameId) const;
  static std::string GetAIDummyGuid();

  // --- Texts in the player's language. A missing text comes back as a marker that shows on screen.
  void LoadDefineTextData();
  std::string GetDefineTextData(std::string_view key) const;
  std::string GetTitleTextData(std::string_view key) const;
  std::vector<std::string> GetTipsTextData() const;
  std::vector<std::string> GetNgwardTextData() const;
  static std::string ValidateInput(std::string_view inputStr);
  void NGwordCheck(std::string_view newPlayerName, const std::function<void(const std::string&)>& successAct,
                   const std::function<void(const std::string&)>& failAct) const;
  std::string ExchangeTitleNameFromTitleIds(std::string_view TitleIdsStr) const;

  std::shared_ptr<const TextSheet> DefineTextMaster, TitleTextMaster, TipsTextMaster, NpcNameMaster, NgWordTextMaster;
  std::optional<TextIndex> DefineTextData, TitleTextData;

  // --- Advertisements.
  void InitAds();
  // `endAdsAct` runs only when the player has earned the reward; `endAdsFailAct` may be empty.
  void ShowAds(Action endAdsAct, Action endAdsFailAct = {});
  void ShowAdsInterstitial(const Action& endAdsAct);  // shows none, and runs the action at once

  // The home screen listens to these for as long as it exists: its current panel makes way for an advertisement.
  Event<> closeCurrentPanel;
  Event<> openCurrentPanel;

 protected:
  void OnCreate() override;
  void OnStart() override;
  int HookOrder() const override { return ServiceOrder::GENERAL_DATA; }

 private:
  bool HoldsGear(int moxtarId, int gearId) const;

  void InitializeRewardedAds();
  void LoadRewardedAd();
  void LoadInterstitialAd();
  void OnRewardedAdLoadedEvent();
  void OnRewardedAdFailedEvent();
  void OnRewardedAdFailedToDisplayEvent();
  void OnRewardedAdDismissedEvent();
  void OnRewardedAdReceivedRewardEvent();
  void OnInterstitialHiddenEvent();

  int retryAttempt = 0;  // loads that failed in a row
  Action endShowAdsEvent;
  Action endShowAdsFailEvent;
  Action endShowAdsEventInterstitial;
  bool isAdsEventInitilized = false;
  int interstitialAdsCounter = 0;
  bool isShowAds = false;  // the advertisement last started has ended with its reward
};

}  // namespace qb

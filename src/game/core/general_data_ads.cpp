// GeneralDataManager: rewarded advertisements.

#include <cmath>

#include "engine/platform/platform.h"
#include "game/core/audio_manager.h"
#include "game/core/common_panel_manager.h"
#include "game/core/delay_action.h"
#include "game/core/general_data_manager.h"
#include "game/core/settings.h"

namespace qb {
namespace {

Ads& AdService() { return *Platform::Get().ads; }

bool IsAdReady() { return AdService().IsRewardedReady(Settings::Current().adsUnitId); }

}  // namespace

// An advertisement that is ready means the service is already running, so Initialize is skipped.
// The flag keeps a repeated call from adding the handlers twice, which would run each of them
// twice per event.
void GeneralDataManager::InitAds() {
  if (!IsAdReady()) AdService().Initialize(Settings::Current().adsSdkKey);
  if (!isAdsEventInitilized) InitializeRewardedAds();
}

void GeneralDataManager::InitializeRewardedAds() {
  isAdsEventInitilized = true;
  Ads& ads = AdService();
  ads.onLoaded.Add(*this, &GeneralDataManager::OnRewardedAdLoadedEvent);
  ads.onLoadFailed.Add(*this, &GeneralDataManager::OnRewardedAdFailedEvent);
  ads.onDisplayFailed.Add(*this, &GeneralDataManager::OnRewardedAdFailedToDisplayEvent);
  ads.onHidden.Add(*this, &GeneralDataManager::OnRewardedAdDismissedEvent);
  ads.onRewarded.Add(*this, &GeneralDataManager::OnRewardedAdReceivedRewardEvent);
  // The first load comes after the rewarded handlers are in place, so its outcome cannot be
  // missed.
  LoadRewardedAd();
  ads.onInterstitialHidden.Add(*this, &GeneralDataManager::OnInterstitialHiddenEvent);
}

void GeneralDataManager::LoadRewardedAd() { AdService().LoadRewarded(Settings::Current().adsUnitId); }

void GeneralDataManager::LoadInterstitialAd() {
  AdService().LoadInterstitial(Settings::Current().adsInterstitialUnitId);
}

// The outcome arrives later through the event handlers, so both actions are stored before the
// advertisement starts. isShowAds is cleared first, because OnRewardedAdDismissedEvent uses it to
// tell whether a reward was earned.
void GeneralDataManager::ShowAds(Action endAdsAct, Action endAdsFailAct) {
  isShowAds = false;
  // This path returns before closeCurrentPanel, so the panel stays open and the failure action is
  // called directly rather than stored.
  if (!IsAdReady()) {
    Call(endAdsFailAct);
    CommonPanelManager::Instance()->OpenCommonPopUp(GetDefineTextData("GACHA_SPECIAL_FREE_POPUP_TEXT_4"));
    return Log::Error("Advertisement is not ready");
  }
  closeCurrentPanel();
  endShowAdsEvent = std::move(endAdsAct);
  endShowAdsFailEvent = std::move(endAdsFailAct);
  AudioManager::Instance()->StopBGM();
  AdService().ShowRewarded(Settings::Current().adsUnitId);
}

void GeneralDataManager::ShowAdsInterstitial(const Action& endAdsAct) {
  ++interstitialAdsCounter;
  Call(endAdsAct);
}

void GeneralDataManager::OnRewardedAdLoadedEvent() { retryAttempt = 0; }

void GeneralDataManager::OnRewardedAdFailedEvent() {
  // The pause doubles with each failure in a row: 2 seconds after the first, then 4, then 8.
  // OnRewardedAdLoadedEvent sets the count back to 0, so the next failure starts at 2 again.
  const float pause = std::exp2(static_cast<float>(++retryAttempt));
  StartRoutine(DelayAction::Delay(pause, [this] { LoadRewardedAd(); }));
  Call(endShowAdsFailEvent);
  openCurrentPanel();
}

void GeneralDataManager::OnRewardedAdFailedToDisplayEvent() {
  LoadRewardedAd();
  Call(endShowAdsFailEvent);
  openCurrentPanel();
}

void GeneralDataManager::OnRewardedAdDismissedEvent() {
  // After a reward the panel has already been reopened by OnRewardedAdReceivedRewardEvent; without
  // one it must be reopened here.
  if (!isShowAds) openCurrentPanel();
  LoadRewardedAd();
}

void GeneralDataManager::OnRewardedAdReceivedRewardEvent() {
  isShowAds = true;
  openCurrentPanel();
  Call(endShowAdsEvent);
}

void GeneralDataManager::OnInterstitialHiddenEvent() {
  isShowAds = true;
  openCurrentPanel();
  // The stored action is taken out before it runs, so it cannot run a second time for a later
  // advertisement.
  Call(std::exchange(endShowAdsEventInterstitial, {}));
  LoadInterstitialAd();
}

}  // namespace qb

// TopPanelManager: the player's name, and the daily bonus.
#include "engine/anim/clip_player.h"
#include "engine/base/guard.h"
#include "engine/platform/http.h"
#include "engine/platform/platform.h"
#include "engine/ui/input_field.h"
#include "game/core/date_time_nict.h"
#include "game/core/define.h"
#include "game/core/endpoints.h"
#include "game/core/settings.h"
#include "game/home/services.h"
#include "game/home/top/top_panel_manager.h"

namespace qb {

using namespace home;

void TopPanelManager::OpenInputNamePanel() {
  const std::string name = Profile().GetUserName();
  // The default name is just a suggestion in the field; nothing is stored until the player
  // submits.
  AskForText("NAME_INPUT_NAME", name.empty() ? Localized("MOXTAR_NAME") : name, [this] { InputNameSubmit(); });
}

void TopPanelManager::OnClickUserNamePanel() {
  Audio().PlaySE("CHANGE_PANEL");
  CloseFlaverTextPanel();
  if (!Profile().IsChangeNameLimit()) return OpenInputNamePanel();

  Ads& ads = *Platform::Get().ads;
  const std::string& unitId = Settings::Current().adsUnitId;
  // Loading is asked for before the question appears, which gives the advertisement time to arrive
  // while the player reads.
  if (!ads.IsRewardedReady(unitId)) ads.LoadRewarded(unitId);
  const auto afterAdvertisement = [self = Ref(this)](bool) {
    self->OpenInputNamePanel();
    Audio().RestartBGM();
  };
  // With the submit button hidden, the advertisement button is the way on to the name, and cancel
  // the way out.
  Common().OpenCommonPopUp(Localized("NAME_CHANGE_LIMIT_OVER_POPUP", Define::ADS_NAME_CHANGE_COUNT), afterAdvertisement,
                           {}, /*hiddenCancel=*/false, /*showAdsButton=*/true, /*hiddenSubmitButton=*/true);
}

// A banned word does not refuse the name: it is replaced, and the player is told.
void TopPanelManager::InputNameSubmit() {
  Guard([&] {
    // Counted at submission, not when the field opens, so a change that the player cancels costs
    // nothing.
    Profile().IncrementChangeNameCount(1);
    const auto accept = [this](const std::string& name) {
      Profile().AddUserName(name);
      inputPanel->SetActive(false);
      userName->SetText(name);
    };
    General().NGwordCheck(inputName->Text(), accept, [&](const std::string& name) {
      accept(name);
      Common().OpenCommonPopUp(Localized("NGWORD_HIT_POPUP"));
    });
  });
}

// The day comes from the network, so that setting the device's clock earns nothing.
void TopPanelManager::DailyBonus() {
  // An offer already on screen is left alone, and once the day is known no further request is
  // made.
  if (AdsIcon->IsActive()) return;
  if (dateTimeTmp) return OfferBonus();

  const auto onDate = [this](DateTime now) {
    // OfferBonus dereferences `dateTimeTmp`, so the day must be set first.
    SetToday(now);
    OfferBonus();
  };
  const auto onText = [onDate](const std::string& reply) {
    const std::optional<DateTime> now = ParseDateTime(text::Trim(reply));
    now ? onDate(*now) : Log::Error("the web API's time is unreadable: {}", reply);
  };
  // The time service is asked first, and the room server's "getTimeNow" if that fails. When both
  // fail the reason is logged and `dateTimeTmp` stays empty, so the next call asks again.
  DateTimeNict::Now(this, onDate, [this, onText](const std::string&) {
    Http::Get(this, Define::ROOM_MACHING_SERVER_HOST() + "getTimeNow", onText,
              [](const std::string& reason) { Log::Error("{}", reason); });
  });
}

void TopPanelManager::SetToday(DateTime now) {
  // The ranking season is set from the same network date as the bonus.
  Profile().SetRankingSeason(now);
  dateTimeTmp = now;
}

void TopPanelManager::OfferBonus() {
  // The received mark belongs to a date, so a gift taken today does not stop tomorrow's offer.
  if (Profile().GetPresentReceivedFlag(*dateTimeTmp)) return;
  ShowAdsIcon(Define::COIN_NUM_ADS_BASE, Define::STONE_NUM_ADS_BASE);
}

void TopPanelManager::ShowAdsIcon(int prizeCoin, int prizeStone) {
  // The amounts wait here until EndShowAds gives them.
  adsPrizeCoin = prizeCoin;
  adsPrizeStone = prizeStone;
  AdsIcon->SetActive(true);
  AdsIconAnimation->Play();
}

void TopPanelManager::EndShowAds() {
  Guard([&] {
    // A gift that the disk refused stays on offer.
    if (!Give({adsPrizeCoin, adsPrizeStone}, [&] { Profile().SetReceivedPresent(dateTimeTmp.value()); })) return;
    // Zeroed so that a further call could not pay the prize twice: it would give 0 coins and 0
    // stones.
    adsPrizeCoin = adsPrizeStone = 0;
    AdsIcon->SetActive(false);
    Platform::Get().analytics->Send("Top Daily Ads");
  });
}

}  // namespace qb

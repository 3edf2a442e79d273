// TopPanelManager: what happens when the home scene opens, and each time the panel is shown.
#include "engine/anim/clip_player.h"
#include "engine/base/guard.h"
#include "engine/platform/platform.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/data/game_datas.h"
#include "game/core/data/schedule.h"
#include "game/core/data/title_datas.h"
#include "game/core/date_time_nict.h"
#include "game/home/out_game_manager.h"
#include "game/home/out_game_ui_manager.h"
#include "game/home/services.h"
#include "game/home/top/top_panel_manager.h"
#include "game/panels/rank_emblem_controller.h"
#include "game/panels/records/ranking_board_data.h"

namespace qb {
namespace {

using namespace home;

// The question must neither replace a notice that waits for its answer, nor follow the player into the match.
void AskToQuit() {
  if (Common().commonPopUpPanel->IsActive() || Common().IsLoading()) return;
  Common().OpenCommonPopUp(Localized("ASL_END_GAME"), [](bool) { World::Current().RequestQuit(); });
}

// Each banner is shown once: its file name is noted in the profile, and a later visit skips it
// until a banner with another name is running.
void ShowUnseenBanner() {
  const auto* banner = RunningEvent(GameDatas::TopKanbanScheduleData, &KanbanScheduleParamter::endDate);
  if (!banner || Profile().IsSawTopEventKanban(banner->fileName)) return;
  // The link is copied into the callback, which may run long after the banner pointer was looked
  // up.
  Common().OpenEvent(banner->fileName, {}, [url = banner->eventUrl] { Platform::Get().storefront->OpenLink(url); });
  Profile().SetSawTopEventKanban(banner->fileName);
}

}  // namespace

void TopPanelManager::OnCreate() { Guard(ReadUnitCopies); }

void TopPanelManager::OnEnable() {
  Guard([&] {
    Common().OpenCoinPanel();
    // The handler is kept outside this panel and may be called when the panel is gone, so it holds
    // a reference and tests it before use.
    Common().SetBackButtonEvent([self = Ref(this)] {
      if (self) self->OnBackKey();
    });
    ShowBalances();
    CloseFlaverTextPanel();
    Audio().SwitchAudioListener(true);
    candidacySurvivorButtonImage->SetActive(true);
    if (General().isRankUpRecently) rankIconAnimation->Play();  // Hiding the panel stops it.
    DailyBonus();
  });
}

// One press closes one layer, from the top down: pop-up, flavour text, then the held item's text.
// The question about quitting comes when none of these is open.
void TopPanelManager::OnBackKey() {
  if (popupPanelBase->IsActive()) return CloseShownPopUp();
  if (flaverTextPanel->IsActive()) return CloseFlaverTextPanel();
  OutGameUIManager& switcher = *OutGameUIManager::Instance();
  if (switcher.IsHoldItemFlavorPanelOpen()) return switcher.CloseHoldItemFlavorPanel();
  AskToQuit();
}

void TopPanelManager::OnDisable() {
  if (AdsIcon) AdsIcon->SetActive(false);
}

// Runs the opening steps in order. The refund and the season check stand before the pop-up chain
// is started, so that what they push by then is already waiting in it.
void TopPanelManager::OnStart() {
  Guard([&] {
    SetCandidacySurvivorButton();
    Audio().PlayBGM("TOP");
    LoadMoxtarList(Profile().GetFavoriteMoxtarOrSelected());
    ShowName();
    ShowTitle();
    // The time arrives through a callback, so the steps below must not count on today's date being
    // set.
    DateTimeNict::Now(this, [this](DateTime now) { SetToday(now); });
    rankEmblemController->Init(Profile().GetBattleRank(), Profile().GetBattleRankSection(),
                               Profile().GetTensionLevel());
    OutGameUIManager::Instance()->SetHoldItems();
    ClearRoomKind();
    AbolishedLevelRefund();
    CheckLastSeason();
    OutGameManager::Instance()->StartChainPopUpWhenFree();
    ShowUnseenBanner();
    ShowSelectMode();
  });
}

// Without a name the player is asked for one, and the label stays as it is.
void TopPanelManager::ShowName() {
  const std::string name = Profile().GetUserName();
  if (name.empty()) return OpenInputNamePanel();
  userName->SetText(name);
}

// Only Japanese has joint words; elsewhere a blank stands between the two titles.
void TopPanelManager::ShowTitle() {
  // Slot 1 holds the joint, slots 0 and 2 the titles around it. A joint id that is not in the data
  // leaves the label unchanged. Outside Japanese, titles A and B read "A B".
  const int joint = Profile().GetEquipTitle(1);
  if (!TitleDatas::TitleJointData.Has(joint)) return;
  const std::string middle = IsJapanese() ? LocalizedTitle(TitleDatas::TitleJointData[joint]) : " ";
  titleName->SetText(Profile().GetEquipTitleName(0) + middle + Profile().GetEquipTitleName(2));
}

// Hunters once had levels to buy. A profile that bought none has only the first hunter's entry.
void TopPanelManager::AbolishedLevelRefund() {
  // The profile's flag keeps the refund from being paid twice.
  IdMap& levels = General().moxtarLevelDatas;
  if (Profile().isRefundMoxtarLevel || levels.Count() < 2) return;
  Money refund;
  for (const auto& [id, level] : levels) {
    // A hunter that is no longer in the data has no prices to add up, so it is passed over.
    const MoxtarParamater* moxtar = GameDatas::MoxtarDatas.FindById(id);
    if (!moxtar) continue;
    // The limit keeps the step inside the price list when a stored level is higher than the list
    // is long.
    for (int step = 0; step < std::min(level, moxtar->levelUpPriceCoin.Count()); ++step) {
      refund.coins += moxtar->levelUpPriceCoin[step];
      refund.stones += moxtar->levelUpPriceStone[step];
    }
  }
  // The flag is set in the callback given to Give(), so that the payment and the note of it belong
  // together.
  if (!Give(refund, [] { Profile().SetRefundMoxtarLevel(); })) {
    Profile().isRefundMoxtarLevel = Profile().IsRefundMoxtarLevel();  // The store has undone it; the next visit pays.
    return;
  }
  // The levels are what the refund is worked out from, so they are cleared after the payment has
  // succeeded. Cleared sooner, a failed payment would leave a later visit nothing to count.
  levels.Clear();
  OutGameManager::Instance()->PushCainPopUp(Localized("RELEASE_COIN_AND_STONE_ABOLISHED_MOXTAR_LEVEL"));
}

// The boards are requested just for a season in which the player sent a result. The season is
// copied into the callback because the answer can come after this method has returned.
void TopPanelManager::CheckLastSeason() {
  const std::string season = Profile().GetBeforeRankingSeason();
  if (!Profile().IsSendRanking(season)) return;
  RankingBoardData::Request(this, RankingSeasonType::beforeSeason, [season](const auto& boards) {
    OutGameManager& manager = *OutGameManager::Instance();
    Guard([&] { manager.CheckWinningRanking(boards, season); });
    // The answer may arrive after OnStart() has started the chain, so the chain is started again
    // for anything the check has added.
    manager.StartChainPopUpWhenFree();
  });
}

}  // namespace qb

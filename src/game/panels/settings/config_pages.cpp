// ConfigPanelManager: pages, links, the report form and the developer's controls.

#include "engine/base/lists.h"
#include "engine/platform/platform.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "game/core/data/game_datas.h"
#include "game/core/ranking_loader.h"
#include "game/core/settings.h"
#include "game/home/out_game_ui_manager.h"
#include "game/home/services.h"
#include "game/panels/settings/config_panel_manager.h"
#include "game/profile/profile_keys.h"

namespace qb {

using namespace home;

namespace {

constexpr float REPORT_PATIENCE = 5;  // seconds
constexpr int SERVER_DEBUG_TAPS = 10;

}  // namespace

void ConfigPanelManager::Tell(std::string_view textKey) { Common().OpenCommonPopUp(Localized(textKey)); }

void ConfigPanelManager::OnClickTutorialButton() { Common().OpenTutorial(); }
void ConfigPanelManager::OnClickNewsButton() { OutGameUIManager::Instance()->OpenNewsPanel(); }
void ConfigPanelManager::OnClickTwitter() { Platform::Get().storefront->OpenLink(Settings::Current().socialPage); }
void ConfigPanelManager::OnClickQA() { Platform::Get().storefront->OpenLink(Settings::Current().questionPage); }

void ConfigPanelManager::OnClickCreditButton() {
  // A seal's id doubles as its index in `gems`, and an id without a gem is skipped. Gems are only
  // switched on here.
  for (const int sealId : Profile().GetFuinProgress()) {
    if (HasIndex(gems, sealId)) gems[sealId]->SetActive(true);
  }
  ShowPage(*contentCredit, *contentRight);
}

void ConfigPanelManager::OnClickRightButton() {
  ShowPage(*contentRight, *contentCredit);
  if (Profile().isDebugMode) Common().RequestReviewDebug();
}

// Both pages share one scroll view. Its content has to be switched before ScrollToStart, so that
// the jump applies to the page being shown.
void ConfigPanelManager::ShowPage(ui::Box& shown, ui::Box& other) {
  PlayClick();
  other.SetActive(false);
  shown.SetActive(true);
  creditScroll->content = shown;
  creditScroll->ScrollToStart();
  creditPage->SetActive(true);
}

// Hides the parts as well as their shared base. Otherwise a part left active would reappear the
// next time another pop-up switches the base on.
void ConfigPanelManager::HidePopUps() {
  for (const Ref<Node>& popUp :
       {migrateInputPanel, migrateIdDispPanel, migratePanel, reportPopup, popupBase, creditPage}) {
    popUp->SetActive(false);
  }
}

void ConfigPanelManager::OnClickReportButton() {
  Audio().PlaySE("POP_UP");
  popupBase->SetActive(true);
  reportPopup->SetActive(true);
}

void ConfigPanelManager::OnClickReportSubmitButton() {
  // The form goes away first, so the loading panel and the result are not shown together with it.
  HidePopUps();
  StartTask(SendReport(reportInput->Text()));
}

// Takes the text by value because the routine runs on over later frames and needs a copy of its
// own.
Routine ConfigPanelManager::SendReport(std::string report) {
  Common().OpenLoadingPanel(WAITING_OPACITY);
  // Empty while no answer has come, then true or false. It is shared because the answer may arrive
  // after the deadline, when this routine has ended, and the callback must still have somewhere to
  // write.
  const auto isSaved = std::make_shared<std::optional<bool>>();
  RankingLoader::Instance()->SendScore(std::move(report), 0, "GameReport", [isSaved](bool saved) { *isSaved = saved; });
  // Waits at most five seconds, looking once a frame. No answer by then is reported to the player
  // like a failure, and a later one changes nothing on screen.
  const float deadline = Time::Now() + REPORT_PATIENCE;
  while (!isSaved->has_value() && Time::Now() < deadline) co_await NextFrame();
  Common().CloseLoadingPanel();
  Tell(isSaved->value_or(false) ? "REPORT_SEND_SUBMIT_POPUP" : "REPORT_SEND_FAIL_POPUP");
}

void ConfigPanelManager::OnClickDebugEnableAnyFlag() {
  // Nothing happens until the count reaches ten. It then starts from zero, so ten more taps switch
  // the mode back.
  if (++debugCounter2 < SERVER_DEBUG_TAPS) return;
  debugCounter2 = 0;
  // Worked out once, before the profile changes, so the message and the new setting agree.
  const bool turnsOn = !Profile().isServerDebugMode;
  Common().OpenCommonPopUp(turnsOn ? "サーバデバッグモード、ON！" : "サーバデバッグモード、OFF");
  Profile().SetServerDebugMode(turnsOn);
}

void ConfigPanelManager::OnClickDebugButton() {
  for (const MoxtarParamater& moxtar : GameDatas::MoxtarDatas) {
    if (Profile().CheckDuplicateAvatar(moxtar.id)) Profile().AddAvatarId(moxtar.id);
  }
}

void ConfigPanelManager::OnClickDebugButton2() {
  // Each stored text is replaced by an empty JSON object and saved, and unit 0 is added after each
  // replacement.
  for (const std::string& key : {keys::MOXTARS.name, keys::MOXTAR_LEVELS.name}) {
    Prefs().SetString(key, "{}");
    Prefs().Save();
    Profile().AddAvatarId(0);
  }
}

}  // namespace qb

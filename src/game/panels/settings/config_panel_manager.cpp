// ConfigPanelManager: opening, closing and the settings themselves.

#include "game/panels/settings/config_panel_manager.h"

#include "engine/base/text.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/define.h"
#include "game/core/settings.h"
#include "game/home/out_game_common_panel_manager.h"
#include "game/home/out_game_ui_manager.h"
#include "game/home/services.h"

namespace qb {

using namespace home;

namespace {

constexpr float PERCENT = 100;

// Turns a fraction into a whole percentage: 0.756 is shown as 76.
void ShowPercent(ui::Label& label, float value) { label.SetText(std::to_string(RoundToInt(value * PERCENT))); }
// The way back from the label, so what gets stored has the precision of the display: a slider at
// 0.756 shows 76 and is stored as 0.76.
float ShownValue(const ui::Label& label) { return static_cast<float>(text::ToInt(label.Text())) / PERCENT; }

const char* OnOrOff(bool isOn) { return isOn ? "ON" : "OFF"; }

std::string ShortName(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::English: return Localized("LANGUAGE_TYPE_SHORT_EN");
    case SystemLanguage::Japanese: return Localized("LANGUAGE_TYPE_SHORT_JP");
    case SystemLanguage::Korean: return Localized("LANGUAGE_TYPE_SHORT_KO");
    // A language outside these three has no short name, and its button gets no text.
    default: return "";
  }
}

}  // namespace

void ConfigPanelManager::OnStart() {
  const auto show = [](ui::Slider& slider, ui::Label& number, float stored) {
    slider.SetValue(stored);
    // The number is written here as well as the slider, because StoreSliders reads the labels.
    // They must hold the stored values even if no slider is ever moved.
    ShowPercent(number, stored);
  };
  show(*sensitiveSlider, *sensitiveValueText, Profile().GetScrollSensitive());
  show(*bgmSlider, *bgmValueText, Profile().GetBGMVolume());
  show(*seSlider, *seValueText, Profile().GetSEVolume());
  infoButtonObj->SetActive(false);
}

void ConfigPanelManager::OnEnable() {
  // Holds a reference that is tested on use, since the callback may be called after the panel has
  // gone.
  Common().SetBackButtonEvent([self = Ref(*this)] {
    if (self) self->OnBackKey();
  });
  ShowSwitches();
}

void ConfigPanelManager::Open() {
  HomePanel::Open();
  versionText->SetText(Settings::Current().version);
  // Remembered so that Close can tell whether the language was changed while the panel was open.
  currentSystemLanguage = Profile().GetLanguageSetting();
  viorationCount->SetText(
      std::to_string(Profile().isDebugMode ? Profile().GetTensionPoint() : Profile().GetViolationCount()));
}

void ConfigPanelManager::Close() {
  Common().CloseHelp();
  // A changed language reloads the whole home scene, which makes hiding the panel needless.
  // Changing it and then changing it back before closing compares equal and reloads nothing.
  if (Profile().GetLanguageSetting() != currentSystemLanguage) return Common().LoadOutGameScene();
  HidePopUps();
  HomePanel::Close();
}

void ConfigPanelManager::OnClickBackButton() {
  // Moving a slider does not write to the profile; the values are stored here, on the way out,
  // before the panel is closed.
  StoreSliders();
  OutGameUIManager::Instance()->CloseConfigPanel();
  OutGameUIManager::Instance()->OpenTopPanel();
}

// The panel stays while a migration is under way: it is the only place where the id can appear. A question about it
// takes the back key first. Otherwise a list, a page or a pop-up of the panel goes first, and then the panel.
void ConfigPanelManager::OnBackKey() {
  // The back key does nothing while a request is running, so the player cannot leave halfway
  // through one.
  if (Common().IsLoading()) return;
  if (migrateIdDispPanel->IsActive()) return CloseMigratePanel();  // It asks first.
  if (outGameCommonPanelManager->outGameCommonPopupPanel->IsLive()) {
    return outGameCommonPanelManager->CloseCommonPopUpPanel();
  }
  if (creditPage->IsActive()) return creditPage->SetActive(false);
  // The id panel was ruled out above, so CloseMigratePanel does not ask here and simply hides the
  // pop-ups.
  if (popupBase->IsActive()) return CloseMigratePanel();  // the migration pop-up, or the report form
  OnClickBackButton();
}

void ConfigPanelManager::StoreSliders() {
  Profile().AddScrollSensitive(ShownValue(*sensitiveValueText));
  Profile().AddBGMVolume(ShownValue(*bgmValueText));
  Profile().AddSEVolume(ShownValue(*seValueText));
}

void ConfigPanelManager::OnValueChangeScrollSensitive(const ui::Slider& slider) {
  ShowPercent(*sensitiveValueText, slider.Value());
}

void ConfigPanelManager::OnValueChangeBGMVolume(const ui::Slider& slider) {
  ShowPercent(*bgmValueText, slider.Value());
  // The volume changes while the slider moves, so the player hears the setting before it is
  // stored.
  Audio().ChangeVolumeBGM(slider.Value());
}

void ConfigPanelManager::OnValueChangetSEVolume(const ui::Slider& slider) {
  ShowPercent(*seValueText, slider.Value());
  Audio().ChangeVolumeSE(slider.Value());
}

void ConfigPanelManager::OnClickSetDefaultScrollSensitiveButton() {
  PlayClick();
  // Only the slider is set here. The number beside it, which is what gets stored, is written by
  // OnValueChangeScrollSensitive.
  sensitiveSlider->SetValue(Define::DEFAULT_VIWE_SCROLL_SENSITIVE);
}

void ConfigPanelManager::OnClickSetDefaultBGMVolumeButton() {
  PlayClick();
  bgmSlider->SetValue(Define::DEFAULT_BGM_VOLUME);
}

void ConfigPanelManager::OnClickSetDefaultSEVolumeButton() {
  PlayClick();
  seSlider->SetValue(Define::DEFAULT_BGM_VOLUME);
}

// Rewrites all five button texts from the profile. Each handler below therefore changes the
// profile first and calls this afterwards; the other way round, the button would show the old
// state.
void ConfigPanelManager::ShowSwitches() {
  humanCameraButtonText->SetText(
      Localized(Profile().GetHumanCameraMode() ? "HUMAN_CAMERA_BUTTON_TEXT_ON" : "HUMAN_CAMERA_BUTTON_TEXT_OFF"));
  frameRateButtonText->SetText(std::to_string(Profile().GetFrameRate()));
  nameFilterButtonText->SetText(OnOrOff(Profile().isNameFilter));
  // Inverted, because the profile keeps whether the effect is disabled while the button tells
  // whether it is on: a flag of true shows "OFF".
  disableCameraEffectButtonText->SetText(OnOrOff(!Profile().isDisableCameraEffect));
  languageSettingButtonText->SetText(ShortName(Profile().GetLanguageSetting()));
}

void ConfigPanelManager::OnClickHumanCameraButton() {
  PlayClick();
  Profile().SetHumanCameraMode();
  ShowSwitches();
}

void ConfigPanelManager::OnClickFrameRateButton() {
  PlayClick();
  // Hands over the rate in use now; ShowSwitches then reads the rate again to show the result.
  Profile().ChangeFrameRate(Profile().GetFrameRate());
  ShowSwitches();
}

void ConfigPanelManager::OnClickNameFilterButton() {
  PlayClick();
  Profile().ChangeNameFilterFlag();
  ShowSwitches();
}

void ConfigPanelManager::OnClickDisableCameraEffectButton() {
  PlayClick();
  Profile().SetDisableCameraEffect(!Profile().isDisableCameraEffect);
  ShowSwitches();
}

void ConfigPanelManager::OnClickLanguageSettingButton() {
  outGameCommonPanelManager->OpenLanguageSettingPanel([this](int language) { OnClickLanguageSettingCell(language); });
}

void ConfigPanelManager::OnClickLanguageSettingCell(int langageTypeId) {
  // The id from the list is taken as a `SystemLanguage` value without a check. The button's short
  // name is refreshed at once, while the scene is reloaded only when the panel closes.
  Profile().SetLanguageSetting(static_cast<SystemLanguage>(langageTypeId));
  ShowSwitches();
  outGameCommonPanelManager->CloseCommonPopUpPanel();
}

void ConfigPanelManager::PlayClick() { Audio().PlaySE("CHANGE_PANEL"); }

}  // namespace qb

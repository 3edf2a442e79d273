#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/language.h"
#include "engine/ui/ui_fwd.h"
#include "game/home/home_panel.h"

namespace qb {

class OutGameCommonPanelManager;

// The settings panel, with the report form, the credits, and the move of a profile to another device.
class ConfigPanelManager : public HomePanel {
 public:
  void Open() override;
  void Close() override;  // After a change of language this loads the home scene anew.
  void OnClickBackButton();

  // --- Sliders. A volume is heard at once, but all three are stored only on the way back.
  void OnValueChangeScrollSensitive(const ui::Slider& slider);
  void OnValueChangeBGMVolume(const ui::Slider& slider);
  void OnValueChangetSEVolume(const ui::Slider& slider);
  void OnClickSetDefaultScrollSensitiveButton();
  void OnClickSetDefaultBGMVolumeButton();
  void OnClickSetDefaultSEVolumeButton();

  // --- Switches, each stored at once.
  void OnClickHumanCameraButton();
  void OnClickFrameRateButton();
  void OnClickNameFilterButton();
  void OnClickDisableCameraEffectButton();
  void OnClickHighlightButton() {}  // No match has highlights to switch.
  void OnClickLanguageSettingButton();
  void OnClickLanguageSettingCell(int langageTypeId);

  // --- Pages and links.
  void OnClickTutorialButton();
  void OnClickNewsButton();
  void OnClickCreditButton();
  void OnClickRightButton();
  void OnClickTwitter();
  void OnClickQA();
  void OnClickReportButton();
  void OnClickReportSubmitButton();

  // --- Migration. Creating an id uploads the profile and, once the id has come, wipes it here. Entering that id on
  // another device replaces the profile there. Whatever fails, the profile stays whole.
  void OnClickMigrateButton();
  void OnClickCreateMigrateIdButton();
  void OnClickMigrateIdCopy();
  void OnClickInputMigrateButton();
  void DoMigrate(const std::string& inputMigrateId);
  void CloseMigratePanel();  // Also closes the report form. On the id page it asks first.
  static constexpr int MIGRATE_ID_LENGTH = 6;

  // --- Only a developer's build has controls for these.
  void OnClickDebugEnableAnyFlag();  // Enough taps switch to the development room server, or back.
  void OnClickDebugButton();         // Grants every hunter.
  void OnClickDebugButton2();        // Empties the plainly stored hunters and their levels.

  // --- Wired by the scene.
  Ref<OutGameCommonPanelManager> outGameCommonPanelManager;
  Ref<ui::Slider> sensitiveSlider, bgmSlider, seSlider;
  Ref<ui::Label> sensitiveValueText, bgmValueText, seValueText;
  Ref<ui::Label> humanCameraButtonText;
  Ref<ui::Label> frameRateButtonText;
  Ref<ui::Label> nameFilterButtonText;
  Ref<ui::Label> disableCameraEffectButtonText;
  Ref<ui::Label> languageSettingButtonText;
  Ref<ui::Label> versionText;
  Ref<ui::Label> viorationCount;  // in debug mode, the tension points
  Ref<Node> infoButtonObj;

  Ref<Node> creditPage;  // around the scroll view
  Ref<ui::ScrollView> creditScroll;
  Ref<ui::Box> contentCredit, contentRight;
  std::vector<Ref<Node>> gems;  // by seal id

  Ref<Node> popupBase;
  Ref<Node> reportPopup;
  Ref<ui::InputField> reportInput;
  Ref<Node> migratePanel;
  Ref<Node> migrateInputPanel;
  Ref<ui::InputField> migrateIdInput;
  Ref<Node> migrateIdDispPanel;
  Ref<ui::Label> migrateIdDispText;

 private:
  static constexpr float WAITING_OPACITY = 0.5f;  // of the loading panel, while a server is asked

  void OnEnable() override;
  void OnStart() override;

  static void PlayClick();
  static void Tell(std::string_view textKey);
  void OnBackKey();
  void StoreSliders();
  void ShowSwitches();
  void ShowPage(ui::Box& shown, ui::Box& other);
  void HidePopUps();
  Routine SendReport(std::string report);

  void CreateMigrateId();
  void OnMigrateId(const std::string& reply, const std::string& exported);
  void OnMigrateData(const std::string& reply);
  void AskWebApi(const std::string& operation, std::string json, std::function<void(const std::string&)> replied);

  SystemLanguage currentSystemLanguage{};  // when the panel was opened
  int debugCounter2 = 0;
};

}  // namespace qb

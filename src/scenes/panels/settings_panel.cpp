/*
 * Builds the settings panel: sliders and switches on the left, a column of buttons to other pages
 * on the right, and a version display in the header. Rows are described by tables of member
 * pointers, which say where in ConfigPanelManager a widget is stored and which method handles it.
 * The values shown are built empty and left to the manager. Some buttons depend on the current
 * Settings, which are read once during the build, so a later change there does not alter the
 * panel.
 */
#include "scenes/panels/settings_panel.h"

#include "game/core/settings.h"
#include "game/home/out_game_common_panel_manager.h"
#include "game/panels/settings/config_panel_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/panels/settings_pop_ups.h"

namespace qb {
namespace {

using Config = ConfigPanelManager;
using Handler = void (Config::*)();

constexpr float ROWS_WIDTH = 1480;
constexpr float ROW_HEIGHT = 136;
constexpr float ROW_GAP = 16;
// Height of the window with the rows, and also of the button column beside it, so the two end
// level.
constexpr float BODY_HEIGHT = 1000;
constexpr float PAGE_BUTTON_WIDTH = 520;

// Describes one slider without needing a manager: the pointers to members are joined with a real
// object in BuildSlider. That is what lets the table be constexpr.
struct SliderRow {
  const char* name;
  const char* icon;
  const char* key;
  // Lower end of the range; the upper end is 1 for each slider.
  float lowest;
  Ref<ui::Slider> Config::*slider;
  Ref<ui::Label> Config::*number;
  void (Config::*changed)(const ui::Slider&);
  Handler reset;
};

// The rows appear on screen in this order.
constexpr SliderRow SLIDERS[] = {
    {"Music", "music", "CONFIG_MUSIC", 0, &Config::bgmSlider, &Config::bgmValueText, &Config::OnValueChangeBGMVolume,
     &Config::OnClickSetDefaultBGMVolumeButton},
    {"Sound", "sound", "CONFIG_SOUND", 0, &Config::seSlider, &Config::seValueText, &Config::OnValueChangetSEVolume,
     &Config::OnClickSetDefaultSEVolumeButton},
    // At 0 the camera would not turn at all.
    {"Sensitivity", "camera", "CONFIG_SENSITIVITY", 0.05f, &Config::sensitiveSlider, &Config::sensitiveValueText,
     &Config::OnValueChangeScrollSensitive, &Config::OnClickSetDefaultScrollSensitiveButton},
};

// `label` names the member that receives the button's own text. The button is built with an empty
// text, so the present choice has to be written through this label.
struct SwitchRow {
  const char* name;
  const char* key;
  Ref<ui::Label> Config::*label;
  Handler clicked;
};

constexpr SwitchRow SWITCHES[] = {
    {"HumanCamera", "CONFIG_HUMAN_CAMERA", &Config::humanCameraButtonText, &Config::OnClickHumanCameraButton},
    {"CameraEffect", "CONFIG_CAMERA_EFFECT", &Config::disableCameraEffectButtonText,
     &Config::OnClickDisableCameraEffectButton},
    {"FrameRate", "CONFIG_FRAME_RATE", &Config::frameRateButtonText, &Config::OnClickFrameRateButton},
    {"NameFilter", "CONFIG_NAME_FILTER", &Config::nameFilterButtonText, &Config::OnClickNameFilterButton},
};

// `indent` is where the title starts. Rows with an icon pass 134, because the icon takes up 28 to
// 116.
ui::Label& RowTitle(ui::Box& card, std::string key, float indent, float width) {
  return Text(card, "Title", std::move(key)).Sized({width, 100}).Align(Anchor::Left).At(Anchor::Left, {indent, 3});
}

void BuildSlider(ui::Box& rows, Config& config, const SliderRow& row) {
  auto& card = Card(rows, row.name).Sized({ROWS_WIDTH, ROW_HEIGHT});
  Icon(card, "Icon", row.icon, 88).At(Anchor::Left, {28, 3});
  RowTitle(card, row.key, 134, 330);
  // The range is set before the handler is added, so this step cannot reach the manager.
  auto& slider = SliderBar(card, "Slider", 620).At(Anchor::Left, {480, 3}).Range(row.lowest, 1);
  // The handlers want the slider itself and not its new value, so the lambda drops the float. It
  // copies the member pointer and keeps references to the manager and the slider, which both have
  // to outlive the subscription.
  slider.changed.Add(config, [&config, &slider, changed = row.changed](float) { (config.*changed)(slider); });
  // `.*` binds less tightly than `.`, so this reads as config.*(row.slider). The call in the
  // lambda above needs its parentheses for the same reason.
  config.*row.slider = slider;
  // The slider ends at 480 + 620 = 1100 and the number starts at 1480 - 250 - 120 = 1110, so there
  // is little room to widen either.
  config.*row.number = PlainText(card, "Number", "", styles::STRONG).Sized({120, 90}).At(Anchor::Right, {-250, 3});
  TextButton(card, "Reset", "CONFIG_DEFAULT", Hue::Cream, {210, 96})
      .At(Anchor::Right, {-GAP, 1})
      .OnClick(config, row.reset);
}

// Gives the card back so that the caller can add to it, as the language row does with its globe.
// Such a caller also passes a larger `indent` to make room.
ui::Box& BuildSwitch(ui::Box& parent, Config& config, const SwitchRow& row, float width, float indent = 32) {
  auto& card = Card(parent, row.name).Sized({width, ROW_HEIGHT});
  RowTitle(card, row.key, indent, 370);
  auto& button = TextButton(card, "Switch", "", Hue::Sky, {290, 104}).At(Anchor::Right, {-GAP, 1});
  config.*row.label = button.OnClick(config, row.clicked).label;
  return card;
}

// Three sliders, two lines of switches and the language row make 6 x 136 + 5 x 16 = 896, which
// fits into the window's 1000. One more row would need 1048.
void BuildControls(ui::Box& parent, Config& config) {
  auto& window = Window(parent, "Controls", {ROWS_WIDTH + 90, BODY_HEIGHT});
  auto& rows = Column(window, "Rows", Anchor::Center, {0, 6}).Gap(ROW_GAP);
  for (const SliderRow& row : SLIDERS) BuildSlider(rows, config, row);
  auto& switches = Grid(rows, "Switches", 2).Gap(ROW_GAP);
  // Two cards and the gap between them fill the width of a slider row: (1480 - 16) / 2 = 732.
  for (const SwitchRow& row : SWITCHES) BuildSwitch(switches, config, row, (ROWS_WIDTH - ROW_GAP) / 2);

  // The globe leads back a player who cannot read the present language.
  const SwitchRow language{"Language", "LANGUAGE_SETTING", &Config::languageSettingButtonText,
                           &Config::OnClickLanguageSettingButton};
  Icon(BuildSwitch(rows, config, language, ROWS_WIDTH, 134), "Icon", "globe", 88).At(Anchor::Left, {28, 3});
}

void BuildPageButtons(ui::Box& parent, Config& config) {
  // A link that the build has no address for is left out, and the others grow into its room.
  const bool hasSocial = !Settings::Current().socialPage.empty();
  const bool hasQuestions = !Settings::Current().questionPage.empty();
  // The bools count as 0 or 1. The 6 stands for the buttons below that are added without a
  // condition, and must change along with them.
  const float count = 6.f + hasSocial + hasQuestions;
  // With n buttons there are n - 1 gaps, hence the extra ROW_GAP before the division. All 8
  // buttons get 1016 / 8 - 16 = 111 units each, and 6 buttons get about 153.
  const Vec2 size{PAGE_BUTTON_WIDTH, (BODY_HEIGHT + ROW_GAP) / count - ROW_GAP};

  auto& column = Column(parent, "Pages").Gap(ROW_GAP);
  const auto add = [&](const char* name, const char* icon, const char* key, Hue hue, Handler clicked) {
    IconTextButton(column, name, icon, key, hue, size).OnClick(config, clicked).label->FontSize(46);
  };
  add("Tutorial", "help", "CONFIG_HOW_TO_PLAY", Hue::Leaf, &Config::OnClickTutorialButton);
  add("News", "bell", "CONFIG_NEWS", Hue::Orange, &Config::OnClickNewsButton);
  add("Migrate", "swap", "CONFIG_MIGRATE", Hue::Grape, &Config::OnClickMigrateButton);
  add("Report", "mail", "CONFIG_REPORT", Hue::Sky, &Config::OnClickReportButton);
  // The conditions must be the ones counted above, or the column would no longer match the height
  // of the window beside it.
  if (hasSocial) add("Social", "people", "CONFIG_SOCIAL", Hue::Sky, &Config::OnClickTwitter);
  if (hasQuestions) add("Questions", "info", "CONFIG_QUESTIONS", Hue::Sky, &Config::OnClickQA);
  add("Credits", "heart", "CONFIG_CREDITS", Hue::Cream, &Config::OnClickCreditButton);
  add("Rights", "list", "CONFIG_RIGHTS", Hue::Cream, &Config::OnClickRightButton);
}

void BuildHeaderCorner(ui::Box& panel, Config& config) {
  auto& corner = Row(panel, "Corner", Anchor::TopRight, {-SCREEN_MARGIN, -GAP});
  // Without developer tools these buttons are not created at all, rather than created and hidden.
  // The touch area over the version depends on the same flag.
  const bool isDevelopers = Settings::Current().hasDeveloperTools;
  if (isDevelopers) {
    IconButton(corner, "GrantAll", "plus", Hue::Grey, 100).OnClick(config, &Config::OnClickDebugButton);
    IconButton(corner, "RevokeAll", "cross", Hue::Grey, 100).OnClick(config, &Config::OnClickDebugButton2);
  }
  // Starts hidden and leads to the same method as the News button. The reference lets the manager
  // show it.
  config.infoButtonObj =
      IconButton(corner, "Info", "info", Hue::Sky, 100).OnClick(config, &Config::OnClickNewsButton).Hidden();

  auto& version = Row(corner, "Version").Gap(14).Padded({36, 18, 36, 22});
  Pill(version, "Pill").Fill().Loose();
  Text(version, "Caption", "CONFIG_VERSION", styles::CAPTION);
  config.versionText = PlainText(version, "Number", "", styles::CAPTION);
  PlainText(version, "Divider", "/", styles::CAPTION).Tint(palette::SAND);
  config.viorationCount = PlainText(version, "Violations", "", styles::CAPTION).Tint(palette::SAND);
  if (isDevelopers) TouchArea(version, "ServerDebug").Loose().OnClick(config, &Config::OnClickDebugEnableAnyFlag);
}

}  // namespace

// Here the panel is hidden and not the screen. The controller gets its canvas and the shared lists
// before the parts are built, and the pop-ups come last, as children of the same panel.
ConfigPanelManager& BuildSettingsPanel(ui::Box& screen, OutGameCommonPanelManager& lists) {
  auto& panel = Panel(screen, "SettingsPanel", "CONFIG_TITLE", palette::TEAL).Hidden();
  auto& config = panel.Attach<Config>();
  config.canvas = screen.FindCanvas();
  config.outGameCommonPanelManager = lists;
  BackButton(panel).OnClick(config, &Config::OnClickBackButton);
  BuildHeaderCorner(panel, config);
  auto& columns = Row(PanelBody(panel), "Columns").Gap(32);
  BuildControls(columns, config);
  BuildPageButtons(columns, config);
  BuildSettingsPopUps(panel, config);
  return config;
}

}  // namespace qb

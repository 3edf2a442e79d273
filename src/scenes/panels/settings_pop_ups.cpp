/*
 * Builds the pop-ups of the settings: the credits and rights, the report form, and the window for
 * moving a profile. The credits have a dimmer of their own and close themselves. The report and
 * migration windows share the dimmer stored as `popupBase` and close through one method of the
 * manager. The windows inside that dimmer are hidden separately, so showing one takes both the
 * base and the window. Where a window has two pages, both are built up front and the manager
 * receives references to switch between them.
 */
#include "scenes/panels/settings_pop_ups.h"

#include "engine/base/text.h"
#include "game/core/data/game_datas.h"
#include "game/panels/settings/config_panel_manager.h"
#include "scenes/kit/kit.h"

namespace qb {
namespace {

using Config = ConfigPanelManager;

constexpr int LONGEST_REPORT = 400;  // characters
constexpr float PAGE_WIDTH = 1380;
constexpr float SEAL_SIZE = 150;

// Both texts are shown through PlainText as they stand, unlike the neighbouring texts, which are
// given by key.
struct Library {
  const char* name;
  const char* licence;
};

// The rights page makes one card per entry, in this order, so a new library needs no more than a
// line here.
constexpr Library LIBRARIES[] = {
    {"Boost", "Boost Software License 1.0"},
    {"Bullet", "zlib License"},
    {"CLI11", "BSD 3-Clause License"},
    {"curl", "curl License"},
    {"date", "MIT License"},
    {"fmt", "MIT License"},
    {"Fontconfig", "MIT-style License"},
    {"FreeType, © The FreeType Project", "FreeType License"},
    {"GLM", "MIT License"},
    {"HarfBuzz", "MIT License"},
    {"JSON for Modern C++", "MIT License"},
    {"libunibreak", "zlib License"},
    {"Noto Sans CJK", "SIL Open Font License 1.1"},
    {"OpenAL Soft", "GNU LGPL 2 or later"},
    {"OpenSSL", "Apache License 2.0"},
    {"Recast and Detour", "zlib License"},
    {"SDL and SDL_image", "zlib License"},
    {"spdlog", "MIT License"},
    {"SQLite", "Public domain"},
    {"utf8proc", "MIT and Unicode Licenses"},
    {"xxHash", "BSD 2-Clause License"},
};

// A page starts hidden and takes its height from its content. The gap of 10 is a default that a
// caller may replace, as the credits do with 18.
ui::Stack& Page(ui::Box& scroll, std::string name) {
  return Column(scroll, std::move(name)).Dock(Anchor::Top, AUTO).Padded({GAP, GAP}).Gap(10).Hidden();
}

ui::Box& BuildCredits(ui::Box& scroll, Config& config) {
  auto& page = Page(scroll, "CreditsPage").Gap(18);
  Picture(page, "Logo", "Sprites/Banners/logo").Sized({PAGE_WIDTH, 270}).KeepAspect();
  Text(page, "Makers", "CREDITS_MAKERS", styles::NOTE);
  Text(page, "Names", "CREDITS_MAKERS_NAMES", styles::STRONG);
  Area(page, "Space", {0, 10});
  Text(page, "SealsTitle", "CREDITS_SEALS", styles::NOTE);
  auto& seals = Row(page, "Seals");
  // Reads the number of stages during the build, so the stage data must be loaded by then; with a
  // count of 0 the row stays empty.
  for (int id = 0; id < GameDatas::GameStageDatas.Count(); ++id) {
    const std::string number = std::to_string(id);
    auto& socket = Disc(seals, "Socket", SEAL_SIZE, palette::COCOA.WithAlpha(0.3f));
    // The socket stays visible while its seal starts hidden. Seals are appended in the order of
    // the ids, so `config.gems[id]` belongs to stage `id`, provided that this runs once per
    // manager and that the vector was empty before.
    config.gems.push_back(Icon(socket, "Seal" + number, "Sprites/Seals/seal_" + number, SEAL_SIZE).Hidden());
  }
  Text(page, "Thanks", "CREDITS_THANKS").Sized({PAGE_WIDTH, AUTO}).Wrapped();
  return page;
}

ui::Box& BuildRights(ui::Box& scroll) {
  auto& page = Page(scroll, "RightsPage");
  // The preface has a fixed height of 130, so a longer text needs a larger number here.
  Text(page, "Preface", "RIGHTS_TEXT").Sized({PAGE_WIDTH, 130}).Wrapped();
  for (const Library& library : LIBRARIES) {
    auto& row = Card(page, "Library").Sized({PAGE_WIDTH, 92});
    PlainText(row, "Name", library.name).At(Anchor::Left, {36, 3});
    PlainText(row, "Licence", library.licence, styles::NOTE).At(Anchor::Right, {-36, 3});
  }
  return page;
}

// Both pages become children of the same scroll list, and one at a time serves as its content.
void BuildCreditPage(ui::Box& panel, Config& config) {
  auto& dimmer = Dimmer(panel, "CreditPopUp").Hidden();
  config.creditPage = dimmer;
  auto& window = Window(dimmer, "Window", {1600, 1040});
  auto& scroll = ScrollList(Well(window, "Well").Fill(WINDOW_MARGIN), "Scroll");
  // Must come before `scroll.content` is assigned again, because afterwards the reference would
  // lead to the credits page and that would be destroyed instead.
  scroll.content->GetNode().Destroy();  // The two pages take turns in its place.
  config.creditScroll = scroll;
  // The assignment runs from right to left: the new page becomes the scroll's content first and is
  // then stored for the manager. The rights page is just stored, so showing it also means making
  // it the content.
  config.contentCredit = scroll.content = BuildCredits(scroll, config);
  config.contentRight = BuildRights(scroll);
  // Hides the dimmer and not the window, which is not hidden by itself. Both disappear together
  // and return together.
  CloseButton(window).OnClick([&dimmer] { dimmer.SetActive(false); });
}

// Closes through the same method as the migration window, so a change to CloseMigratePanel affects
// this form too.
void BuildReportForm(ui::Box& dimmer, Config& config) {
  auto& window = Window(dimmer, "ReportPopUp", {1600, 940}, "CONFIG_REPORT").Hidden();
  config.reportPopup = window;
  config.reportInput = TextField(window, "Input", "REPORT_HINT", {1440, 560})
                           .At(Anchor::Top, {0, -130})
                           .Multiline()
                           .Limit(LONGEST_REPORT);
  IconTextButton(window, "Send", "mail", "REPORT_SEND")
      .At(Anchor::Bottom, {0, 72})
      .OnClick(config, &Config::OnClickReportSubmitButton);
  CloseButton(window).OnClick(config, &Config::CloseMigratePanel);
}

// One of the two directions in which a profile can move.
ui::Box& Direction(ui::Box& parent, std::string name, std::string titleKey, std::string textKey) {
  // The title takes 30 to 120 from the top and the text 125 to 265, which leaves the lower part of
  // the well to the caller.
  auto& well = Well(parent, std::move(name)).Sized({860, 660});
  Text(well, "Title", std::move(titleKey), styles::STRONG).Dock(Anchor::Top, 90, {40, 30});
  Paragraph(well, "Text", std::move(textKey)).Dock(Anchor::Top, 140, {40, 125});
  return well;
}

// The two wells and the gap between them take 2 x 860 + 32 = 1752 of the window's 1880.
void BuildMigrateInputPage(ui::Box& window, Config& config) {
  // The width is shared by both buttons and the input field, so they line up.
  const Vec2 buttonSize{560, BUTTON_SIZE.y};
  auto& page = Row(window, "InputPage", Anchor::Bottom, {0, 76}).Gap(32);
  config.migrateInputPanel = page;

  auto& out = Direction(page, "Out", "MIGRATE_OUT_TITLE", "MIGRATE_OUT_TEXT");
  Icon(out, "Icon", "share", 140).At({0, -30});
  TextButton(out, "Create", "MIGRATE_CREATE", Hue::Coral, buttonSize)
      .At(Anchor::Bottom, {0, 48})
      .OnClick(config, &Config::OnClickCreateMigrateIdButton);

  auto& in = Direction(page, "In", "MIGRATE_IN_TITLE", "MIGRATE_IN_TEXT");
  config.migrateIdInput = TextField(in, "Input", "MIGRATE_HINT", {buttonSize.x, 124}).At({0, -30});
  auto& start = TextButton(in, "Start", "MIGRATE_START", Hue::Leaf, buttonSize)
                    .At(Anchor::Bottom, {0, 48})
                    .OnClick(config, &Config::OnClickInputMigrateButton);
  // The field starts empty and no change has been reported yet, so the button has to be disabled
  // by hand.
  start.SetInteractable(false);
  // Checked again at each change, and for the exact length: one character too many disables the
  // button just as one too few does. The content of the id is not checked here.
  config.migrateIdInput->changed.Add(
      start, [&start](const std::string& id) { start.SetInteractable(text::Length(id) == Config::MIGRATE_ID_LENGTH); });
}

// Takes the place of the input page in the same window, which is why it starts hidden while the
// other does not.
void BuildMigrateIdPage(ui::Box& window, Config& config) {
  auto& page = Column(window, "IdPage", Anchor::Bottom, {0, 72}).Hidden();
  config.migrateIdDispPanel = page;
  Text(page, "Title", "MIGRATE_ID_TITLE", styles::STRONG);
  auto& plate = Plate(page, "Plate", palette::NIGHT).Sized({960, 230});
  config.migrateIdDispText = PlainText(plate, "Id", "", styles::NUMBER).FontSize(170).Fill({GAP, 0, GAP, 14});
  Text(page, "Text", "MIGRATE_ID_TEXT").Sized({1600, 140}).Wrapped();
  IconTextButton(page, "Copy", "copy", "MIGRATE_COPY", Hue::Sky).OnClick(config, &Config::OnClickMigrateIdCopy);
}

}  // namespace

// The manager must already be attached, since the builders store their widgets in it and bind
// their buttons to it.
void BuildSettingsPopUps(ui::Box& panel, ConfigPanelManager& config) {
  BuildCreditPage(panel, config);
  auto& dimmer = Dimmer(panel, "PopUpBase").Hidden();
  config.popupBase = dimmer;
  BuildReportForm(dimmer, config);

  auto& window = Window(dimmer, "MigratePopUp", {1880, 870}, "CONFIG_MIGRATE").Hidden();
  config.migratePanel = window;
  BuildMigrateInputPage(window, config);
  BuildMigrateIdPage(window, config);
  CloseButton(window).OnClick(config, &Config::CloseMigratePanel);
}

}  // namespace qb

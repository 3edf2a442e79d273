/*
 * Works the settings panel as a player would and checks what it shows, stores and sends.
 * SettingsDriver brings each test to the panel, and a restart within a test tells stored settings
 * from those merely on screen. Other tests swap a service of the platform, such as the store that
 * takes reports, or pass options that change what the build offers. The last one walks through the
 * panel in three languages and keeps pictures.
 */
#include <gmock/gmock.h>

#include "engine/platform/platform.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "game/core/data/game_datas.h"
#include "game/panels/settings_driver.h"
#include "support/room_peer.h"

namespace qb {
namespace {

using namespace home;
using testing::ElementsAre;

// Answers every save as told, or never.
class ReportDesk : public ObjectStore {
 public:
  // The records go to a vector of the test, because the desk itself is handed over to Platform.
  ReportDesk(std::optional<bool> accepts, std::vector<StoredRecord>& received) : accepts(accepts), received(received) {}

  void Save(const StoredRecord& record, std::function<void(std::optional<std::string>)> done) override {
    received.push_back(record);
    // Answers within the call: an ID means stored and no value means refused. With accepts empty,
    // done is never called and the game has to give up by itself.
    if (accepts) done(*accepts ? std::optional<std::string>("id") : std::nullopt);
  }

 private:
  std::optional<bool> accepts;
  std::vector<StoredRecord>& received;
};

TEST(SettingsPanel, EverySettingSurvivesARestart) {
  SettingsDriver game;
  game.Visit();
  // Reads the panel afresh at each call, so the same list serves before the changes, after them
  // and after the restart.
  const auto shown = [&] {
    std::vector<std::string> texts;
    for (const std::string row : {"Music", "Sound", "Sensitivity"}) texts.push_back(game.TextOf(row + "/Number"));
    for (const std::string row : {"HumanCamera", "CameraEffect", "FrameRate", "NameFilter"}) {
      texts.push_back(game.TextOf(row + "/Switch"));
    }
    return texts;
  };
  EXPECT_THAT(shown(), ElementsAre("50", "50", "35", "Overhead", "ON", "30", "OFF"));

  // Both drags go past the end of the slider, which stops at 0 and 100.
  game.Drag("Music/Slider", {-400, 0});
  game.Drag("Sound/Slider", {400, 0});
  // Set directly to get a value between two steps: 0.356 shows as 36 and is stored as 0.36.
  dynamic_cast<ui::Slider&>(game.Widget("Sensitivity/Slider")).SetValue(0.356f);
  for (const std::string row : {"HumanCamera", "CameraEffect", "FrameRate", "NameFilter"}) game.Tap(row + "/Switch");
  const auto changed = ElementsAre("0", "100", "36", "Behind", "OFF", "60", "ON");
  EXPECT_THAT(shown(), changed);
  EXPECT_EQ(Profile().GetBGMVolume(), 0.5f) << "sliders are stored on the way back";
  game.HitKey(Key::Back);
  game.WaitFor("TopPanel/Play");
  EXPECT_EQ(Profile().GetScrollSensitive(), 0.36f);

  game.Restart();
  game.Visit();
  EXPECT_THAT(shown(), changed);
  // The profile keeps the opposite of the switch, so OFF is true here.
  EXPECT_TRUE(Profile().IsDisableCameraEffect());
  for (const std::string row : {"Music", "Sound", "Sensitivity"}) game.Tap(row + "/Reset");
  // Leaves by the button this time, which must store the sliders just as the back key does.
  game.Tap("SettingsPanel/Back");
  EXPECT_THAT((std::array{Profile().GetBGMVolume(), Profile().GetSEVolume(), Profile().GetScrollSensitive()}),
              ElementsAre(0.5f, 0.5f, 0.35f));
}

TEST(SettingsPanel, ReloadsTheHomeSceneOnlyForAnotherLanguage) {
  SettingsDriver game;
  // The count is written differently in each language, so it tells which language the home screen
  // was built in.
  const auto matchesPlayed = [&] {
    game.Tap("TopPanel/Records");
    std::string shown = game.TextOf("Overall/Matches/Value");
    game.Tap("RecordsPanel/Back");
    return shown;
  };
  game.Enter();
  EXPECT_EQ(matchesPlayed(), "0×");
  game.Tap("TopPanel/Settings");
  const auto choose = [&](int place) {
    game.Tap("Language/Switch");
    game.Tap(*game.Widget("ListPopUp/Content").GetNode().Child(place).Get<ui::Box>());
  };
  // Turns false once the scene it refers to is destroyed, which is how a reload is noticed.
  const Ref<OutGameUIManager> firstScene = OutGameUIManager::Instance();
  choose(0);
  EXPECT_EQ(game.TextOf("Language/Switch"), "日本語");
  // Returns to the language the game started in before leaving. The change to Japanese in between
  // must not cause a reload.
  choose(1);
  game.Tap("SettingsPanel/Back");
  game.RunSeconds(1.5f);
  EXPECT_TRUE(firstScene);

  game.Tap("TopPanel/Settings");
  choose(2);
  game.Tap("SettingsPanel/Back");
  // Leaving with another language reloads the scene, so this waits for the loading panel to go.
  game.AwaitAnswer();
  EXPECT_FALSE(firstScene);
  EXPECT_EQ(matchesPlayed(), "0회");
  game.Restart();
  game.Visit();
  EXPECT_TRUE(game.ShowsText("설정"));
}

TEST(SettingsPanel, SaysTruthfullyWhetherAReportWasSent) {
  // Accepted, refused and never answered.
  for (const std::optional<bool> accepts : {std::optional(true), std::optional(false), std::optional<bool>()}) {
    std::vector<StoredRecord> received;
    SettingsDriver game;
    Platform::Get().objectStore = std::make_unique<ReportDesk>(accepts, received);
    game.Enter();
    Common().OnClickReviewBad();
    dynamic_cast<ui::InputField&>(game.Widget("ReportPopUp/Input")).SetText("More bananas");
    game.Tap("ReportPopUp/Send");
    if (!accepts) {
      // Without an answer the panel is still loading after 4.5 seconds, and the back key does not
      // end that. AwaitAnswer then returns only because the game gives up waiting.
      game.RunSeconds(4.5f);
      game.HitKey(Key::Back);
      EXPECT_TRUE(Common().IsLoading());
    }
    game.AwaitAnswer();
    // An empty optional is not equal to true, so a report without an answer counts as failed, like
    // a refused one.
    EXPECT_EQ(game.Notice(), Localized(accepts == true ? "REPORT_SEND_SUBMIT_POPUP" : "REPORT_SEND_FAIL_POPUP"));
    EXPECT_TRUE(game.IsShown("SettingsPanel"));
    EXPECT_EQ(received.at(0).className, "GameReport");
    EXPECT_EQ(received.at(0).Text("name"), "More bananas");
  }
}

TEST(SettingsPanel, OpensTheNewsAndHowToPlay) {
  SettingsDriver game;
  game.Visit();
  game.Tap("Pages/News");
  game.Tap("ListPopUp/Close");
  game.Tap("Pages/Tutorial");
  EXPECT_TRUE(game.IsShown("HelpViewer"));
}

TEST(SettingsPanel, CreditsShowTheSealsReachedAndSkipUnknownOnes) {
  SettingsDriver game;
  // 99 and -1 have no seal to show and must not upset the credits; 3 has one.
  for (const int seal : {99, -1, 3}) Profile().AddFuinProgress(seal);
  game.Visit();
  game.Tap("Pages/Credits");
  EXPECT_TRUE(game.IsShown("Seal3"));
  EXPECT_FALSE(game.IsShown("Seal0"));
}

TEST(SettingsPanel, HasLinksAndCheatsOnlyWhereTheBuildAsksForThem) {
  {
    // Default options ask for none of these, so the widgets must not exist at all, hidden or not.
    // The block ends this game before the next one starts.
    SettingsDriver game;
    game.Visit();
    for (const char* name : {"Social", "Questions", "GrantAll", "RevokeAll", "ServerDebug"}) {
      EXPECT_FALSE(game.Widget("SettingsPanel").GetNode().FindDescendant(name)) << name;
    }
  }
  std::vector<std::string> opened;
  GameDriver::Options options;
  options.settings.socialPage = "https://example.org/social";
  options.settings.questionPage = "https://example.org/questions";
  options.settings.hasDeveloperTools = true;
  // Takes the place of the browser and notes each address in the order of the taps.
  options.device.openInBrowser = [&](const std::string& url) { opened.push_back(url); };
  SettingsDriver game(options);
  game.Visit();
  game.Tap("Pages/Social");
  game.Tap("Pages/Questions");
  EXPECT_THAT(opened, ElementsAre(options.settings.socialPage, options.settings.questionPage));
  game.Tap("GrantAll");
  EXPECT_EQ(Profile().GetHoltAvatarId().size(), GameDatas::MoxtarDatas.size());
  game.RunSeconds(0.4f);
  game.Screenshot("settings_developer");
  // The mode is read after the tenth tap only.
  for (int tap = 0; tap < 10; ++tap) game.Tap("ServerDebug");
  EXPECT_TRUE(Profile().IsServerDebugMode());
}

TEST(SettingsPanel, HasEveryTextInEveryLanguage) {
  for (const auto& [language, code] :
       {std::pair(SystemLanguage::English, "en"), std::pair(SystemLanguage::Japanese, "jp"),
        std::pair(SystemLanguage::Korean, "ko")}) {
    RoomPeer peer;
    GameDriver::Options options;
    options.device.language = language;
    // One language gets a wider screen, so that the layout is seen in that shape too.
    if (language == SystemLanguage::Korean) options.screenSize = {1600, 720};
    SettingsDriver game(peer.Attach(options));
    // The code gets a capture of its own, since lambdas could not capture structured bindings
    // before C++20.
    const auto look = [&, code = code](const std::string& name) {
      game.RunSeconds(0.5f);
      game.Screenshot(fmt::format("settings_{}_{}", name, code));
    };
    Profile().AddFuinProgress(1);
    game.Visit();
    look("Panel");
    // Credits and Rights open the same pop-up, so each page is paired with the one that has to be
    // closed.
    for (const auto& [page, popUp] : {std::pair("Credits", "CreditPopUp"), std::pair("Rights", "CreditPopUp"),
                                      std::pair("Report", "ReportPopUp"), std::pair("Migrate", "MigratePopUp")}) {
      game.Tap(std::string("Pages/") + page);
      look(page);
      game.Tap(std::string(popUp) + "/Close");
    }
    game.Tap("Pages/Migrate");
    // Comes last because creating an ID wipes the profile.
    game.CreateId();
    look("Id");
  }
}

}  // namespace
}  // namespace qb

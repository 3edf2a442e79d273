/*
 * Drives the shared panel that lies over the scenes: pop-ups, the loading cover, scene changes,
 * the back key, currency displays, the review request and the help viewer. Each test calls the
 * manager directly, then taps widgets by path through the game driver and reads what is shown.
 * Callbacks made by the fixture append to `notes`, so a single comparison proves which actions
 * ran, in what order and how often. The driver must exist before the managers are looked up, and
 * time moves only when a test runs frames or seconds.
 */
#include "scenes/common/common_panel.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/world/scenes.h"
#include "game/core/common_panel/currency_displays.h"
#include "game/core/common_panel_manager.h"
#include "game/core/general_data_manager.h"
#include "game/core/text/localize.h"
#include "game/profile/player_data_manager.h"
#include "scenes/kit/kit.h"
#include "support/game_driver.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CommonPanel : public testing::Test {
 protected:
  CommonPanel() { Backdrop(ScreenRoot(Scenes::ActiveRoot(), "Scene"), "Backdrop", palette::TEAL); }

  Action Noting(std::string what) {
    return [this, what] { notes.push_back(what); };
  }
  std::function<void(bool)> NotingOk(std::string what) {
    return [this, what](bool isAds) { notes.push_back(what + (isAds ? " after a video" : "")); };
  }
  // Lets 0.6 seconds pass before the picture, and tests count on that time. A gain has finished
  // counting by then but is still displayed, and a scene change is still under way.
  void Photograph(const std::string& name) {
    game.RunSeconds(0.6f);
    game.Screenshot(name);
  }
  // The place of the first red dot, counted from 0. With no red dot it equals the number of dots,
  // so it matches no page.
  int MarkedDot() const {
    const auto& dots = game.Widget("HelpViewer/Dots").GetNode().Children();
    const auto isRed = [](const Node* dot) { return dot->Get<ui::Image>()->GetColor() == colors::RED; };
    return static_cast<int>(std::ranges::find_if(dots, isRed) - dots.begin());
  }

  // Declared before the two references, because members are initialised in this order and the
  // instances come from the running game.
  GameDriver game;
  CommonPanelManager& common = *CommonPanelManager::Instance();
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  std::vector<std::string> notes;
};

TEST_F(CommonPanel, APopUpRunsOnlyTheAnswerOfTheLatestQuestion) {
  common.OpenCommonPopUp("First?", NotingOk("first"), Noting("first cancelled"));
  // Replaces the first question without answering it: neither its action nor its cancel action may
  // run, now or later.
  common.OpenCommonPopUp("Second?", NotingOk("second"), Noting("second cancelled"));
  EXPECT_EQ(game.TextOf("CommonPopUp/Message"), "Second?");
  game.Tap("CommonPopUp/Ok");
  common.OpenCommonPopUp("Notice");
  game.Tap("CommonPopUp/Ok");
  // Closing runs the cancel action, which opens another pop-up from within the close. That one
  // must stay up for the second tap, so the close may not hide it afterwards.
  common.OpenCommonPopUp("Third?", NotingOk("third"),
                         [this] { common.OpenCommonPopUp("Sure?", NotingOk("sure"), Noting("not sure")); });
  game.Tap("PopUps/Close");
  game.Tap("PopUps/Close");
  EXPECT_THAT(notes, ElementsAre("second", "not sure"));
  EXPECT_FALSE(game.IsShown("PopUps"));
}

TEST_F(CommonPanel, APopUpWithoutAnActionKeepsTheOkButtonAsItWasLeft) {
  common.OpenCommonPopUp("Video only", NotingOk("ok"), {}, true, true, true);
  EXPECT_TRUE(game.IsShown("CommonPopUp/Ads"));
  EXPECT_FALSE(game.IsShown("PopUps/Close"));
  // Opening without an action puts the video button away and brings Close back, but leaves Ok
  // hidden as the previous pop-up had it. In the test above the same call follows a visible Ok,
  // which can therefore be tapped.
  common.OpenCommonPopUp("Notice");
  EXPECT_FALSE(game.IsShown("CommonPopUp/Ok"));
  EXPECT_FALSE(game.IsShown("CommonPopUp/Ads"));
  EXPECT_TRUE(game.IsShown("PopUps/Close"));
}

TEST_F(CommonPanel, AVideoRewardsThePopUpThatAskedForIt) {
  common.OpenCommonPopUp("Free draw?", NotingOk("draw"), {}, false, true);
  common.CloseCommonPopUp(true);
  // Asked while the video is still running. The reward arrives within the two seconds below and
  // must go to the action of the first pop-up; a manager that looked up the current action at that
  // moment would run the deletion.
  common.OpenCommonPopUp("Delete everything?", NotingOk("delete"));
  ASSERT_THAT(notes, IsEmpty());
  game.RunSeconds(2);
  EXPECT_THAT(notes, ElementsAre("draw after a video"));
}

TEST_F(CommonPanel, TheLoadingPanelStopsTouchesButAPopUpLiesAboveIt) {
  TouchArea(game.Widget("Backdrop"), "Play");
  common.OpenLoadingPanel(0.3f);
  // Tap throws when something else covers the widget, so the exception is the proof that the cover
  // takes the touch.
  EXPECT_THROW(game.Tap("Play"), std::runtime_error);
  common.OpenCommonPopUp("No connection", [this](bool) { common.CloseLoadingPanel(); });
  game.Tap("CommonPopUp/Ok");
  EXPECT_NO_THROW(game.Tap("Play"));
}

TEST_F(CommonPanel, ASceneChangeTakesASecondAndEndsOnTheNewScenesCamera) {
  // The builder also makes a second common panel, as a scene with its own copy would. The checks
  // below expect that copy to be gone and the first instance to remain.
  Scenes::Register("InGame", [this](Node& root) {
    common.inGameCanvasCamera = root.AddChild("Camera").Add<Camera>();
    BuildCommonPanel(root.AddChild("Copy"));
  });
  common.LoadInGameScene(Noting("arrived"), true);
  Photograph("common_loading");
  // After 0.6 seconds the new scene is already open, but the cover is still up and the action has
  // not run. Both follow by 1.1 seconds.
  EXPECT_TRUE(Scenes::IsOpen("InGame"));
  EXPECT_TRUE(common.IsLoading());
  EXPECT_THAT(notes, IsEmpty());
  game.RunSeconds(0.5f);
  EXPECT_FALSE(common.IsLoading());
  EXPECT_THAT(notes, ElementsAre("arrived"));
  EXPECT_EQ(CommonPanelManager::Instance(), &common);
  EXPECT_FALSE(Scenes::ActiveRoot().Find("CommonPanel"));

  common.OpenCommonPopUp("Hello");
  // The canvas is drawn through the scene's camera, so switching that camera off hides the pop-up
  // as well.
  common.inGameCanvasCamera->SetEnabled(false);
  EXPECT_FALSE(game.IsShown("CommonPopUp"));

  // The camera goes with its scene, and the canvas must outlive it.
  common.LoadInGameScene({}, false);
  // With false the change needs no second: two frames are enough, and an empty action is accepted.
  // The builder has set a new, enabled camera by then, so the pop-up opened before the change is
  // visible again.
  game.RunFrames(2);
  EXPECT_FALSE(common.IsLoading());
  EXPECT_TRUE(game.IsShown("CommonPopUp"));
}

TEST_F(CommonPanel, TheBackKeyRunsAnActionThatMayReplaceItself) {
  game.HitKey(Key::Back);
  // The action is overwritten while it is running. The first press finds nothing to run, the
  // second only makes the swap, and the third notes "top" once.
  common.SetBackButtonEvent([this] { common.backButtonAction = Noting("top"); });
  game.HitKey(Key::Back);
  game.HitKey(Key::Back);
  EXPECT_THAT(notes, ElementsAre("top"));
}

TEST_F(CommonPanel, AGainCountsUpInStepsAndIsCreditedEvenUnseen) {
  const int coins = profile.GetHoldCoin(), stones = profile.GetHoldStone();
  common.OpenCoinPanel();
  common.UpdateCoinText();
  common.UpdateStoneText();
  common.PlayGetCoin(450);
  common.PlayGetStone(30);
  // The display climbs in steps: 200 of the 450 coins and 1 of the 30 stones show at once, the
  // full sum after the 0.6 seconds of the picture.
  EXPECT_EQ(game.TextOf("Coins/Amount"), std::to_string(coins + 200));
  EXPECT_EQ(game.TextOf("Stones/Amount"), std::to_string(stones + 1));
  EXPECT_EQ(game.TextOf("Coins/Gain"), "+450");
  Photograph("common_currencies");
  EXPECT_EQ(game.TextOf("Coins/Amount"), std::to_string(coins + 450));
  EXPECT_TRUE(game.IsShown("Coins/Gain"));
  game.RunSeconds(0.7f);
  EXPECT_FALSE(game.IsShown("Coins/Gain"));

  common.CloseCoinPanel();
  // With the panel closed the gain is still credited: 450 + 50 makes the 500 checked below. The
  // negative gain takes nothing away, and PlayStone leaves the held stones at 30 more. Reopening
  // does not replay any of them.
  common.PlayGetCoin(50);
  common.PlayGetCoin(-50);
  common.PlayStone(5);
  common.OpenCoinPanel();
  EXPECT_FALSE(game.IsShown("Stones/Gain"));
  EXPECT_FALSE(game.IsShown("Coins/Gain"));
  EXPECT_EQ(profile.GetHoldCoin(), coins + 500);
  EXPECT_EQ(profile.GetHoldStone(), stones + 30);
}

// Starts one result short of a review request, so that each test can complete or break a single
// condition.
class ReviewRequest : public CommonPanel {
 protected:
  // Everything but the fifth result.
  ReviewRequest() {
    for (int i = 0; i < 20; ++i) profile.IncementBattleCount(i % 2 == 0, "");
    for (int i = 0; i < 4; ++i) Record(true);
    GeneralDataManager::Instance()->lunchBattleCount = 4;
    profile.SetBattleRankSection(3);
  }

  // One result takes both calls: the first appends an entry and the second fills in the latest
  // one.
  void Record(bool isFinish) {
    profile.AddBattleResultMoxtarLast100();
    profile.UpdateLastRecordBattleResultMoxtarLast100(true, true, isFinish, false, 0);
  }
  // A true answer leaves the pop-up open, and the request then counts as made: a later call
  // returns false.
  bool Asks() {
    common.RequestReview();
    return game.IsShown("ReviewPopUp");
  }
};

TEST_F(ReviewRequest, ComesOnceWhenEveryConditionHolds) {
  EXPECT_FALSE(Asks()) << "only four results";
  // There are eight results now, enough in number, but the last four have no finish and the four
  // older ones no longer help. One more with a finish settles it.
  for (int i = 0; i < 4; ++i) Record(false);
  EXPECT_FALSE(Asks()) << "no fine win of late";
  Record(true);
  profile.SetBattleRankSection(2);
  // This id belongs to no hunter and stays in the profile, so the successful request further down
  // also has to cope with it.
  profile.AddAvatarId(9999);
  EXPECT_FALSE(Asks()) << "a low rank, and a hunter that does not exist";
  profile.SetBattleRankSection(3);
  common.OpenCommonPopUp("Busy");
  EXPECT_FALSE(Asks()) << "another pop-up";
  game.Tap("PopUps/Close");

  EXPECT_TRUE(Asks());
  Photograph("common_review");
  GeneralDataManager::Instance()->closeCurrentPanel.Add(Noting("close"));
  common.openRequestForm.Add(Noting("form"));
  game.Tap("ReviewPopUp/Bad");
  EXPECT_THAT(notes, ElementsAre("close", "form"));
  EXPECT_FALSE(Asks());
}

TEST_F(ReviewRequest, AGoodAnswerGoesToTheStore) {
  Platform::Get().storefront = std::make_unique<Storefront>("https://store.example/game");
  // Stands in for the browser, so the address is noted and nothing is opened.
  Platform::Get().device.openInBrowser = [this](const std::string& url) { notes.push_back(url); };
  // The fixture holds only four results, for which RequestReview stays silent. The debug call asks
  // regardless.
  common.RequestReviewDebug();
  game.Tap("ReviewPopUp/Good");
  EXPECT_THAT(notes, ElementsAre("https://store.example/game"));
  EXPECT_FALSE(profile.IsReviewed());
}

TEST_F(CommonPanel, HelpIsPagedByButtonsAndDragsAndClosesPastItsEnd) {
  common.OpenTutorial(Noting("closed"));
  EXPECT_EQ(game.Widget("HelpViewer/Dots").GetNode().ChildCount(), 11);
  game.RunFrames();
  game.Drag("HelpViewer/Scroller", {-500, 0});
  game.RunSeconds(1);
  EXPECT_EQ(MarkedDot(), 1);
  EXPECT_FALSE(game.IsShown("HelpViewer/Previous"));
  EXPECT_TRUE(game.ShowsText(Localized("IMAGE_SCROLLER_TEXT_1_1_0")));

  // From dot 1, nine taps lead to dot 10, the last of eleven, and Previous returns to 9. One more
  // Next reaches the end without closing; only the tap after that closes the viewer and runs the
  // action.
  for (int i = 0; i < 9; ++i) game.Tap("HelpViewer/Next");
  game.Tap("HelpViewer/Previous");
  EXPECT_EQ(MarkedDot(), 9);
  game.Tap("HelpViewer/Next");
  EXPECT_THAT(notes, IsEmpty());
  game.Tap("HelpViewer/Next");
  EXPECT_FALSE(game.IsShown("HelpViewer"));
  EXPECT_THAT(notes, ElementsAre("closed"));

  common.OpenGearTutorial();
  game.RunSeconds(1);
  // The viewer was left at its last page, so reopening has to start again from the first.
  EXPECT_EQ(MarkedDot(), 0);
  EXPECT_EQ(game.ShownTexts().size(), 2u) << "captions of earlier pages are put away";
}

TEST_F(CommonPanel, AViewerWithoutPagesStillClosesAndItsActionMayReopenIt) {
  // No pages are found under this prefix, so the first Next already counts as past the end. The
  // closing action reopens the viewer with two pages, which the two later taps go through.
  common.OpenEvent("Missing_", [this] { common.OpenRankDescription(Noting("closed")); }, {});
  EXPECT_EQ(game.Widget("HelpViewer/Dots").GetNode().ChildCount(), 0);
  game.Tap("HelpViewer/Next");
  EXPECT_TRUE(game.ShowsText(Localized("IMAGE_SCROLLER_TEXT_3_0_0")));
  game.Tap("HelpViewer/Next");
  game.Tap("HelpViewer/Next");
  EXPECT_THAT(notes, ElementsAre("closed"));
}

TEST_F(CommonPanel, ScreensFollowTheLanguage) {
  for (const auto& [language, code] : {std::pair(SystemLanguage::English, "en"), {SystemLanguage::Japanese, "jp"}}) {
    profile.SetLanguageSetting(language);
    common.OpenCommonPopUp(Localized("REQUEST_REVIEW_POPUP"), NotingOk("ok"), {}, false, true);
    Photograph(std::string("common_pop_up_") + code);
    EXPECT_EQ(game.TextOf("CommonPopUp/Ads"), Localized("COMMON_WATCH_AD"));
    game.Tap("PopUps/Close");
    common.OpenTutorial();
    for (int i = 0; i < 8; ++i) game.Tap("HelpViewer/Next");
    Photograph(std::string("common_help_") + code);
    // Eight taps leave the viewer open at dot 8 of 0 to 10, so it is hidden by hand before the
    // next language.
    game.Widget("HelpViewer").SetActive(false);
  }
}

}  // namespace
}  // namespace qb

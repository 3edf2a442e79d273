// The back key closes what is open over a panel before it closes the panel.
#include "game/home/home_fixture.h"

namespace qb {
namespace {

using namespace home;

TEST(BackKey, ClosesAViewerOrPopUpBeforeItsPanel) {
  const struct {
    const char* panelButton;
    const char* panel;
    const char* opener;
    const char* opened;
  } cases[] = {
      {"TopPanel/Lottery", "LotteryPanel", "Foot/Help", "HelpViewer"},
      {"TopPanel/Lottery", "LotteryPanel", "Foot/Rates", "RatePopUp"},
      {"TopPanel/Settings", "SettingsPanel", "Pages/Tutorial", "HelpViewer"},
      {"TopPanel/Settings", "SettingsPanel", "Pages/Rights", "CreditPopUp"},
      {"TopPanel/Settings", "SettingsPanel", "Pages/News", "ListPopUp"},
      {"TopPanel/Settings", "SettingsPanel", "Pages/Report", "ReportPopUp"},
      {"TopPanel/Records", "RecordsPanel", "RecordsPanel/Challenges", "ChallengePopUp"},
  };
  HomeDriver game;
  Profile().SetNotFirstMoveGachaPanel(true);
  game.Enter();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opened);
    game.Tap(c.panelButton);
    game.Tap(c.opener);
    game.RunSeconds(0.5f);
    ASSERT_TRUE(game.IsShown(c.opened));
    game.HitKey(Key::Back);
    EXPECT_FALSE(game.IsShown(c.opened));
    EXPECT_TRUE(game.IsShown(c.panel));
    game.HitKey(Key::Back);
    game.WaitFor("TopPanel/Play");
    EXPECT_EQ(game.Notice(), "") << "the back key asked to quit";
  }
}

// The pop-up is cancelled as its cross would cancel it, and the panel under it stays.
TEST(BackKey, CancelsTheConfirmationPopUpAndLeavesThePanelUnderIt) {
  HomeDriver game;
  Profile().SetNotFirstMoveGachaPanel(true);
  game.Enter();
  game.Tap("TopPanel/Lottery");
  game.Tap("Normal/Draw");
  ASSERT_EQ(game.Notice(), Localized("COIN_NOT_ENOUGH"));
  game.HitKey(Key::Back);
  EXPECT_EQ(game.Notice(), "");
  EXPECT_TRUE(game.IsShown("LotteryPanel"));
  game.HitKey(Key::Back);
  game.WaitFor("TopPanel/Play");
  EXPECT_EQ(game.Notice(), "");
}

TEST(BackKey, HelpPagesCloseWithTheirPanel) {
  HomeDriver game;
  Profile().SetNotFirstMoveGachaPanel(true);
  game.Enter();
  for (const char* panel : {"TopPanel/Lottery", "TopPanel/Settings"}) {
    game.Tap(panel);
    Common().OpenTutorial();
    OutGameUIManager::Instance()->CloseCurrentPanel();
    EXPECT_FALSE(game.IsShown("HelpViewer")) << panel;
    OutGameUIManager::Instance()->OpenTopPanel();
  }
  game.WaitFor("TopPanel/Play");
}

// The tutorial before a first match leads into it, and the back key skips it as paging past its end does.
TEST(BackKey, SkipsTheTutorialBeforeTheFirstMatch) {
  HomeDriver game;
  game.Enter();
  game.Tap("TopPanel/Play");
  game.WaitFor("HelpViewer/Next");
  game.HitKey(Key::Back);
  EXPECT_EQ(game.Notice(), "");
  game.AwaitMatch();
}

}  // namespace
}  // namespace qb

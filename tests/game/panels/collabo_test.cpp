/*
 * Plays through the collaboration panel: which event is running, the exchange of ids, the claim of
 * rewards and the list of challenges. The fixture fills the global schedule and reward tables and
 * scripts the server's answer that something was achieved. The tests then open the panel, tap its
 * buttons and compare the pop-ups, the requests sent and the profile. Opening the panel matters to
 * several of them, because the server is asked again and the claim is renewed each time.
 */
#include "engine/platform/platform.h"
#include "game/core/data/game_datas.h"
#include "game/core/data/schedule.h"
#include "game/panels/challenges/challenge_rules.h"
#include "home_panel_test.h"

namespace qb {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::SizeIs;
using Bonus = ChallengeParamater::ChallengeBonusType;

class Collaboration : public HomePanelTest {
 protected:
  Collaboration() {
    GameDatas::CollaboScheduleData = {{1, now - 24h, now + 24h, now + 48h, 0}};
    // This row has the same achievement number 2 but belongs to game 7. Its 999 coins would show
    // in the claim test if rows were picked by achievement alone.
    GameDatas::CollaboRewardData = {
        {2, 7, {Bonus::coin}, {0}, {999}},
        {2, 1, {Bonus::coin, Bonus::emote, Bonus::stone}, {0, 0, 0}, {100, 1, 5}},
        {3, 1, {Bonus::title, Bonus::title, Bonus::surviverFreePass}, {27, 9999, 0}, {0, 0, 4}},
    };
    peer.web.Script("checkCollaboAchieved", "true");
  }
  // The tables are global, so they are emptied again to keep the event out of other tests.
  ~Collaboration() override {
    GameDatas::CollaboScheduleData = {};
    GameDatas::CollaboRewardData = {};
  }

  // Leaves the panel first if it is open, so that a call always makes a fresh opening. The frames
  // at the end give the answer to the status request time to arrive.
  void OpenPanel() {
    game.IsShown("CollaboPanel") ? game.Tap("CollaboPanel/Back") : EnterHome();
    game.Tap("TopPanel/Event");
    game.RunFrames(3);
  }
  bool CanPress(const std::string& name) const {
    return game.Widget("CollaboPanel/" + name).GetNode().Get<ui::Button>()->IsInteractable();
  }

  // Initialized before the constructor's body runs, which already builds the schedule from it.
  const DateTime now = WallClock::Now();
};

TEST_F(Collaboration, TheActiveEventIsTheFirstOfTheHighestPriorityByLocalTime) {
  GameDatas::CollaboScheduleData = {
      {1, now, now, now + 2h, 0}, {2, now + 1h, now, now + 1h, 5}, {3, now + 1h, now, now + 1h, 5}};
  // Shifting the zone moves the local time past the limits. Both ends are inclusive: event 1 runs
  // from 0 to 120 minutes. At 60 events 2 and 3 share priority 5, and the earlier row wins.
  for (const auto& [zone, gameId] : {std::pair{-1min, 0}, {0min, 1}, {60min, 2}, {120min, 1}, {121min, 0}}) {
    WallClock::Fix(now, zone);
    const auto* event = RunningEvent(GameDatas::CollaboScheduleData, &CollaboScheduleParamter::bannerEndDate);
    EXPECT_EQ(event ? event->gameId : 0, gameId) << zone.count();
  }
}

TEST_F(Collaboration, IdsAreExchangedOnceAndForGood) {
  std::string clipboard;
  Platform::Get().device.copyToClipboard = [&](const std::string& text) { clipboard = text; };
  OpenPanel();
  game.Tap("CollaboPanel/Copy");
  DismissPopUp();
  EXPECT_EQ(clipboard, Profile().GetPlayerGuid_Collabo());
  EXPECT_THAT(peer.web.Requests("checkCollaboAchieved"), ElementsAre(R"({"guid":")" + clipboard + R"("})"));

  game.Tap("CollaboPanel/Register");
  EXPECT_EQ(DismissPopUp(), "コラボ先ゲームのIDを入力してください");
  game.Type("PartnerId", "partner 42");
  game.Tap("CollaboPanel/Register");
  // Closing the pop-up instead of confirming it must store nothing, so the id is still empty and
  // can be registered again.
  game.Tap("PopUps/Close");
  EXPECT_EQ(Profile().GetOtherGamePlayerId_Collabo(1), "");
  game.Tap("CollaboPanel/Register");
  DismissPopUp();
  EXPECT_EQ(Profile().GetOtherGamePlayerId_Collabo(1), "partner 42");

  OpenPanel();
  game.Tap("PartnerId");
  EXPECT_FALSE(game.Widget("PartnerId").GetNode().Get<ui::InputField>()->IsFocused());
  EXPECT_FALSE(CanPress("Register"));
}

TEST_F(Collaboration, AClaimGrantsEveryKnownAchievementAsOftenAsItIsNamed) {
  // Achievement 2 is named twice and paid twice, 8 has no row and is passed over. The two 3s, one
  // of them behind a blank, give one title line and one pass. Title 9999 is granted although the
  // pop-up has no name for it.
  peer.web.Script("receiveCollaboAchieved", "2,2,8, 3,3");
  OpenPanel();
  const int coins = Profile().GetHoldCoin(), passes = Profile().GetFreeSuervivorPassCount();
  game.Tap("CollaboPanel/Claim");
  EXPECT_EQ(DismissPopUp(),
            "You received:\n100 coins\n5 stones\n100 coins\n5 stones\nTitle: " + *TitleName(27) + "\nSurvivor Pass\n");
  EXPECT_EQ(Profile().GetHoldCoin(), coins + 200);
  EXPECT_EQ(Profile().GetFreeSuervivorPassCount(), passes + 1);
  EXPECT_TRUE(Profile().IsHoldTitle(9999));
  EXPECT_FALSE(CanPress("Claim"));
}

TEST_F(Collaboration, OneClaimForEachOpeningEvenWhenItFails) {
  peer.web.ScriptFailure("receiveCollaboAchieved");
  OpenPanel();
  game.Tap("CollaboPanel/Claim");
  EXPECT_EQ(DismissPopUp(), "報酬受取に失敗しました");
  game.Tap("CollaboPanel/Claim");
  OpenPanel();
  game.Tap("CollaboPanel/Claim");
  DismissPopUp();
  // Three taps but two requests: the second tap fell into the same opening as the failed first
  // one.
  EXPECT_THAT(peer.web.Requests("receiveCollaboAchieved"), SizeIs(2));

  // The answer must match exactly; with a trailing blank it does not count as true.
  peer.web.Script("checkCollaboAchieved", "true ");
  OpenPanel();
  EXPECT_FALSE(CanPress("Claim"));
}

TEST_F(Collaboration, AfterItsEndOnlyClaimsRemain) {
  // Only the event's end has passed. The banner's end is still two days ahead, so the panel can be
  // opened.
  GameDatas::CollaboScheduleData[0].endDate = now - 1h;
  OpenPanel();
  EXPECT_TRUE(CanPress("Claim"));
  EXPECT_FALSE(CanPress("Challenges"));
  EXPECT_FALSE(CanPress("Register"));
  game.HitKey(Key::Back);
  game.WaitFor("TopPanel/Records");
}

TEST_F(Collaboration, OpenChallengesComeFirstAndAHigherRankCountsAsReached) {
  for (int i = 0; i < 3; ++i) Profile().IncrementMoxtarWinCount("");
  // Seven matches, three of them won as a Moxtar, put some challenges past their goal of 5 and
  // leave others short. The finished ones move to the end of the list.
  for (int i = 0; i < 7; ++i) Profile().IncementBattleCount(i < 3, "");
  for (int id = 1; id < 5; ++id) Profile().AddAvatarId(id);
  Profile().SetBattleRank(2);
  Profile().SetBattleRankSection(1);
  OpenPanel();
  game.Tap("CollaboPanel/Challenges");
  EXPECT_THAT(
      Read("CollaboChallenges"),
      ElementsAre("Wins as the survivor: 5回|0/5|社交界チケット 10個", "Survivors caught: 5回|0/5|社交界チケット 7個",
                  "モクスタを5体アンロック|4/5|社交界チケット 4個", "Wins as a Moxtar: 5回|3/5|社交界チケット 3個",
                  "Matches played: 5回|達成済み|社交界チケット 1個",
                  "ホワイト2ランクに到達|達成済み|社交界チケット 15個"));
}

}  // namespace
}  // namespace qb

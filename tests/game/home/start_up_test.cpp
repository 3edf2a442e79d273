/*
 * Plays through visits to the home screen: the first launch, pop-ups, refunds, bonuses, season
 * rewards, panels and the hidden restore. A test prepares the profile, the schedule tables, the
 * clock or the web replies, calls Enter() for a visit, and then reads notices, labels and the
 * purse. Restart() stands for launching the game again, so what holds after it must have been
 * saved. The profile, the schedule tables and the managers are reached through global accessors,
 * so the order matters: what a visit should see has to be set before it.
 */
#include <fstream>

#include "engine/platform/platform.h"
#include "game/core/data/game_datas.h"
#include "game/core/data/title_datas.h"
#include "game/home/hidden_restore_controller.h"
#include "game/home/out_game_manager.h"
#include "home_fixture.h"
#include "support/full_disk.h"
#include "support/room_peer.h"

namespace qb {
namespace {

using namespace home;
using namespace std::chrono_literals;

// Coins first, then stones, in the order of Purse().
constexpr std::pair DAILY_BONUS{10000, 20};

TEST(FirstLaunch, LeadsFromTheNameThroughTheTutorialToTheMatch) {
  HomeDriver game;
  Profile().AddUserName("");
  game.Enter();
  // With an empty name the top panel cannot be used yet, and a tap on something out of reach
  // throws.
  EXPECT_THROW(game.Tap("TopPanel/Play"), std::exception);
  game.Type("TextPage/Field", "Bo");
  game.Tap("TextPage/Submit");
  EXPECT_EQ(Profile().GetUserName(), "Bo");
  EXPECT_EQ(game.TextOf("Player/Name"), "Bo");

  game.Tap("TopPanel/Play");
  EXPECT_TRUE(Profile().IsNotFirstPlay());
  // Eleven taps on Next lead through the tutorial. Loading must not have begun before any of them,
  // so the match cannot start ahead of the last page.
  for (int page = 0; page < 11; ++page) {
    EXPECT_FALSE(Common().IsLoading());
    game.Tap("HelpViewer/Next");
    game.RunSeconds(0.6f);
  }
  game.AwaitMatch();
  EXPECT_FALSE(General().isForceOffline);
}

TEST(FirstLaunch, TheNoticeOfADamagedProfileOutlastsOtherPopUps) {
  HomeDriver game;
  const std::filesystem::path folder = game.DataFolder();
  // The preferences are opened elsewhere before the regular files directly in the data folder are
  // overwritten with 4096 letters each. The restart then finds a profile that it cannot read.
  Prefs().Open(folder / "elsewhere");
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) std::ofstream(entry.path()) << std::string(4096, 'x');
  }
  game.Restart();
  game.Enter();
  // Neither a queued pop-up nor the back key may push the notice aside; "Later" has to wait until
  // its OK is tapped.
  OutGameManager::Instance()->PushCainPopUp("Later");
  OutGameManager::Instance()->StartChainPopUpWhenFree();
  game.HitKey(Key::Back);
  EXPECT_EQ(game.Notice(), Localized("PROFILE_SET_ASIDE"));

  game.Tap("CommonPopUp/Ok");
  game.RunFrames();
  EXPECT_EQ(game.Notice(), "Later");
  game.Tap("CommonPopUp/Ok");
  // With the old profile set aside there is no name either, so the first launch goes on to ask for
  // one.
  game.WaitFor("TextPage/Submit");
}

TEST(StartUp, TheBackKeyAsksBeforeQuitting) {
  HomeDriver game;
  game.Enter();
  game.HitKey(Key::Back);
  // The cross is tried before the OK, because the request to quit is what the second half looks
  // for.
  game.Tap("PopUps/Corner/Close");
  EXPECT_FALSE(World::Current().IsQuitRequested());
  game.HitKey(Key::Back);
  game.Tap("CommonPopUp/Ok");
  EXPECT_TRUE(World::Current().IsQuitRequested());
}

TEST(StartUp, TheTitleTakesItsJointWordOnlyInJapanese) {
  HomeDriver game;
  // Puts joint word 2 into the middle part of the title. Outside Japanese the shown title skips
  // that part and joins parts 0 and 2 with a space.
  Profile().SetEquipTitle(2, 1);
  game.Enter();
  EXPECT_EQ(game.TextOf("Player/Title"), Profile().GetEquipTitleName(0) + " " + Profile().GetEquipTitleName(2));

  Profile().SetLanguageSetting(SystemLanguage::Japanese);
  game.Restart();
  game.Enter();
  EXPECT_EQ(
      game.TextOf("Player/Title"),
      Profile().GetEquipTitleName(0) + LocalizedTitle(TitleDatas::TitleJointData[2]) + Profile().GetEquipTitleName(2));
  // In Japanese the play button carries a picture in place of the word.
  EXPECT_TRUE(game.IsShown("PlayPicture"));
  EXPECT_FALSE(game.IsShown("PlayWord"));
}

TEST(StartUp, LevelsArePaidBackOnce) {
  HomeDriver game;
  game.Enter();
  // A visit without old levels does not mark the refund as done, so levels written after it are
  // still paid back.
  EXPECT_FALSE(Profile().IsRefundMoxtarLevel());

  Profile().SetString_VelquonData("MoxtarLevel", R"({"0":3,"1":1,"4":3,"99":2})");
  // 28000 coins and 35 stones in all.
  const std::pair refund{4000 + 8000 + 16000, 5 + 10 + 20};
  game.Enter();
  EXPECT_EQ(game.Purse(), refund);
  EXPECT_EQ(game.Notice(), Localized("RELEASE_COIN_AND_STONE_ABOLISHED_MOXTAR_LEVEL"));

  game.Restart();
  game.Enter();
  // The same purse and no notice after a restart show that the refund and its mark were both
  // saved.
  EXPECT_EQ(game.Purse(), refund);
  EXPECT_EQ(game.Notice(), "");
}

// On a full disk the refund is neither paid nor announced, and it comes with the next visit that can save it.
TEST(StartUp, ARefundThatCannotBeSavedIsToldAndComesAgain) {
  HomeDriver game;
  game.Enter();
  Profile().SetString_VelquonData("MoxtarLevel", R"({"0":3,"1":1,"4":3,"99":2})");
  {
    // The disk is full until the end of this block, so the visit cannot save while the later one
    // can.
    const FullDisk fullDisk;
    game.Enter();
  }
  EXPECT_EQ(game.Notice(), Localized("SAVE_FAILED_NO_ROOM"));
  game.Tap("CommonPopUp/Ok");
  // Gives a refund notice queued behind the failure time to appear; none may.
  game.RunSeconds(0.5f);
  EXPECT_EQ(game.Notice(), "");
  EXPECT_EQ(game.Purse(), std::pair(0, 0));
  EXPECT_EQ(game.TextOf("Coins/Amount"), "0");

  game.Enter();
  EXPECT_EQ(game.Notice(), Localized("RELEASE_COIN_AND_STONE_ABOLISHED_MOXTAR_LEVEL"));
  EXPECT_EQ(game.Purse(), std::pair(4000 + 8000 + 16000, 5 + 10 + 20));
}

TEST(StartUp, TheFirstBannerOfTheHighestPriorityOpensOnce) {
  HomeDriver game;
  const DateTime now = WallClock::Now();
  // "over" has the highest priority, 9, but ended an hour ago. Of those still running "first" and
  // "second" share priority 2 and beat "low" with 1, and the earlier row wins the tie.
  GameDatas::TopKanbanScheduleData = {{"over", now - 9h, now - 1h, 9},
                                      {"low", now - 1h, now + 1h, 1},
                                      {"first", now - 1h, now + 1h, 2},
                                      {"second", now - 1h, now + 1h, 2}};
  game.Enter();
  // The second visit neither opens "first" again nor moves on to "second", so a single id is
  // recorded as seen.
  game.Enter();
  // The table outlives this test, so it is emptied for those that follow.
  GameDatas::TopKanbanScheduleData = {};
  EXPECT_EQ(Profile().GetSawTopEventKanbanAll(), std::vector<std::string>{"first"});
}

TEST(PanelSwitcher, EachPanelReplacesTheTopPanelUntilTheBackKey) {
  HomeDriver game;
  const DateTime now = WallClock::Now();
  GameDatas::CollaboScheduleData = {{1, now - 1h, now + 1h, now + 2h}};
  Profile().SetNotFirstMoveGachaPanel(true);
  game.Enter();
  for (const char* button : {"Menu/Settings", "Menu/Records", "Menu/Lottery", "TopPanel/Event"}) {
    // Switches the side on each round, so that the panels are not all opened from the same one.
    game.Tap("TopPanel/Mode");
    game.Tap(button);
    // Closing and opening the current panel must bring back the panel just opened, not the top
    // panel beneath it.
    General().closeCurrentPanel();
    General().openCurrentPanel();
    EXPECT_FALSE(game.IsShown("TopPanel/Play")) << button;
    EXPECT_TRUE(game.IsShown("Back")) << button;
    game.HitKey(Key::Back);
    EXPECT_FALSE(game.IsShown("Back")) << button;
    EXPECT_TRUE(game.IsShown("Coins/Amount")) << button;
    // The lottery comes back to the hunters, whichever side it was left on.
    EXPECT_EQ(game.TextOf("TopPanel/Mode"), game.Top().IsSurvivorMode() ? "Moxtars" : "Survivors") << button;
  }
  GameDatas::CollaboScheduleData = {};
}

TEST(PlayerName, BannedWordsAreReplacedAndTheFourthChangeCostsAnAdvertisement) {
  HomeDriver game;
  game.Enter();
  // Giving the same name twice still uses up a change: after these three submissions the next tap
  // asks for an advertisement.
  for (const char* name : {"One", "One", "shit!"}) {
    game.Tap("TopPanel/Player");
    game.Type("TextPage/Field", name);
    game.Tap("TextPage/Submit");
  }
  // The banned word alone is replaced and the exclamation mark after it stays.
  EXPECT_EQ(Profile().GetUserName(), "Moxtar!");
  EXPECT_EQ(game.Notice(), Localized("NGWORD_HIT_POPUP"));
  game.Tap("CommonPopUp/Ok");

  game.Tap("TopPanel/Player");
  EXPECT_FALSE(game.IsShown("TextPage"));
  // The offer has an advertisement button in place of the plain OK, and the name page opens after
  // it has been used.
  EXPECT_FALSE(game.IsShown("CommonPopUp/Ok"));
  game.Tap("CommonPopUp/Ads");
  game.WaitFor("TextPage/Submit");
}

TEST(DailyBonus, ComesAgainOnlyWithTheFirstVisitAfterLocalMidnight) {
  HomeDriver game;
  // 14:59 with an offset of nine hours is 23:59 local time. The 120 seconds added below make it
  // 00:01 on the next local day, while the day without the offset is still the same.
  WallClock::Fix(FromCivil({2024, 6, 12, 14, 59}), 9h);
  game.Enter();
  game.Tap("DailyBonus/Take");
  EXPECT_EQ(game.Purse(), DAILY_BONUS);
  game.Enter();
  EXPECT_FALSE(game.IsShown("DailyBonus"));

  WallClock::Advance(120);
  // Closing and reopening the panel is not a visit, so the new day goes unnoticed until Enter().
  game.Top().Close();
  game.Top().Open();
  game.RunFrames(3);
  EXPECT_FALSE(game.IsShown("DailyBonus"));
  game.Enter();
  EXPECT_TRUE(game.IsShown("DailyBonus"));
}

// The bonus that a full disk refused stays on offer, and a later tap takes it.
TEST(DailyBonus, ABonusThatCannotBeSavedStaysOnOffer) {
  HomeDriver game;
  game.Enter();
  {
    const FullDisk fullDisk;
    game.Tap("DailyBonus/Take");
  }
  EXPECT_EQ(game.Notice(), Localized("SAVE_FAILED_NO_ROOM"));
  game.Tap("CommonPopUp/Ok");
  EXPECT_EQ(game.Purse(), std::pair(0, 0));
  EXPECT_TRUE(game.IsShown("DailyBonus"));

  game.Tap("DailyBonus/Take");
  EXPECT_EQ(game.Purse(), DAILY_BONUS);
  EXPECT_FALSE(game.IsShown("DailyBonus"));
}

TEST(PanelSwitcher, LeavingTheTopPanelLosesNeitherACountNorTheRankUpThrob) {
  HomeDriver game;
  General().isRankUpRecently = true;
  game.Enter();
  game.Tap("DailyBonus/Take");
  // Leaves right after the bonus, when the amounts may still be counting up. On return they must
  // show the full 10000 and 20.
  game.Tap("Menu/Settings");
  game.HitKey(Key::Back);
  EXPECT_EQ(game.TextOf("Coins/Amount"), "10000");
  EXPECT_EQ(game.TextOf("Stones/Amount"), "20");
  game.Tap("TopPanel/Rank");
  EXPECT_FALSE(General().isRankUpRecently);
}

TEST(DailyBonus, TakesTheDayFromTheWebApiWhenTheTimeServiceFails) {
  RoomPeer peer;
  HomeDriver game(peer.Attach());
  game.Enter();
  game.Tap("DailyBonus/Take");

  // Three days on the local clock bring no bonus by themselves, and neither does a failing
  // getTimeNow. It comes once a reply names the new day.
  WallClock::Advance(3 * 24 * 3600);
  game.Enter();
  EXPECT_FALSE(game.IsShown("DailyBonus"));
  peer.web.ScriptFailure("getTimeNow");
  game.Enter();
  EXPECT_FALSE(game.IsShown("DailyBonus"));
  peer.web.Script("getTimeNow", "2024-06-13T00:00:01Z");
  game.Enter();
  EXPECT_TRUE(game.IsShown("DailyBonus"));
}

TEST(SeasonRewards, AreGrantedAndAnnouncedOnceAndAnUnreadableReplyIsAskedForAgain) {
  RoomPeer peer;
  HomeDriver game(peer.Attach());
  // Builds a board of `place` rows with the player in the last one. Scores are all 1, so the place
  // follows from the position: 3 gives two others and then the player.
  const auto boardWithPlayerAt = [](int place) {
    Json board = Json::array();
    for (int i = 1; i <= place; ++i) {
      board.push_back({{"playerId", i == place ? Profile().GetPlayerGuid() : "x"}, {"score", 1}, {"playerName", "n"}});
    }
    return board;
  };
  // The flag belongs to the season that is current when it is set. So the old season is set first,
  // then the flag, and then the new season, which leaves the old one waiting for its rewards.
  const auto enterWithFlag = [&] {
    Profile().SetRankingSeason("20240500");
    Profile().SetSendRankingFlag();
    Profile().SetRankingSeason("20240600");
    game.Enter();
  };

  // An array stands where an object with the boards is expected. The failure is reported once and
  // the flag stays, so the next visit asks again.
  peer.web.Script("getBeforeRankingAll", "[]");
  enterWithFlag();
  EXPECT_EQ(game.TakeFailures().size(), 1u);
  EXPECT_TRUE(Profile().IsSendRanking("20240500"));

  // Places 3 and 57 are announced and 101 is not. The notices do not follow the order of this
  // reply: place 57 comes first.
  peer.web.Script("getBeforeRankingAll", Json{{"RankingHomeRun", boardWithPlayerAt(3)},
                                              {"RankingMoxtarFinish", boardWithPlayerAt(101)},
                                              {"RankingTotalPoint", boardWithPlayerAt(57)}}
                                             .dump());
  game.Enter();
  EXPECT_EQ(Profile().GetHoldTitle(), (IdList{0, 1, 2, 204, 209}));
  EXPECT_FALSE(Profile().IsSendRanking("20240500"));
  EXPECT_TRUE(game.Notice().starts_with("Ｇポイントランキング 57位！\n称号「"));
  game.Tap("CommonPopUp/Ok");
  EXPECT_TRUE(game.Notice().starts_with("ホームラン数ランキング 3位！"));
  game.Tap("CommonPopUp/Ok");

  // Granting the same place again queues nothing, as its title is already held.
  OutGameManager::Instance()->GrantRankingReward(Define::RankingType::HomeRun, 3);
  OutGameManager::Instance()->StartChainPopUp();
  EXPECT_EQ(game.Notice(), "");
}

void TapHiddenButton(HomeDriver& game, std::string_view button) {
  for (int i = 0; i < HiddenRestoreController::TAPS_NEEDED; ++i) game.Tap(button);
}

TEST(HiddenRestore, NeedsBothButtonsAndWorksOnce) {
  HomeDriver game;
  game.Earn(777, 7);
  // Wiping the profile must leave a copy behind, for the restore below brings back these 777 coins
  // and 7 stones.
  ASSERT_TRUE(Profile().FormatPlayerData());
  game.Enter();
  TapHiddenButton(game, "Restore1/Area");
  // Twice the taps on one button do not make up for the other.
  TapHiddenButton(game, "Restore1/Area");
  EXPECT_EQ(game.Notice(), "");
  TapHiddenButton(game, "Restore2/Area");
  game.Tap("CommonPopUp/Ok");
  EXPECT_EQ(game.Purse(), std::pair(777, 7));

  // The restore has to finish loading first; after that the same taps no longer bring up the
  // question.
  game.RunUntil([] { return !Common().IsLoading(); });
  TapHiddenButton(game, "Restore1/Area");
  TapHiddenButton(game, "Restore2/Area");
  EXPECT_EQ(game.Notice(), "");
}

TEST(HiddenRestore, IsNotUsedUpByAFailedImport) {
  HomeDriver game;
  // The stored copy cannot be imported, so accepting the restore fails and must not count as its
  // one use.
  Profile().SetString_VelquonData("RESERVE_SAVE_DATA", "not a profile");
  game.Enter();
  TapHiddenButton(game, "Restore1/Area");
  TapHiddenButton(game, "Restore2/Area");
  game.Tap("CommonPopUp/Ok");
  EXPECT_FALSE(Profile().IsUseReserveSaveData());
}

}  // namespace
}  // namespace qb

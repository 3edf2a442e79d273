/*
 * Plays offline matches and checks the state they are left in: the staggered start, the endings,
 * the ids of traps, the distances to hunters and the watchdogs. Most tests keep the computer
 * players still, so that little besides the test's own calls moves the match. They then jump the
 * clock with SyncTimer or call an ending directly, and run some frames before checking what
 * follows from it. Units and traps are reached through InGameManager, and what outlasts a match
 * through PlayerDataManager.
 */
#include "engine/base/lists.h"
#include "game/core/common_panel_manager.h"
#include "game/core/text/localize.h"
#include "game/match/in_game_manager.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/match/stage/trap_controller.h"
#include "game/net/room_socket_controller.h"
#include "game/profile/player_data_manager.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/unit/player_cube_controller.h"
#include "support/full_disk.h"
#include "support/match_fixture.h"

namespace qb {
namespace {

using enum MatchSetup::Role;
using testing::ElementsAre;
using testing::SizeIs;

// Traps are put here so that the test alone removes them and no unit walks into one first.
const Vec3 OUT_OF_REACH{500, 0, 500};

// A new player's first match makes their id and a placeholder in the history, and neither can be saved.
TEST(MatchFlow, AFullDiskStopsNoMatchFromTheHomeScreen) {
  GameDriver game;
  PlayerDataManager::Instance()->AddUserName("Ada");
  PlayerDataManager::Instance()->SetNotFirstPlay(true);
  game.Open("OutGame");
  game.RunSeconds(0.5f);
  // Made after the name and the home screen are in place, so that saving fails from here on and
  // not during the set-up. It lasts to the end of the test.
  const FullDisk fullDisk;
  game.Tap("TopPanel/Play");
  game.RunUntil([] { return InGameManager::Instance() && InGameManager::Instance()->IsStartGameEscaper(); }, 40);
  EXPECT_EQ(game.TextOf("CommonPopUp/Message"), Localized("SAVE_FAILED_NO_ROOM"));
  // The player is told by the pop-up; the failed save must not be reported as a failure of the
  // game as well.
  EXPECT_TRUE(game.TakeFailures().empty());
}

TEST(MatchFlow, TheSurvivorHasAHeadStart) {
  OfflineMatch game({.until = MatchSetup::Phase::Start});
  InGameManager& match = game.Match();
  const Vec3 survivorStart = match.humanUnit.Position();
  const Vec3 hunterStart = game.OtherHunter().Position();
  game.RunUntil([&] { return match.isStartGame; });
  // The clock reads about 0.5 s when the match starts and about 6.7 s when the hunters are let go,
  // a head start of some 6.2 s. In that time the survivor must get more than 10 units away while
  // the hunter stays within 1.
  EXPECT_NEAR(match.countTime, 0.5f, 0.05f);
  game.RunUntil([&] { return match.IsStartGameTracker(); });
  EXPECT_NEAR(match.countTime, 6.7f, 0.1f);
  EXPECT_GT(Distance(match.humanUnit.Position(), survivorStart), 10);
  EXPECT_LT(Distance(game.OtherHunter().Position(), hunterStart), 1);

  // A set sorts and drops duplicates, so this holds just when the seats use 0, 1, 2 and 3 and no
  // other order.
  std::set<uint32_t> orders;
  for (const Seat& seat : match.playerDatas.Values()) orders.insert(seat->orderId);
  EXPECT_THAT(orders, ElementsAre(0, 1, 2, 3));
}

TEST(MatchFlow, OutlastingTheClockWinsAndExtendsAStreak) {
  GameDriver game;
  PlayerDataManager& profile = *PlayerDataManager::Instance();
  // Puts a hunter's win in the history first, so that the survivor's win below follows another.
  // With these two wins the streak is expected to read 1, not 2.
  profile.UpdateLastRecordBattleResultMoxtarLast100(/*isMoxtar=*/true, /*isWin=*/true, false, false, 0);
  StartOfflineMatch(game, {.role = Survivor, .areComputersStill = true});
  InGameManager& match = MatchView::Match();
  // From 149 s, 0.9 s of play brings the clock to 149.9 and the match goes on; 0.2 s more makes
  // 150.1, past the limit.
  match.SyncTimer(149);
  game.RunSeconds(0.9f);
  EXPECT_FALSE(match.isEndGame);
  game.RunSeconds(0.2f);
  EXPECT_TRUE(match.isEndGame && match.isHumanWin && !match.IsStartGameEscaper());
  EXPECT_EQ(profile.GetConsecutiveWin(""), 1);
}

TEST(MatchFlow, ACatchEndsItOnce) {
  OfflineMatch game({.areComputersStill = true});
  InGameManager& match = game.Match();
  // Three endings arrive in a row: this player's catch, another hunter's catch and the end of
  // time. The first must stand, so the catcher stays this player and the survivors do not win.
  game.Room().EndGame(match.myUnit->senderId);
  game.Room().EndGame(game.OtherHunter().senderId);
  match.TimeUp();
  game.RunSeconds(1);
  EXPECT_TRUE(match.isMoxtarWin && !match.isHumanWin && game.OtherSurvivor().isRagdoll);
  EXPECT_EQ(match.getterSenderId, match.myUnit->senderId);
}

TEST(MatchFlow, TheFifthTreasureIsATechnicalFinish) {
  OfflineMatch game({.role = Survivor, .areComputersStill = true});
  InGameManager& match = game.Match();
  // Four treasures in no particular order leave the match running, so it is the count that ends it
  // and not a certain id.
  for (const int treasureId : {4, 0, 2, 1}) match.ReleaseTreasureHuman(treasureId, false);
  EXPECT_FALSE(match.isEndGame);
  // The flag settles the rarity, which must come out as 2.
  match.ReleaseTreasureHuman(3, /*isDefinitelyGoldenFinish=*/true);
  EXPECT_TRUE(match.isEndGame && match.isTechnicalWin);
  EXPECT_EQ(std::pair(match.releaseTreasureCount, match.technicalWinRarity), std::pair(5, 2));
  // Lets the finish play for 15 s before the result opens. Nothing is checked after that: opening
  // it just has to go through.
  game.RunSeconds(15);
  match.GoResultPanel();
  game.RunSeconds(1);
}

TEST(MatchFlow, TrapIdsFollowCreationAndOutliveTheirTraps) {
  OfflineMatch game({.areComputersStill = true});
  InGameManager& match = game.Match();
  for (const TrapType kind : {TrapType::stun, TrapType::longSlow, TrapType::smell, TrapType::point})
    match.SetTrap(kind, OUT_OF_REACH, true);
  // Ids run from 0 in order of creation, so the traps above are 0 to 3. The list also holds ids
  // without a trap, -1 and 4, and 0 a second time when its trap is already gone; these must do no
  // harm. Trap 3, the warp point, is left standing by this call.
  for (const int trapId : {-1, 0, 0, 1, 2, 3, 4}) match.RemoveTrap(trapId, nullptr, false);
  game.RunFrames();
  EXPECT_FALSE(match.traps[0] || match.traps[1] || match.traps[2]);

  match.traps[3]->ForceRemoveTrap();  // a warp point cannot be set off, only taken away
  game.RunFrames();
  EXPECT_FALSE(match.traps[3]);
  // All four traps are gone, yet the next one gets 4 and not a freed id, so a late message about
  // an old trap cannot hit a new one.
  EXPECT_EQ(match.SetTrap(TrapType::slow, OUT_OF_REACH, true)->trapId, 4);
}

TEST(MatchFlow, HiddenHuntersAreLeftOutOnlyOfTheFleeingSum) {
  OfflineMatch game({.role = Survivor, .areComputersStill = true});
  InGameManager& match = game.Match();
  const Vec3 origin{0, 100, 0};
  // The hunters stand 30, 25 and 20 units from the origin, and the nearest one is then hidden.
  for (int i = 0; i < 3; ++i) game.Place(game.OtherHunter(i).playerData, origin + RIGHT * (30.0f - 5 * i));
  game.OtherHunter(2).isHide = true;

  // The ranking runs from near to far, includes a hunter at exactly the given range of 25, and
  // still counts the hidden one at 20.
  EXPECT_THAT(match.GetNearMoxtarPositionRanking(origin, 25),
              ElementsAre(origin + RIGHT * 20.0f, origin + RIGHT * 25.0f));
  // A range of 0 means no limit, so the hunter at 30 is listed too.
  EXPECT_THAT(match.GetNearMoxtarPositionRanking(origin, 0), SizeIs(3));
  // The sum is of squared distances: 900 + 625 = 1525. The hidden hunter's 400 is left out.
  EXPECT_EQ(match.AdditionMoxtarDistanceToPositions(std::array{origin}).At(origin), 30 * 30 + 25 * 25);
}

TEST(Watchdogs, AnIdleHunterIsPenalised) {
  OfflineMatch game({.areComputersStill = true});
  // Starts at 23.5 s, so that the penalty falls within the next 3 s of doing nothing, before the
  // clock passes 26.5.
  game.Match().SyncTimer(23.5f);
  game.RunSeconds(3);
  EXPECT_EQ(PlayerDataManager::Instance()->GetViolationCount(), 2);
}

TEST(Watchdogs, ASuspendedMatchTimesOut) {
  OfflineMatch game({.areComputersStill = true});
  // One frame of 6 s is what a game sees when it wakes from being suspended. The second after it
  // gives the watchdog time to stop the match and show its pop-up.
  World::Current().RunFrame(6);
  game.RunSeconds(1);
  EXPECT_FALSE(game.Match().IsStartGameEscaper());
  EXPECT_TRUE(CommonPanelManager::Instance()->commonPopUp->IsLive());
}

}  // namespace
}  // namespace qb

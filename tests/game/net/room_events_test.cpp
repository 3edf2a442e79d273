// What the room's messages do to a running match.
#include "engine/base/lists.h"
#include "engine/ui/button.h"
#include "engine/world/scenes.h"
#include "game/core/common_panel_manager.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/match/stage/trap_controller.h"
#include "game/net/room_socket_controller.h"
#include "game/profile/player_data_manager.h"
#include "game/remote/enemy_cube_controller.h"
#include "game/unit/player_cube_controller.h"
#include "support/online_match.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// About 707 from the origin, far beyond the 200 that NonsenseChangesNothing allows unit "12", so a
// message that wrongly moved it there would be noticed.
const Json FAR_AWAY = {500, 0, 500};
const Json NO_TURN = {0, 0, 0};

// Deriving from OnlineMatch lets the tests call Play, Hear and peer directly on one match. Tests
// that need several matches, or a fresh one for each round of a loop, create their own and stand
// outside this fixture.
class RoomEvents : public testing::Test, protected OnlineMatch {
 protected:
  // Precondition: the sender has a seat with a remote controller behind it. The state of the
  // client's own unit is read through Local() instead.
  EnemyCubeController& Unit(const std::string& senderId) { return *Match().FindSeat(senderId)->enemyCubeController; }
};

TEST_F(RoomEvents, ReachTheUnitsAndTheStage) {
  Play();
  // Play makes "11" the survivor, so its move message steers humanUnit. The goal lies about 1.4
  // away, so ending within 0.3 of it means that the unit did move.
  const Vec3 goal = Match().humanUnit.Position() + Vec3(1, 0, 1);
  Hear("11", "move", {{goal.x, goal.y, goal.z}, NO_TURN});
  Hear("12", "level_up", {"12", 2, 0, 2});
  Hear("11", "persistence_buff", {"11", 1});
  // This one names no target: it goes to the Moxtars as a group, and the client's own unit is
  // among them, which is why its effect is read from Local().
  Hear("11", "item_buff_moxtars", 4);
  Hear("11", "item_buff", {"13", 5});
  Hear("12", "remove_item", 3);
  Hear("11", "get_treasure", {2, false});
  Hear("12", "spawn_ai", {"12", "12_0", {0, 0, 0}, 1, 0, true, 1});
  game.RunSeconds(1);

  EXPECT_LT(Distance(Match().humanUnit.Position(), goal), 0.3f);
  EXPECT_EQ(Unit("12").moxtarLevel, 2);
  EXPECT_TRUE(Unit("11").HasRerays());
  EXPECT_EQ(Local().currentSecretItemBuffType, ItemBuffType::slow);
  EXPECT_TRUE(Unit("13").isStun);
  EXPECT_FALSE(Match().spawnedItems[3]->IsActive());
  // Treasure 2 is missing from the five ids 0 to 4, so exactly the one named was freed.
  EXPECT_THAT(Match().gameStageController->GetNonReleaseTreasureIds(), ElementsAre(0, 1, 3, 4));
  EXPECT_TRUE(Match().FindSeat("12_0").IsCopy());
}

TEST_F(RoomEvents, OwnSkillObjectsWaitForTheirEchoAndStrikesCarryTheirEnd) {
  Play();
  const int items = Count(Match().spawnedItems);
  Match().SetEffectObject(GrowthType::spawnGoldenBanana, {500, 0, 500}, {});
  // The counter is read right before the strike goes out, because it moves on with the frames. The
  // strike carries its end as a frame number, 51 past the current one, and a later reading would
  // no longer match.
  const int frame = Room().frameCounter;
  Room().SendAttackMoxtar({}, {}, Room().senderId);
  game.RunSeconds(0.5f);
  // One item more, not two: the client does not put down its own copy in addition to the one that
  // comes back from the room. The message goes out with target 0, whereas the strike uses 1.
  EXPECT_THAT(Match().spawnedItems, SizeIs(items + 1));
  EXPECT_EQ(peer.HeardOf("spawn_effect_obj").at(0).target, 0);
  EXPECT_EQ(peer.HeardOf("attack_moxtar").at(0).body[3], frame + 51);
}

TEST_F(RoomEvents, ABadFrameCostsOnlyItself) {
  Play();
  // Good and bad frames alternate, so that each bad one has a good one after it which must still
  // take effect. Two of the five throw: the raw bytes and the move without positions.
  peer.Say("12", "set_trap", {FAR_AWAY, 9, true});
  peer.SendRaw({0x94, 0xC1});
  peer.Say("12", "set_trap", {FAR_AWAY, 77, true});
  peer.Say("12", "move", {nullptr, nullptr});
  Hear("12", "set_trap", {FAR_AWAY, 8, true});
  // The driver fails a test over anything thrown, so the two expected failures are taken out here.
  // Trap type 77 is not among them: it throws nothing.
  EXPECT_THAT(game.TakeFailures(), ElementsAre(HasSubstr("ends too early"), HasSubstr("typecode is null")));
  // Types 9, 77 and 8 each take a place, so the last trap has id 2. Were 77 skipped, this client's
  // later ids would differ from those counted here.
  ASSERT_THAT(Match().traps, SizeIs(3));
  EXPECT_EQ(Match().traps[2]->trapId, 2);
}

TEST_F(RoomEvents, NonsenseChangesNothing) {
  Play();
  // Some entries have values out of range, such as level 99, buff -1 or treasure 5 where the ids
  // end at 4. Others are well formed but wrong for the sender or the moment: a spawn under the id
  // of another player's seat, a start or a failed join while the match runs, an end_game for the
  // survivor.
  const std::pair<const char*, Json> messages[] = {
      {"move", {{1 << 30, 0, 0}, NO_TURN}},
      {"move", nullptr},
      {"level_up", {"12", 99, 1, 0}},
      {"item_buff", {"12", -1}},
      {"persistence_buff", {"12", 9}},
      {"change_object", {"12", 1000}},
      {"get_treasure", {5, false}},
      {"remove_item", -1},
      {"remove_trap", {7, "nobody"}},
      {"message", 11},
      {"spawn_ai", {"12", "13", FAR_AWAY, 0, 0, true, 0}},
      {"spawn_ai", {"12", "12_0", FAR_AWAY, 36, 0, true, 0}},
      {"start_game_matching", {"12", {0, 0, 0}, {0, 0, 0}, 0, 0}},
      {"ready_game_start", nullptr},
      {"sync_timer", -5},
      {"give_stun", "12"},
      {"level_up", {"11", 1, 1, 0}},
      {"attack_moxtar", {"11", FAR_AWAY, NO_TURN, 9999}},
      {"change_object_enemy_moxtar", {"11", "77"}},
      {"end_game", Json::array({"11"})},
      {"fail_room_join", nullptr},
      {"remove_team_room", nullptr},
      {"spawn_ai", {"12", std::string(100'000, '_'), FAR_AWAY, 0, 0, true, 0}},
  };
  for (const auto& [event, body] : messages) Hear("12", event, body);
  // A join during the match must not add a seat. Together with the refused spawns above this keeps
  // the count at 4.
  peer.Say("14", "join", {"Late", 0, 0});
  game.RunSeconds(2);

  EXPECT_EQ(Match().playerDatas.Count(), 4);
  EXPECT_EQ(Match().humanUnit->senderId, "11");
  EXPECT_EQ(Match().releaseTreasureCount, 0);
  EXPECT_LT(Length(Match().FindSeat("12").Position()), 200);
  EXPECT_TRUE(Room().IsOpened() && Match().IsStartGameTracker());
}

// The driver fails this test for anything that throws.
TEST(RoomKinds, EveryKindIsBorneByEveryUnit) {
  // Runs once with the bot "11" as survivor and once with the client's own unit, since own and
  // remote units are driven by different controllers.
  for (const char* survivor : {"11", ""}) {
    OnlineMatch online;
    online.Play(survivor);
    online.Hear("", "select_commander");
    // The leaver's seat passes to the computer, so the targets below cover a remote player, a
    // computer player, a spawned copy and the own unit.
    online.peer.RemoveBot("13");
    // One counter serves as growth type, buff, trap, object and level, cut down by a remainder
    // where the range is small. Going up to the last growth type lets the other kinds run through
    // their own values on the way.
    for (int kind = 0; kind <= static_cast<int>(GrowthType::spawnWallSGOnTrap); ++kind) {
      SCOPED_TRACE(kind);
      const std::string copy = "12_" + std::to_string(kind);
      // Copies are spawned only this far. For greater kinds the copy's id belongs to no unit, and
      // the messages to it below must be borne as well.
      if (kind <= static_cast<int>(ItemBuffType::changeByChangeAttack))
        online.peer.Say("12", "spawn_ai", {"12", copy, FAR_AWAY, kind, kind % 4, kind % 2 == 0, kind % 4});
      const std::string targets[] = {"11", "12", "13", copy, online.Room().senderId};
      for (const std::string& target : targets) {
        online.peer.Say("12", "end_item_buff", target);
        online.peer.Say("12", "level_up", {target, kind % 4, kind, 0});
        online.peer.Say("12", "change_object", {target, kind});
        online.peer.Say("12", "change_object_enemy_moxtar", {target, std::to_string(11 + kind % 3)});
        online.peer.Say("12", "item_buff", {target, kind});
        // Five kinds start a buff and the next five end it, in step with kind % 5. Kind 2 starts
        // type 2, and kind 7 ends it.
        online.peer.Say("12", kind % 10 < 5 ? "persistence_buff" : "end_persistence_buff", {target, kind % 5});
        online.peer.Say("12", "warp", {target, FAR_AWAY, kind % 2 == 0, 1});
        online.peer.Say("12", "attack_moxtar", {target, FAR_AWAY, NO_TURN, online.Room().frameCounter + kind});
      }
      online.peer.Say("12", "set_trap", {FAR_AWAY, kind, true});
      online.peer.Say("12", "remove_trap", {kind, "11"});
      online.peer.Say("12", "item_buff_moxtars", kind);
      online.peer.Say("12", "reviving");
      online.Hear("12", "spawn_effect_obj", {kind, FAR_AWAY, NO_TURN});
      online.game.RunFrames(3);
    }
    // The time running out and the result panel come last, so that both also meet units still
    // carrying whatever the loop left on them.
    online.Hear("", "time_up");
    online.game.RunSeconds(1);
    online.Match().GoResultPanel();
    online.game.RunSeconds(1);
  }
}

TEST(RoomCatch, IsBelievedOnlyFromNearBy) {
  // The limit is exclusive: 21.9 is believed and 22.0 is not. Both units stand at the same height
  // and differ only along x, so the distance is exactly the number given.
  for (const float distance : {21.9f, 22.0f}) {
    OnlineMatch online;
    online.Play();
    InGameManager& match = online.Match();
    online.Place(match.humanUnit, {0, 50, 0});
    online.Place(match.FindSeat("12"), {distance, 50, 0});
    online.Hear("12", "end_game", Json::array({"12"}));
    EXPECT_EQ(match.isMoxtarWin, distance < 22);
    // A catch that is not believed also makes the client leave the room, while a believed one
    // keeps it open.
    EXPECT_EQ(online.Room().IsOpened(), distance < 22);
  }
}

// A room clock beyond the match's end would end it at once, as a survivor's win, and pay for it.
TEST(RoomClock, ATimeBeyondTheMatchLeavesClockResultAndProfileAsTheyWere) {
  for (const std::string survivor : {"", "11"}) {
    // The first value lies just past the match's end. The second is the largest 32-bit int, where
    // careless arithmetic on the clock would overflow.
    for (const int seconds : {151, 2'147'483'647}) {
      SCOPED_TRACE(testing::Message() << survivor << " hears " << seconds);
      OnlineMatch online;
      online.Play(survivor);
      InGameManager& match = online.Match();
      PlayerDataManager& profile = *PlayerDataManager::Instance();
      // A valid time is set first, so the clock has a known state, well before the end, when the
      // bad one arrives.
      online.Hear("", "sync_timer", 40);
      const float clock = match.countTime;
      const int coins = profile.GetHoldCoin(), stones = profile.GetHoldStone();
      const auto results = profile.GetBattleResultMoxtarAndHumanLast100();

      online.Hear("", "sync_timer", seconds);
      online.game.RunSeconds(1);
      // The clock must have run on undisturbed: one second, plus one step for the frame in which
      // the message is heard.
      EXPECT_NEAR(match.countTime, clock + 1 + Time::STEP, 0.01f);
      EXPECT_TRUE(match.IsStartGameEscaper() && online.Room().IsOpened());
      EXPECT_FALSE(match.isEndGame || match.isHumanWin || match.isResult);
      EXPECT_EQ(profile.GetHoldCoin(), coins);
      EXPECT_EQ(profile.GetHoldStone(), stones);
      EXPECT_EQ(profile.GetBattleResultMoxtarAndHumanLast100(), results);
    }
  }
}

// Only another client's survivor frees a treasure by message, and never the last one.
TEST(RoomTreasures, AreFreedByMessageOnlyForAnotherClientsSurvivorAndNeverTheLast) {
  {
    OnlineMatch online;
    online.Play("");
    online.Hear("11", "get_treasure", {2, false});
    EXPECT_EQ(online.Match().releaseTreasureCount, 0);
  }
  OnlineMatch online;
  online.Play("11");
  // All five are asked for in order of id, so 4 is the one refused.
  for (const int id : {0, 1, 2, 3, 4}) online.Hear("11", "get_treasure", {id, false});
  EXPECT_THAT(online.Match().gameStageController->GetNonReleaseTreasureIds(), ElementsAre(4));
  // With everyone gone the client plays on without a room. Leaving it must not make up for the
  // refused treasure by ending the match or granting the win.
  online.peer.RemoveBot("11");
  online.peer.RemoveBot("12");
  online.peer.RemoveBot("13");
  online.game.RunSeconds(1);
  EXPECT_FALSE(online.Room().IsOpened());
  EXPECT_FALSE(online.Match().isEndGame || online.Match().isTechnicalWin);
}

TEST_F(RoomEvents, LeaversBecomeComputerPlayersAndTheLastOneTakesTheRoomAlong) {
  Play();
  peer.RemoveBot("11");
  game.RunSeconds(3);
  EXPECT_TRUE(Match().isEnemyAICommander && Match().humanUnit->isAI && Room().IsOpened());
  // The client now reports the position of the unit it steers for "11", so the players who remain
  // keep seeing it move.
  EXPECT_EQ(peer.HeardOf("move_ai").at(0).body[0], "11");

  // These two were the last other players. A few frames are enough for the client to leave the
  // room, and the match continues locally.
  peer.RemoveBot("12");
  peer.RemoveBot("13");
  game.RunFrames();
  EXPECT_FALSE(Room().IsOpened());
  EXPECT_TRUE(Match().IsStartGameTracker());
}

TEST_F(RoomEvents, ASilentRoomIsLeftAfterFifteenSeconds) {
  Play("");
  // This is the last thing the test has the room say, so the silence is measured from here: 14.9
  // seconds are still borne, 15.1 are not.
  Hear("", "sync_timer", 30);
  game.RunSeconds(14.9f);
  EXPECT_TRUE(Room().IsOpened());
  game.RunSeconds(0.2f);
  EXPECT_FALSE(Room().IsOpened());
  EXPECT_TRUE(Match().IsStartGameTracker() && Unit("12").isAI);
}

TEST_F(RoomEvents, ABrokenConnectionOffersTheWayHome) {
  Play();
  peer.BreakConnections();
  game.RunSeconds(1);
  EXPECT_FALSE(Match().IsStartGameEscaper());
  // The button is tapped through its box on the screen, so the tap only works if the pop-up is
  // really up and can be reached.
  game.Tap(*CommonPanelManager::Instance()->commonPopUpSubmitButton->GetNode().Get<ui::Box>());
  game.RunUntil([] { return Scenes::IsOpen("OutGame"); });
}

}  // namespace
}  // namespace qb

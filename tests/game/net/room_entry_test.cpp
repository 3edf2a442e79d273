// Getting into a room, and each way of not getting in.
#include "engine/base/lists.h"
#include "engine/platform/http.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/world/scenes.h"
#include "game/core/common_panel_manager.h"
#include "game/core/general_data_manager.h"
#include "game/core/text/localize.h"
#include "game/match/stage/game_stage_controller.h"
#include "game/net/room_socket_controller.h"
#include "game/panels/waiting/matching_icon_controller.h"
#include "game/profile/player_data_manager.h"
#include "game/remote/enemy_cube_controller.h"
#include "support/online_match.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Counts the entries in the profile's result list. A random match or its offline replacement is
// expected to have added exactly one by its start, a custom room none.
int ProvisionalResults() { return Count(PlayerDataManager::Instance()->GetBattleResultMoxtarAndHumanLast100()); }

// Checks that a match went on without a room. withinSeconds bounds only the wait for the
// survivor's start; the tracker's start then gets up to 7 more. The closed room, the commander
// flag and the four seats are read after both, so a seat filled late still counts. A result count
// of 1 also shows that falling back does not enter the match a second time.
void ExpectOfflineStart(OnlineMatch& online, float withinSeconds) {
  InGameManager& match = online.Match();
  online.game.RunUntil([&] { return match.IsStartGameEscaper(); }, withinSeconds);
  online.game.RunUntil([&] { return match.IsStartGameTracker(); }, 7);
  EXPECT_FALSE(online.Room().IsOpened());
  EXPECT_TRUE(match.isEnemyAICommander);
  EXPECT_EQ(match.playerDatas.Count(), 4);
  // Comparing isAI with "not my unit" checks both directions at once: the own seat must not be run
  // by the computer and each other seat must be.
  for (const Seat& seat : match.playerDatas.Values()) EXPECT_EQ(seat->isAI, seat != match.myUnit) << seat->senderId;
  EXPECT_EQ(ProvisionalResults(), 1);
}

// Waits up to 4 seconds for the shared pop-up, then looks for the text through its localization
// key, so the check does not hang on the wording. The room must be closed by the time the pop-up
// shows.
void ExpectPopUp(OnlineMatch& online, const char* textKey) {
  const CommonPanelManager& common = *CommonPanelManager::Instance();
  online.game.RunUntil([&] { return common.commonPopUp->IsLive(); }, 4);
  EXPECT_TRUE(online.game.ShowsText(Localized(textKey))) << textKey;
  EXPECT_FALSE(online.Room().IsOpened());
}

TEST(RoomEntry, ARandomMatchSeatsTheRosterAndNewcomersThenFillsUp) {
  OnlineMatch online;
  online.AddBots(1);
  online.Enter();
  // "11" is in the room before the client enters and so comes with the roster, while "12" arrives
  // afterwards as a newcomer. The two reach the seats by different ways, and the order of the keys
  // below shows both.
  online.peer.AddBot("12");
  const RoomPeer::Heard entry = online.peer.HeardOf("join").at(0);
  EXPECT_EQ(std::tuple(entry.command, entry.target, entry.body.size()), std::tuple(1, 1, 18u));

  online.peer.Start({.survivor = "12"});
  InGameManager& match = online.Match();
  online.game.RunUntil([&] { return match.IsStartGameEscaper(); });
  // The seats keep the order of arrival: the roster's "11", the client, the newcomer "12", and
  // last the computer player "1" that fills the fourth place. Its orderId is therefore 3, counted
  // from zero.
  EXPECT_THAT(match.playerDatas.Keys(), ElementsAre("11", online.Room().senderId, "12", "1"));
  EXPECT_EQ(match.FindSeat("1")->orderId, 3u);
  EXPECT_EQ(match.humanUnit->senderId, "12");
  EXPECT_LT(Distance(match.humanUnit.Position(), match.gameStageController->popHumanPositions[1]->Position()), 1);
  EXPECT_THAT(online.peer.HeardOf("ready_game_start"), SizeIs(1));
  // Seven more seconds are the time ExpectOfflineStart grants for the tracker's start. A room
  // still open after them, with still one result, shows that no fallback ran behind the online
  // start.
  online.game.RunSeconds(7);
  EXPECT_TRUE(online.Room().IsOpened());
  EXPECT_EQ(ProvisionalResults(), 1);
}

TEST(RoomEntry, TheLastToJoinIsNotAloneWhileTheStageLoads) {
  // Three bots and the client make the four that startsWith asks for, so the peer starts the match
  // by itself and the test makes no Start call. The start thus follows directly on the client's
  // own entry.
  OnlineMatch online({.startsWith = 4});
  online.AddBots(3);
  online.Open();
  online.game.RunUntil([&] { return online.Match().IsStartGameEscaper(); });
  EXPECT_TRUE(online.Room().IsOpened());
  // AddBots numbers its bots from "11", so "13" is the third. Had the client taken itself for
  // alone, this seat would have gone to the computer.
  EXPECT_FALSE(online.Match().FindSeat("13")->isAI);
}

TEST(RoomEntry, ANewcomerTakesALeaversIconAndIsRevealedThere) {
  OnlineMatch online;
  online.AddBots(2);
  online.Enter();
  // The leaver goes before the newcomer comes, so that there is a freed icon to take over. If the
  // old sender's id stayed on it, the loop at the end would find no icon revealed for "13".
  online.peer.RemoveBot("11");
  online.peer.AddBot("13");
  online.peer.Start({.survivor = "13"});
  online.game.RunUntil([&] { return static_cast<bool>(online.Match().humanUnit); });
  for (const auto& icon : online.Match().matchingIcons) EXPECT_EQ(icon->isMoxtar, icon->senderId != "13");
}

TEST(RoomEntry, APeersTextsAreCutToOneShortLine) {
  OnlineMatch online;
  online.Enter();
  // The line break is dropped before the cut and does not count towards the length: the name keeps
  // 2 + 22 = 24 characters and the title 2 + 78 = 80, out of more than 9000 sent.
  const std::string flood = "a\nb" + std::string(9000, 'W');
  online.Hear("11", "join", {flood, 1, 0, 0, nullptr, nullptr, 0, 0, 1, 1, 1, 0, flood + ",,1"});
  const Seat seat = online.Match().FindSeat("11");
  EXPECT_EQ(seat->userName, "ab" + std::string(22, 'W'));
  EXPECT_EQ(seat->titleName, "ab" + std::string(78, 'W'));
}

// Each case spoils one step of the way into a room and expects the same offline match. The limit
// is 9 seconds for most of them, and 15 where the status request fails or the room stays silent
// after the entry.
TEST(RoomEntry, ARandomMatchFallsBackToOfflinePlay) {
  const struct {
    const char* name;
    RoomPeer::Options options;
    std::function<void(OnlineMatch&)> spoil;
    float startsWithin;
  } cases[] = {
      {"maintenance", {}, [](auto& online) { online.peer.web.Script("index.html", "stopped\n"); }, 9},
      {"an older server",
       {},
       [](auto& online) { online.peer.web.Script("index.html", R"({"AppVersion":"1.0.0"})"); },
       9},
      {"a refused socket",
       {},
       [](auto& online) { online.peer.web.Script("index.html", R"({"AppVersion":"1.8.0","EndPoint":"127.0.0.2"})"); },
       9},
      {"the offline button", {}, [](auto&) { GeneralDataManager::Instance()->isForceOffline = true; }, 9},
      {"a failing status page", {}, [](auto& online) { online.peer.web.ScriptFailure("index.html"); }, 15},
      {"a room that never answers", {.answersEntries = false}, [](auto&) {}, 15},
      {"nobody else", {.startsWith = 1}, [](auto&) {}, 9},
  };
  for (const auto& [name, options, spoil, startsWithin] : cases) {
    SCOPED_TRACE(name);
    OnlineMatch online(options);
    // The spoiling has to come before Open, because opening the match is what sets off the status
    // request that the scripted replies answer.
    spoil(online);
    online.Open();
    ExpectOfflineStart(online, startsWithin);
  }
}

TEST(RoomEntry, AStartThatTheRoomCannotFinishIsFinishedLocally) {
  {
    SCOPED_TRACE("the survivor has no seat");
    OnlineMatch online;
    online.AddBots(2);
    online.Enter();
    // No seat belongs to "99", so the start cannot be carried out as announced. The client
    // finishes it offline and takes the survivor's part itself, which isEscaper shows at the end
    // of the block.
    online.peer.Start({.survivor = "99"});
    ExpectOfflineStart(online, 9);
    EXPECT_TRUE(online.Match().isEscaper);
  }
  SCOPED_TRACE("the only other player leaves before the start signal");
  OnlineMatch online;
  online.AddBots(1);
  online.Enter();
  // The start message is sent by hand and the peer is then silenced, so the client's
  // ready_game_start stays unanswered. That holds the match between the announced start and the
  // start signal.
  online.Hear("", "start_game_matching", {"11", {1, 2, 3}, {0, 1, 2}, 77, 0});
  online.peer.FallSilent();
  online.game.RunUntil([&] { return !online.peer.HeardOf("ready_game_start").empty(); });
  online.game.RunSeconds(1);
  // Asserting that nothing has started after a further second proves that the client really waits
  // for the signal. Otherwise the quick start expected below could have come from somewhere else.
  ASSERT_FALSE(online.Match().IsStartGameEscaper());
  // The peer is silent, so the frame is handed straight to the socket controller, laid out as
  // sender, event, body and a last text. With "11" gone nobody is left to wait for, and the start
  // must follow within 1 second.
  online.Room().OnBinaryMessage({Json::to_msgpack({"11", "disconnected", nullptr, ""})});
  ExpectOfflineStart(online, 1);
}

TEST(RoomEntry, AnAnswerThatComesAfterTheFallBackJoinsNoRoom) {
  OnlineMatch online;
  online.Open();
  // A busy http client means the status request is under way. Going offline at this moment makes
  // its answer arrive late, and that answer must lead neither to a second request nor to a join.
  online.game.RunUntil([] { return Platform::Get().http->IsBusy(); });
  online.Match().ForceChangeOfflineMode();
  ExpectOfflineStart(online, 9);
  EXPECT_THAT(online.peer.web.Requests("index.html"), SizeIs(1));
  EXPECT_THAT(online.peer.HeardOf("join"), IsEmpty());
}

TEST(RoomEntry, NothingStartsBehindTheTimeOutPopUpOrHidesIt) {
  const struct {
    const char* name;
    const char* survivor;
    std::function<bool(const InGameManager&)> moment;
  } cases[] = {
      {"while the seats fill", "11", [](auto& match) { return match.isMatchingReady; }},
      {"before a missing survivor is noticed", "99", [](auto& match) { return match.isMatchingReady; }},
      {"before the match's screen opens", "11", [](auto& match) { return match.IsStartGameEscaper(); }},
  };
  // Each case breaks the connection at another moment between the announced start and the match's
  // screen. In the last one IsStartGameEscaper is already true when the break comes, so it has to
  // be taken back for the check after the pop-up to hold.
  for (const auto& [name, survivor, moment] : cases) {
    SCOPED_TRACE(name);
    OnlineMatch online;
    online.AddBots(1);
    online.Enter();
    online.peer.Start({.survivor = survivor});
    // The init-capture gives the structured binding a name of its own in the lambda, as some
    // compilers refuse to capture one directly.
    online.game.RunUntil([&online, &moment = moment] { return moment(online.Match()); });
    online.peer.BreakConnections();
    // Nine seconds is the limit within which other tests here see an offline start. A fallback
    // wrongly begun behind the pop-up would show by then, or would have hidden the pop-up that is
    // looked for next.
    online.game.RunSeconds(9);
    ExpectPopUp(online, "TIME_OUT_POPUP");
    EXPECT_FALSE(online.Match().IsStartGameEscaper());
    EXPECT_TRUE(online.Match().outGameCanvasCamera->IsEnabled());
  }
}

TEST(RoomEntry, AComputerTakesOverASurvivorWhoLeavesDuringTheCountDown) {
  OnlineMatch online;
  online.AddBots(2);
  online.Enter();
  online.peer.Start({.survivor = "11"});
  InGameManager& match = online.Match();
  // The position is taken once isStartGame is set and before "11" leaves. A unit left without its
  // player would stay near it, so more than 5 units of way in 3 seconds shows that the computer
  // steers it.
  online.game.RunUntil([&] { return match.isStartGame; });
  const Vec3 start = match.humanUnit.Position();
  online.peer.RemoveBot("11");
  online.game.RunSeconds(3);
  EXPECT_GT(Distance(match.humanUnit.Position(), start), 5);
}

TEST(RoomEntry, ATeamRoomIsRegisteredAndOpenedByItsMaster) {
  OnlineMatch online;
  CommonPanelManager& common = *CommonPanelManager::Instance();
  common.isCreateTeamGame = true;
  common.teamRoomPass = "12345";
  // The delayed reply makes the client wait for the registration instead of finding it done at
  // once.
  online.peer.web.Script("setRoomHost", {.body = "true", .delay = std::chrono::milliseconds(50)});
  online.Enter();
  EXPECT_THAT(online.peer.web.Requests("setRoomHost"), ElementsAre(R"({"roomId":"12345","host":"127.0.0.1"})"));

  online.AddBots(1, "12345");
  online.game.RunSeconds(4);  // past the dead-server check
  online.Room().ForceStartGame();
  // The match is opened by the master's ForceStartGame and not by the peer, whose Start is never
  // called in this test.
  online.game.RunUntil([&] { return online.Match().IsStartGameEscaper(); });
  EXPECT_EQ(online.Match().FindSeat("11")->roomPass, "12345");
  EXPECT_TRUE(online.Room().IsOpened());
}

TEST(RoomEntry, AFinishAmongFriendsWaitsForTheRoomButDoesNotDependOnIt) {
  for (const bool doesRoomAnswer : {true, false}) {
    OnlineMatch online;
    CommonPanelManager::Instance()->isCreateTeamGame = true;
    CommonPanelManager::Instance()->teamRoomPass = "12345";
    online.Enter();
    online.AddBots(1, "12345");
    online.peer.Start({});
    InGameManager& match = online.Match();
    online.game.RunUntil([&] { return match.isStartGame; });

    for (int treasureId = 0; treasureId < 5; ++treasureId) match.ReleaseTreasureHuman(treasureId, true);
    // All five treasures are free by now, yet the match has not ended, because the finish is first
    // put to the room.
    EXPECT_FALSE(match.isEndGame);
    // When the only other player is reported gone, no answer can be expected, and the client must
    // finish alone. Both ways have to end in the same win with the same rarity.
    if (!doesRoomAnswer) online.Room().OnBinaryMessage({Json::to_msgpack({"11", "disconnected", nullptr, ""})});
    online.game.RunFrames();
    EXPECT_TRUE(match.isTechnicalWin && match.technicalWinRarity == 2) << doesRoomAnswer;
  }
}

TEST(RoomEntry, ACustomRoomsSettingsReachTheMatch) {
  OnlineMatch online;
  online.AddBots(1, "123456");
  CommonPanelManager& common = *CommonPanelManager::Instance();
  common.isJoinCustomGame = true;
  common.customRoomPass = "123456";
  common.roomHost = "127.0.0.1";
  online.Enter();
  online.Room().StartCustomGame({.StageId = 3, .HumanPlayerSenderId = 11, .Timer = 60});

  InGameManager& match = online.Match();
  online.game.RunUntil([&] { return match.IsStartGameEscaper(); });
  // Two seats, not four: a custom room is not filled up with computer players. Stage and time come
  // from the settings sent, and the match has neither treasures nor a result entry.
  EXPECT_EQ(std::tuple(match.stageId, match.gameTime, match.playerDatas.Count()), std::tuple(3, 60.0f, 2));
  EXPECT_EQ(match.humanUnit->senderId, "11");
  EXPECT_THAT(World::FindWithTag("Treasure"), IsEmpty());
  EXPECT_EQ(ProvisionalResults(), 0);
}

TEST(RoomEntry, ARoomThatCannotBeHadEndsInAPopUp) {
  const struct {
    const char* page;
    const char* reply;
    const char* textKey;
  } cases[] = {
      {"index.html", "stopped", "STOP_ROOM_MATCH_POPUP"},
      {"index.html", R"({"AppVersion":"1.0.0"})", "STOP_ROOM_MATCH_POPUP"},
      {"index.html", R"({"AppVersion":"9.0.0"})", "NEW_APP_VERSION_POPUP"},
      {"setRoomHost", "stopped", "MAINTENANCE_ROOM_MATCH_POPUP"},
      {"setRoomHost", "false", "FAIL_CREATE_ROOM_POPUP"},
      {"setRoomHost", "true", "FAIL_CONNECT_REALTIME_SERVER_POPUP"},
  };
  // The same "stopped" and "1.0.0" replies send a random match into offline play, but friends who
  // want one room cannot be served that way, so each failure must be told. Only the named page is
  // replaced. In the last case registration succeeds, and the room's silence after it is what
  // fails.
  for (const auto& [page, reply, textKey] : cases) {
    OnlineMatch online({.answersEntries = false});
    online.peer.web.Script(page, reply);
    CommonPanelManager::Instance()->isCreateTeamGame = true;
    CommonPanelManager::Instance()->teamRoomPass = "12345";
    online.Open();
    ExpectPopUp(online, textKey);
  }
}

TEST(RoomEntry, ARosterWithAnUnknownHunterBuildsNothing) {
  OnlineMatch online({.answersEntries = false});
  online.Open();
  const Json member = {"11", "name", 999, 0, 0, 0, 0, 1, 1, "", "", false, 0, 0, "guid"};
  // The roster is packed on its own and travels as a binary value inside the outer frame, so it is
  // decoded in two steps. The member is well formed except for 999 in its third field.
  const Json roster = Json::binary(Json::to_msgpack({Json::array({member}), 0, 0, 1, "room"}));
  online.Room().OnBinaryMessage({Json::to_msgpack({online.Room().senderId, "get_joined_other_players", roster, ""})});
  ExpectPopUp(online, "TIME_OUT_POPUP");
  // The further 8 seconds catch a stage or seats that would be built late, after the pop-up has
  // already come up.
  online.game.RunSeconds(8);
  EXPECT_FALSE(online.Match().gameStageController);
  EXPECT_TRUE(online.Match().playerDatas.IsEmpty());
}

}  // namespace
}  // namespace qb

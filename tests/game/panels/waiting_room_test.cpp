/*
 * Plays the waiting room from the player's side, against a scripted peer, and checks what the
 * widgets show, what the match history holds and what the peer has heard. Enter sets the room's
 * flags and passes on the shared CommonPanelManager before it starts the match, since the kind of
 * room is chosen on the way in. Join and Leave then change the peer's bots and run two frames, so
 * that seats and buttons are up to date when a test reads them. Time moves only as the tests run
 * frames or seconds, so the order of taps, messages and waits is part of each case.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "game/core/common_panel_manager.h"
#include "game/core/data/game_datas.h"
#include "game/core/general_data_manager.h"
#include "game/core/text/localize.h"
#include "game/match/hud/number_display_controller.h"
#include "game/net/room_socket_controller.h"
#include "game/panels/rank_emblem_controller.h"
#include "game/panels/waiting/matching_icon_controller.h"
#include "game/panels/waiting/matching_info_panel_manager.h"
#include "game/profile/player_data_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/panels/rank_emblem.h"
#include "support/online_match.h"

namespace qb {
namespace {

using Common = CommonPanelManager;
using testing::EndsWith;
using testing::StartsWith;

// The player and the peer's bots must use the same pass to meet in one room. It also appears as
// the room id in the shared text.
constexpr char PASS[] = "12345";
constexpr char START[] = "Master/Start";
constexpr char CLOCK[] = "Foot/Seconds";

MatchingInfoPanelManager& WaitingRoom() { return *MatchView::Match().machingInfoPanelManager; }
// Counts the combined history, in which a match that has only a provisional result already has an
// entry.
size_t RecordedMatches() { return PlayerDataManager::Instance()->GetBattleResultMoxtarAndHumanLast100().size(); }

// Enters a room of that kind, or a random one, and waits for the loading panel to lift.
void Enter(OnlineMatch& online, bool Common::*kind = nullptr) {
  Common& common = *Common::Instance();
  if (kind) common.*kind = true;
  // Both passes are set whatever the kind, so the flag alone decides which room is entered.
  common.teamRoomPass = common.customRoomPass = PASS;
  common.roomHost = "127.0.0.1";
  online.Enter();
  online.game.RunUntil([&] { return !common.IsLoading(); });
}

// The button may still be inactive when Enter returns, so a test that presses it, or expects it to
// stay or vanish, waits here first.
void WaitForReturnButton(GameDriver& game) {
  game.RunUntil([] { return WaitingRoom().returnButton->IsActive(); }, 2);
}

void Join(OnlineMatch& online, const std::string& senderId) {
  online.peer.AddBot(senderId, PASS);
  online.game.RunFrames(2);
}

void Leave(OnlineMatch& online, const std::string& senderId) {
  online.peer.RemoveBot(senderId);
  online.game.RunFrames(2);
}

// Presses the start button, and gives the rules that the room hears.
Json StartWithRules(OnlineMatch& online) {
  online.game.Tap(START);
  online.game.RunFrames();
  // Takes the first such message and throws if there is none. A press that was refused earlier in
  // the test must therefore have sent nothing, or its rules would be returned here.
  return online.peer.HeardOf("start_custom_game").at(0).body;
}

TEST(WaitingRoom, OfflinePlayIsForcedByTheButtonOrByTenViolationsAndOnlyOnce) {
  // The first tuple fixes the element type for the brace lists after it. Nine violations still
  // play online, ten go offline and log it, and the wish alone goes offline without that log.
  for (const auto& [isWished, violations, isOnline] :
       {std::tuple(false, 9, true), {false, 10, false}, {true, 0, false}}) {
    OnlineMatch online;
    GeneralDataManager::Instance()->isForceOffline = isWished;
    PlayerDataManager::Instance()->IncrementViolationCount(violations);
    online.Enter();
    EXPECT_EQ(online.Room().IsOpened(), isOnline) << violations;
    EXPECT_EQ(online.game.HasLogged("tyoubatsu"), violations == 10);
    // The wish is used up by a single entry, so the next match is online again.
    EXPECT_FALSE(GeneralDataManager::Instance()->isForceOffline);
  }
}

TEST(WaitingRoom, WithoutANetworkTheOnlyWayIsHome) {
  GameDriver::Options options;
  options.settings.roomHost = "rooms.example";
  options.device.hasNetwork = [] { return false; };
  GameDriver game(options);
  // Offline play is asked for as well, to show that the wish does not get round the missing
  // network. It is used up all the same.
  GeneralDataManager::Instance()->isForceOffline = true;
  Common::Instance()->LoadInGameScene();
  game.WaitFor("CommonPopUp/Ok");
  EXPECT_EQ(game.TextOf("CommonPopUp/Message"), Localized("WARNING_OFFLINE_START_GAME_POPUP"));
  EXPECT_FALSE(game.IsShown("Seat0"));
  EXPECT_FALSE(GeneralDataManager::Instance()->isForceOffline);
  game.Tap("CommonPopUp/Ok");
  game.RunUntil([] { return !InGameManager::Registered(); });
}

TEST(WaitingRoom, DotsCycleAndTipsTurnOneAtATime) {
  OnlineMatch online;
  Enter(online);
  GameDriver& game = online.game;
  // Each wait starts where the last one ended, so the three texts must turn up in this order, with
  // the empty one between three dots and one.
  for (const char* dots : {"...", "", "."}) {
    game.RunUntil([&] { return game.TextOf("WaitingRoom/Title") == Localized("MATCHING") + dots; }, 2.2f);
  }

  const std::vector<std::string> tips = GeneralDataManager::Instance()->GetTipsTextData();
  const size_t first = std::ranges::find(tips, game.TextOf("Tips/Tip")) - tips.begin();
  // Two taps in quick succession may advance the tip by one only. The modulo covers a start at the
  // last tip: with 10 tips, index 9 is followed by (9 + 1) % 10 = 0.
  game.Tap("Background");
  game.Tap("Background");
  game.RunSeconds(0.5f);
  EXPECT_EQ(game.TextOf("Tips/Tip"), tips[(first + 1) % tips.size()]);
}

TEST(WaitingRoom, TheSurvivorIsRevealedByTheBlow) {
  OnlineMatch online;
  online.AddBots(3);
  Enter(online);
  GameDriver& game = online.game;
  online.peer.Start({.survivor = "12"});
  game.RunUntil([] { return WaitingRoom().timelinePlayer->IsPlaying(); });
  const MatchingIconController& seat = *online.Match().matchingIconContainer.At("12");
  // The picture changes between 1.9 and 2.15 seconds into the timeline. Just before that the light
  // already stands over the chosen seat, which still shows the moxtar sprite.
  game.RunSeconds(1.9f);
  EXPECT_THAT(seat.icon->GetSprite()->name, StartsWith("matcing_img_moxtar_"));
  EXPECT_NEAR(game.Widget("Target/Light").GetNode().Position().x, seat.GetNode().Position().x, 0.1f);
  game.RunSeconds(0.25f);
  EXPECT_THAT(seat.icon->GetSprite()->name, StartsWith("matcing_img_human_"));
  game.RunSeconds(0.8f);
  game.Screenshot("waiting_selection");
  game.RunUntil([&] { return !game.IsShown("WaitingRoom"); }, 3);
}

TEST(WaitingRoom, LeavingTakesBackOnlyThisMatchsProvisionalLoss) {
  for (const auto kind : {&Common::isCreateTeamGame, &Common::isCreateCustomGame}) {
    for (const bool hasMatchingBegun : {false, true}) {
      OnlineMatch online;
      // Stands for an earlier match. The count must end at 1 in both rounds: leaving may not
      // remove this entry when the match has not begun, nor keep a second one when it has.
      PlayerDataManager::Instance()->AddBattleResultMoxtarLast100();
      Enter(online, kind);
      if (hasMatchingBegun) online.Match().ChangeStartMatchingGameFlag();
      WaitForReturnButton(online.game);
      online.game.Tap(*WaitingRoom().returnButton);
      // Repeats the handler after the tap, because a second call must not take another entry out
      // of the history.
      WaitingRoom().OnClickReturnTopButton();
      EXPECT_EQ(RecordedMatches(), 1u);
    }
  }
}

TEST(TeamRoom, TheMastersButtonFollowsTheSeats) {
  // Captured by reference in the clipboard callback, so it is declared before the options and the
  // match and outlives both.
  std::string shared;
  GameDriver::Options options;
  options.device.copyToClipboard = [&shared](const std::string& text) { shared = text; };
  OnlineMatch online({.startsWith = 0}, options);
  Enter(online, &Common::isCreateTeamGame);
  GameDriver& game = online.game;
  EXPECT_TRUE(game.IsShown("Seat0/Master"));
  EXPECT_FALSE(game.IsShown(START));
  game.Tap("RoomId/Share");
  EXPECT_THAT(shared, EndsWith(" [RoomId:12345] #Quellbrook"));

  // With the master these three fill four seats, and the button reads "Start". With three players
  // it offers to open the room instead, and with the master alone it is hidden.
  for (const char* member : {"11", "12", "13"}) Join(online, member);
  EXPECT_EQ(game.TextOf(START), "Start");
  EXPECT_TRUE(game.IsShown("Seat3/Party"));
  Leave(online, "12");
  EXPECT_EQ(game.TextOf(START), "ルームを開放");
  for (const char* member : {"11", "13"}) Leave(online, member);
  EXPECT_FALSE(game.IsShown(START));

  Join(online, "14");
  game.Tap(START);
  EXPECT_FALSE(game.IsShown(START));
  // Once the master has opened the room, a time from the server does not bring up the clock.
  online.Hear("", "sync_room_timer", 30);
  EXPECT_FALSE(game.IsShown(CLOCK));
}

TEST(TeamRoom, IgnoresAServerClockBeyondItsWait) {
  OnlineMatch online;
  online.AddBots(1, PASS);
  Enter(online, &Common::isJoinTeamGame);
  WaitForReturnButton(online.game);
  online.Hear("", "sync_room_timer", 100);
  // The message carries the seconds already waited: 100 leaves 19 on the display. 121 lies past
  // the end of the wait and is dropped, so the display stays at 19 and the return button stays
  // active.
  online.Hear("", "sync_room_timer", 121);
  EXPECT_EQ(WaitingRoom().numberDisplay->GetValue(), 19);
  EXPECT_TRUE(WaitingRoom().returnButton->IsActive());
}

TEST(TeamRoom, CountsDownWithTheServerAndOffersToOpenAgain) {
  OnlineMatch online;
  online.AddBots(1, PASS);
  Enter(online, &Common::isJoinTeamGame);
  GameDriver& game = online.game;
  WaitForReturnButton(game);
  online.Hear("", "sync_room_timer", 117);
  EXPECT_EQ(WaitingRoom().numberDisplay->GetValue(), 2);
  // Runs longer than the 2 seconds left, so the clock has to stop at 0 instead of going negative,
  // and the return button goes away.
  game.RunSeconds(4);
  EXPECT_EQ(WaitingRoom().numberDisplay->GetValue(), 0);
  EXPECT_FALSE(WaitingRoom().returnButton->IsActive());

  online.Hear("", "remove_team_room");
  EXPECT_FALSE(online.Room().IsOpened());
  game.Tap("CommonPopUp/Ok");
  // The first join_team came from Enter, so a second one proves that the pop-up's button joined
  // again.
  game.RunUntil([&] { return online.peer.HeardOf("join_team").size() == 2; });
}

TEST(CustomRoom, SendsTheUsualRulesUnlessChanged) {
  OnlineMatch online;
  Enter(online, &Common::isCreateCustomGame);
  // The tolerance of 2 allows for the time that entering the room takes.
  EXPECT_NEAR(WaitingRoom().numberDisplay->GetValue(), 179, 2);
  Join(online, "11");
  EXPECT_EQ(online.game.TextOf("Seat1/Id"), "");
  const Json rules = StartWithRules(online);
  EXPECT_FALSE(GameDatas::GameStageDatas[rules[0].get<int>()].isCustomGameOnly);
  // The stage is drawn at random, so it is compared with itself and checked only by the line
  // above. The survivor is 0 as long as none is chosen.
  EXPECT_EQ(rules, Json({rules[0], 0, true, 150, true, true}));
}

TEST(CustomRoom, TheArrowsWrapAndASurvivorWhoLeftMustBeChosenAgain) {
  OnlineMatch online;
  Enter(online, &Common::isCreateCustomGame);
  GameDriver& game = online.game;
  for (const char* member : {"11", "12"}) Join(online, member);
  game.Tap("Master/Rules");
  // Left from the random survivor wraps to the last member, 12. Two steps right from the random
  // stage reach stage 1, and one step on the items or the treasures switches them off.
  for (const char* arrow : {"Stage/Right", "Stage/Right", "Survivor/Left", "Items/Left", "Treasures/Right"}) {
    game.Tap(std::string("RoomRules/") + arrow);
  }
  // Starting at 150, ten steps to the left pass the low end and come out at 250.
  for (int step = 0; step < 10; ++step) game.Tap("RoomRules/Time/Left");
  EXPECT_EQ(game.TextOf("RoomRules/Time/Value"), "250");
  game.Tap("RoomRules/Close");

  // The chosen survivor leaves, so the start is refused and the choice falls back to random. One
  // step left then gives 11, now the last member.
  Leave(online, "12");
  game.Tap(START);
  EXPECT_EQ(game.TextOf("CommonPopUp/Message"), Localized("INVALID_HUMAN_SELECT_IN_CUSTOMMATCH_POPUP"));
  game.Tap("CommonPopUp/Ok");
  game.Tap("Master/Rules");
  EXPECT_EQ(game.TextOf("RoomRules/Survivor/Value"), Localized("RANDOM"));
  game.Tap("RoomRules/Survivor/Left");
  game.Tap("RoomRules/Close");
  EXPECT_EQ(StartWithRules(online), Json({1, 11, false, 250, false, true}));
}

TEST(RankEmblem, BlazesWithTensionAndSurvivesNonsense) {
  GameDriver game;
  Ref<RankEmblemController> emblem;
  RankEmblem(ScreenRoot(Node::Create("Test"), "Canvas"), "Emblem", emblem);
  emblem->Init(2, 7, 3);
  EXPECT_EQ(emblem->rankEmblem->GetSprite()->name, "emblem_2");
  EXPECT_EQ(emblem->emblemNum->GetValue(), 7);
  EXPECT_TRUE(emblem->tensionParticle->IsActive());
  EXPECT_EQ(emblem->tensionParticle->LocalScale(), Vec3(0.8f, 0.8f, 0));

  // The section is held between 1 and 10: -4 shows 1 and 1000000 shows 10. Tension 0 and tension 6
  // both leave the particle off.
  for (const auto& [section, tension, shown] : {std::tuple(-4, 0, 1), {1000000, 6, 10}}) {
    emblem->Init(5, section, tension);
    EXPECT_EQ(emblem->emblemNum->GetValue(), shown);
    EXPECT_FALSE(emblem->tensionParticle->IsActive());
  }
  // There is no sprite for rank 9, and the one from the previous Init must not stay behind.
  emblem->Init(9, 1, 0);
  EXPECT_EQ(emblem->rankEmblem->GetSprite(), nullptr);
}

TEST(WaitingRoom, Pictures) {
  const struct {
    const char* name;
    bool Common::*kind;
    SystemLanguage language;
    Vec2 size;
  } views[] = {
      {"waiting_random", nullptr, SystemLanguage::English, {1280, 720}},
      {"waiting_team", &Common::isCreateTeamGame, SystemLanguage::Japanese, {1600, 720}},
      {"waiting_custom", &Common::isCreateCustomGame, SystemLanguage::Korean, {1024, 768}},
  };
  for (const auto& view : views) {
    GameDriver::Options options{.screenSize = view.size};
    options.device.language = view.language;
    OnlineMatch online({.startsWith = 0}, options);
    Enter(online, view.kind);
    // The bots need the room's pass, and a random room takes the empty one. They get 0.2 seconds
    // to sit down before the emblem of the second seat is filled by hand.
    online.AddBots(2, view.kind ? PASS : "");
    online.game.RunSeconds(0.2f);
    WaitingRoom().matchingIcons[1]->rankEmblemController->Init(4, 10, 5);
    online.game.RunSeconds(1.5f);
    online.game.Screenshot(view.name);
    if (view.kind != &Common::isCreateCustomGame) continue;
    online.game.Tap("Master/Rules");
    online.game.RunSeconds(0.4f);
    online.game.Screenshot("waiting_rules");
  }
}

}  // namespace
}  // namespace qb

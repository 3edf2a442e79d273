// A room whose server and members say anything, at any time.
#include "engine/world/scenes.h"
#include "errands.h"
#include "game/core/common_panel_manager.h"
#include "game/net/room_socket_controller.h"
#include "game/profile/player_data_manager.h"
#include "game/unit/unit_controller.h"
#include "mangler.h"
#include "seed.h"
#include "support/online_match.h"
#include "support/scripted_player.h"

namespace qb {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::EndsWith;
using testing::StartsWith;

constexpr char OWN_ID[] = "77";

// An event's name with its arguments, before Deliver damages and packs them.
struct Message {
  std::string event;
  Json body;
};

// Each test opens a room, feeds it messages that the Of... methods compose and Deliver damages,
// and finishes with ExpectAWayHome. The parameter selects both the seed and the kind of room. The
// members are built before the constructor's body, which therefore already has a game whose
// profile it can change.
class HostileRoom : public testing::TestWithParam<int> {
 protected:
  HostileRoom() {
    BecomeARegular();
    PlayerDataManager::Instance()->IncrementCoin(SAVINGS);
    // A drawn id would differ in length from run to run, and so would the damage.
    Scenes::OnLoaded().Add([](const std::string& scene) {
      if (scene == "InGame") MatchView::Room().senderId = OWN_ID;
    });
  }

  std::string Someone() {
    // The player's own id is among them, so messages also claim to come from, or to concern, the
    // player under test.
    return mangler.Pick(std::array<std::string, 7>{"11", "12", "13", "1", "11_0", "12_1", OWN_ID});
  }
  // Below leaves out its bound, so both coordinates are whole numbers from -60 to 59.
  Json Somewhere() { return {mangler.Below(120) - 60.0f, 0.0f, mangler.Below(120) - 60.0f}; }
  Json Facing() { return {0.0f, static_cast<float>(mangler.Below(360)), 0.0f}; }
  // Includes the last value: UpTo(3) gives 0, 1, 2 or 3.
  int UpTo(int last) { return mangler.Below(last + 1); }
  bool Either() { return mangler.OnceIn(2); }

  // Each is well formed, whether or not it makes sense now. None of them takes the client out of the room.
  Message OfPlay() {
    // The whole table is built for each call, random draws included, though one row is picked.
    // Braced lists are evaluated from left to right, so the same seed gives the same messages.
    const Message messages[] = {
        {"move", {Somewhere(), Facing()}},
        {"move_ai", {Someone(), Somewhere(), Facing()}},
        {"attack_moxtar", {Someone(), Somewhere(), Facing(), online.Room().frameCounter + UpTo(60)}},
        {"warp", {Someone(), Somewhere(), Either(), 1.0f}},
        {"level_up", {Someone(), UpTo(3), UpTo(106), UpTo(2)}},
        {Either() ? "power_up" : "end_power_up", nullptr},
        {"item_buff", {Someone(), UpTo(40)}},
        {"end_item_buff", Someone()},
        {"item_buff_moxtars", UpTo(40)},
        {Either() ? "persistence_buff" : "end_persistence_buff", {Someone(), UpTo(2)}},
        {"reviving", nullptr},
        {"change_object", {Someone(), UpTo(8)}},
        {"change_object_enemy_moxtar", {Someone(), Someone()}},
        {"spawn_ai", {Someone(), Someone(), Somewhere(), UpTo(36), UpTo(8), Either(), UpTo(3)}},
        {"remove_item", UpTo(60)},
        {"set_trap", {Somewhere(), UpTo(12), Either()}},
        {"remove_trap", {UpTo(30), Someone()}},
        {"spawn_effect_obj", {UpTo(106), Somewhere(), Facing()}},
        {"get_treasure", {UpTo(4), Either()}},
        {"message", UpTo(20)},
    };
    return mangler.Pick(messages);
  }

  Message OfTheRoom() {
    const Json member = {Someone(), "Eve", UpTo(36), 0, UpTo(8), 0, UpTo(3), 1, 1, "2,,1", "", Either(), 0, 0, "guid"};
    // Json::array makes a list of one member for certain. Bare braces around a single value can be
    // taken for a copy of that value.
    const Json roster = {Json::array({member}), UpTo(4), 0, UpTo(3), "room"};
    const Json entry = {"Eve", UpTo(36), 0, 0,      {2, 3, 4}, {0, 1, 2}, 0, 0, UpTo(3),
                        1,     1,        0, "2,,1", false,     0,         0, 0, "guid"};
    const Json teamEntry = {"Eve", UpTo(36), 0, 0, {2, 3, 4}, {0, 1, 2}, 0, 0, UpTo(3), "12345", 1, 1, 0, "2,,1"};
    const Message messages[] = {
        {"get_joined_other_players", roster},
        {"get_joined_other_players_in_custom_game", roster},
        {"join", entry},
        {Either() ? "join_team" : "join_custom_room", teamEntry},
        {"start_game_matching", {Someone(), {2, 3, 4}, {0, 1, 2}, UpTo(3), 0}},
        {"sync_custom_game_setting", {UpTo(4), Someone(), Either(), 150, Either(), Either(), UpTo(3)}},
        {"ready_game_start", nullptr},
        {"select_commander", nullptr},
        {"select_room_master", Someone()},
        {"open_team_room", nullptr},
        {"sync_room_timer", UpTo(120)},
    };
    return mangler.Pick(messages);
  }

  Message OfAnEnd() {
    const Message messages[] = {
        {"disconnected", nullptr},     {"sync_timer", UpTo(150)},
        {"time_up", nullptr},          {"end_game", {Someone()}},
        {"technical_finish", UpTo(3)}, {Either() ? "fail_room_join" : "remove_team_room", nullptr},
    };
    return mangler.Pick(messages);
  }

  // A third arrive whole, and most of the others with a wrong value inside.
  void Deliver(Message message) {
    if (!mangler.OnceIn(3)) message.body = mangler.Twisted(message.body);
    // The body is packed on its own and travels as binary inside the frame. A twisted body thus
    // still has a sound envelope, and gets past the outer decoding to the code that reads the
    // arguments.
    Bytes frame = Json::to_msgpack({Someone(), message.event, Json::binary(Json::to_msgpack(message.body)), "room"});
    // This damage can hit the envelope too. About 7 frames in 24 escape both kinds: 1/3 of them
    // times 7/8.
    if (mangler.OnceIn(8)) frame = ToBytes(mangler.Garbled({frame.begin(), frame.end()}));
    online.peer.SendRaw(frame);
  }

  // The decoder may refuse a message by throwing, and so may a table in which it looks something up. Nothing else may
  // fail, and nothing later.
  void ExpectOnlyRefusals() {
    // Both ends of the text are checked: the failure must come out of OnBinaryMessage and begin
    // with a known reason. The same reason from elsewhere counts as a fault.
    const auto refusal =
        AllOf(EndsWith("(in OnBinaryMessage)"), AnyOf(StartsWith("code is invalid"), StartsWith("typecode is null"),
                                                      StartsWith("the message ends too early"), StartsWith("no row")));
    // A set, because thousands of messages can cause the same failure many times over.
    std::set<std::string> others;
    for (const std::string& failure : online.game.TakeFailures()) {
      if (!testing::Value(failure, refusal)) others.insert(failure);
    }
    EXPECT_THAT(others, testing::IsEmpty());
  }

  void ExpectAWayHome() {
    // The connections go first, so that no further message disturbs the way home.
    online.peer.BreakConnections();
    FindWayHome(online.game);
    ExpectOnlyRefusals();
    // After a restart the coins show what the profile kept. There may be more than the savings,
    // but not fewer.
    online.game.Restart();
    EXPECT_GE(PlayerDataManager::Instance()->GetHoldCoin(), SAVINGS);
  }

  static constexpr int SAVINGS = 4321;

  Mangler mangler{JourneySeed(GetParam())};
  OnlineMatch online{{.startsWith = 0}, {.seed = JourneySeed(GetParam())}};
};

TEST_P(HostileRoom, CannotBreakALiveMatch) {
  // That makes 660 frames and 1980 messages, of which about 99 are of the room and the rest of
  // play.
  constexpr int LIVE_FRAMES = 600, LAST_FRAMES = 60, MESSAGES_A_FRAME = 3;
  online.Play(GetParam() % 2 == 0 ? "11" : "");
  InGameManager& match = online.Match();
  ScriptedPlayer hands;
  for (int frame = 0; frame < LIVE_FRAMES + LAST_FRAMES; ++frame) {
    match.humanUnit.Unit()->isInvincible = frame < LIVE_FRAMES;  // or a stray strike would soon end it
    for (int i = 0; i < MESSAGES_A_FRAME; ++i) Deliver(mangler.OnceIn(20) ? OfTheRoom() : OfPlay());
    // Goes out through Say, undamaged and with the match's own count, at frames 0, 60, 120 and so
    // on.
    if (frame % 60 == 0) online.peer.Say("", "sync_timer", RoundToInt(match.countTime));
    // Ends are held back until the last 60 frames, where about 12 arrive. Any earlier, they could
    // finish the match before it had met the other messages.
    if (frame >= LIVE_FRAMES && mangler.OnceIn(5)) Deliver(OfAnEnd());
    hands.Act();
    online.game.RunFrames();
  }
  // A finger still held down could get in the way of the taps that lead home.
  hands.LiftFingers();
  ExpectAWayHome();
}

TEST_P(HostileRoom, CannotBreakTheWaitingRoom) {
  constexpr int FRAMES = 900;
  CommonPanelManager& common = *CommonPanelManager::Instance();
  common.teamRoomPass = common.customRoomPass = "12345";
  // Parameter 1 opens a team's room, 2 a custom one, and 0 neither.
  common.isCreateTeamGame = GetParam() % 3 == 1;
  common.isCreateCustomGame = GetParam() % 3 == 2;
  online.Open();
  // Before the peer has a member, there would be nobody to receive the messages.
  online.game.RunUntil([&] { return !online.peer.Members().empty(); });
  for (int frame = 0; frame < FRAMES; ++frame) {
    if (mangler.OnceIn(6)) Deliver(OfTheRoom());
    // Over 900 frames this gives about 6 ends, so most of the messages meet a room that is still
    // waiting.
    Deliver(mangler.OnceIn(150) ? OfAnEnd() : OfPlay());
    online.game.RunFrames();
  }
  ExpectAWayHome();
}

// The range leaves out 3. Its values 0, 1 and 2 cover each kind of waiting room once.
INSTANTIATE_TEST_SUITE_P(, HostileRoom, testing::Range(0, 3));

}  // namespace
}  // namespace qb

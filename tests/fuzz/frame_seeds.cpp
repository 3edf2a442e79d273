/*
 * Builds the seed corpus: one input per kind of frame, then batches whose frames depend on each
 * other. A typed body is encoded, wrapped in an envelope by Frame, and given its two-byte length
 * by Joined, the form that Pieces cuts apart again. The table of single frames comes first,
 * because the named batches pick their frames from it. Seed names matter as well, since
 * WriteSeedsIfAsked uses them as file names.
 */
#include "frame_seeds.h"

#include "engine/base/lists.h"
#include "fuzz_support.h"
#include "game/core/data/kinds.h"
#include "game/core/define.h"
#include "game/net/wire/codec.h"

namespace qb::fuzz {
namespace {

using namespace MessagePackObjects;

const Vec3 NEAR{3, 0, 4};
const Vec3 TURN{0, 90, 0};

// The body is encoded twice over: first to bytes of its own, then as a binary field of the
// envelope. A receiver can therefore read the event before it knows the body's type. Bare values
// such as 30 or a sender id serve as bodies too.
template <class Body>
Bytes Frame(const std::string& sender, const std::string& event, const Body& body) {
  return wire::Encode(CommonMessageBody{sender, event, wire::Encode(body), "room"});
}

// For events that carry nothing: the body is absent, which differs from an empty one.
Bytes Frame(const std::string& sender, const std::string& event) {
  return wire::Encode(CommonMessageBody{sender, event, std::nullopt, "room"});
}

// The part that the join frames have in common; the caller copies it into each larger body.
RoomEntry Entry() {
  RoomEntry entry;
  entry.UserName = "Newcomer";
  entry.MoxtarDataId = 3;
  entry.SurvivorDataId = 1;
  entry.TitleName = "1,2,3";
  entry.Guid = "0123456789abcdef";
  return entry;
}

// A roster of a single seat, which is enough to reach the code that reads a list of players.
GetOtherMembersMessageBody Roster(const std::string& member) {
  PlayerDataSimple seat{.senderId = member, .userName = "Member", .moxtarDataId = 2, .orderId = 1, .guid = "abcdefgh"};
  return {{seat}, 0, 0, 2, "room"};
}

}  // namespace

// The first id plays the survivor and the second the hunter; the third is the unit that they move,
// buff or copy. The ids must be those of the match that the seeds are meant for, or its frames
// name nobody there.
Seeds FrameSeeds(const std::array<std::string, 3>& others) {
  const std::string& survivor = others[0];
  const std::string& hunter = others[1];
  JoinMessageBody join;
  // The cast assigns the RoomEntry part alone and leaves the fields that the derived body adds as
  // they were.
  static_cast<RoomEntry&>(join) = Entry();
  JoinTeamRoomMessageBody joinTeam;
  static_cast<RoomEntry&>(joinTeam) = Entry();
  joinTeam.RoomPass = "123456";

  // The first member names the seed and is also what a batch looks up, so it must be unique; hence
  // "-late" for a second frame of the same event. The sender is empty where no player sends the
  // frame. The text "me" is a placeholder, which the match target replaces with the local player's
  // id.
  const std::vector<std::pair<std::string, Bytes>> frames = {
      {"get_joined_other_players", Frame("me", "get_joined_other_players", Roster("14"))},
      {"get_joined_other_players_in_custom_game", Frame("me", "get_joined_other_players_in_custom_game", Roster("14"))},
      {"start_game_matching",
       Frame("", "start_game_matching", StartGameMatchingMessageBody{survivor, {1, 2, 3}, {1, 2, 3}, 1, 0})},
      {"sync_custom_game_setting",
       Frame("", "sync_custom_game_setting", SyncCustomGameMessageBody{0, survivor, true, 150, true, true, 0})},
      {"ready_game_start", Frame("", "ready_game_start")},
      {"select_commander", Frame("", "select_commander")},
      {"select_room_master", Frame("", "select_room_master", hunter)},
      {"open_team_room", Frame("", "open_team_room")},
      {"remove_team_room", Frame("", "remove_team_room")},
      {"sync_room_timer", Frame("", "sync_room_timer", 30)},
      {"sync_room_timer-late", Frame("", "sync_room_timer", 115)},
      {"sync_timer", Frame("", "sync_timer", 40)},
      {"sync_timer-late", Frame("", "sync_timer", 140)},
      {"time_up", Frame("", "time_up")},
      {"fail_room_join", Frame("", "fail_room_join")},
      {"disconnected", Frame(hunter, "disconnected")},
      {"create", Frame("", "create")},
      {"join", Frame("14", "join", join)},
      {"join_team", Frame("14", "join_team", joinTeam)},
      {"join_custom_room", Frame("14", "join_custom_room", joinTeam)},
      {"end_game", Frame(hunter, "end_game", EndGameMessageBody{hunter})},
      {"technical_finish", Frame(survivor, "technical_finish", 1)},
      {"warp", Frame(hunter, "warp", JumpSkillMessageBody{hunter, NEAR, false, 1.5f})},
      {"move", Frame(hunter, "move", MoveMessageBody{NEAR, TURN})},
      {"move_ai", Frame(hunter, "move_ai", MoveAIMessageBody{others[2], NEAR, TURN})},
      {"message", Frame(hunter, "message", 2)},
      {"power_up", Frame(hunter, "power_up")},
      {"end_power_up", Frame(hunter, "end_power_up")},
      {"item_buff", Frame(hunter, "item_buff", ItemBuffMessageBody{"me", 5})},
      {"end_item_buff", Frame(hunter, "end_item_buff", others[2])},
      {"item_buff_moxtars", Frame(hunter, "item_buff_moxtars", 4)},
      {"persistence_buff", Frame(hunter, "persistence_buff", PersistenceBuffMessageBody{hunter, 1})},
      {"end_persistence_buff", Frame(hunter, "end_persistence_buff", PersistenceBuffMessageBody{hunter, 1})},
      {"change_object", Frame(hunter, "change_object", ChangeObjectMessageBody{hunter, 1})},
      {"change_object_enemy_moxtar",
       Frame(hunter, "change_object_enemy_moxtar", ChangeObjectEnemyMoxtarMessageBody{hunter, others[2]})},
      {"remove_item", Frame(hunter, "remove_item", 3)},
      {"set_trap", Frame(hunter, "set_trap", SetTrapMessageBody{NEAR, 9, true})},
      {"remove_trap", Frame(hunter, "remove_trap", RemoveTrapMessageBody{0, "me"})},
      {"level_up", Frame(hunter, "level_up", LevelUpMessageBody{hunter, 2, 1, 1})},
      {"attack_moxtar", Frame(hunter, "attack_moxtar", MoxtarAttackMessageBody{hunter, NEAR, TURN, 400})},
      {"spawn_ai", Frame(hunter, "spawn_ai", SpawnAIMessageBody{hunter, hunter + "_0", NEAR, 1, 0, true, 1})},
      {"spawn_effect_obj",
       Frame(hunter, "spawn_effect_obj",
             SpawnEffectObjectMessageBody{static_cast<int>(GrowthType::spawnGoldenBanana), NEAR, TURN})},
      {"get_treasure", Frame(survivor, "get_treasure", GetTreasureMessageBody{2, false})},
      {"reviving", Frame(survivor, "reviving")},
  };

  Seeds seeds;
  // Even a lone frame gets its length prefix: one of 300 bytes begins with 01 2C.
  for (const auto& [event, frame] : frames) seeds.emplace_back(event, Joined({frame}));
  // A few batches, in which a frame finds what an earlier one made.
  const auto batch = [&](std::initializer_list<const char*> events) {
    std::vector<std::vector<uint8_t>> pieces;
    std::string name = "batch";
    for (const char* event : events) {
      // Each name must be the first member of a row above, as the result of the search is used
      // directly.
      pieces.push_back(FindIf(frames, [&](const auto& row) { return row.first == event; })->second);
      // The name lists the events in order, such as "batch-set_trap-remove_trap".
      name += std::string("-") + event;
    }
    seeds.emplace_back(name, Joined(pieces));
  };
  // The order within a batch counts: the trap has to be set before there is one to remove.
  batch({"set_trap", "remove_trap"});
  // The spawned unit comes first, so that the later frames meet a match that already holds it.
  batch({"spawn_ai", "move_ai", "item_buff"});
  batch({"get_treasure", "technical_finish"});
  // The hunter leaves and is then named in "end_game", so the end concerns a player who has
  // already gone.
  batch({"select_commander", "disconnected", "end_game"});

  // A survivor's client announces every treasure it frees, and a room may lose every other player.
  std::vector<std::vector<uint8_t>> treasures;
  // Ids run from 0 to TREASURE_COUNT - 1. These frames are built here because the table holds only
  // the one for treasure 2.
  for (int treasureId = 0; treasureId < Define::TREASURE_COUNT; ++treasureId)
    treasures.push_back(Frame(survivor, "get_treasure", GetTreasureMessageBody{treasureId, false}));
  seeds.emplace_back("batch-get_treasure-every", Joined(treasures));
  std::vector<std::vector<uint8_t>> leavers;
  // Each player is the sender of its own leaving, so three ids give three frames without a body.
  for (const std::string& other : others) leavers.push_back(Frame(other, "disconnected"));
  seeds.emplace_back("batch-disconnected-everyone", Joined(leavers));
  return seeds;
}

}  // namespace qb::fuzz

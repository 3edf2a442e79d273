// What the client tells the room, as another implementation reads it.
#include "game/match/stage/trap_controller.h"
#include "game/net/room_socket_controller.h"
#include "support/online_match.h"

namespace qb {
namespace {

// Calls each send method once and compares the frame the peer received with literal JSON. Enum
// values appear there as plain numbers, for instance nearWarp as 21 and down as 8, so renumbering
// an enum in the client fails here instead of silently changing what other implementations read.
TEST(RoomSends, CarryTheirPrefixAndTheirFieldsInOrder) {
  OnlineMatch online;
  online.Enter();
  RoomSocketController& room = online.Room();
  const Vec3 at{1, 2, 3};
  const Vec3 turn{4, 5, 6};
  // A fixed counter makes the strike's end predictable: 1000 + 51 = 1051.
  room.frameCounter = 1000;
  room.SendMyUnitWorldPosition(at, turn);
  room.SendAIUnitWorldPosition("a", at, turn);
  room.SendAttackMoxtar(at, turn, "a");
  // The frame does not follow the order of the arguments: the flag is written before the 1.5.
  // SendSpawnAI likewise puts the new unit's id second, right after its owner's.
  room.SendWarpPosition(at, "a", 1.5f, true);
  room.SendLevelUp(3, "a", GrowthType::nearWarp, GrowthGrade::hight);
  room.SendReviving();
  room.SendItemBuffType(ItemBuffType::down, "a");
  room.SendEndItemBuffType("a");
  room.SendItemBuffTypeMoxtars(ItemBuffType::down);
  room.SendPersistenceBuffType(Define::PersistenceBuffType::Shield, "a");
  room.SendEndPersistenceBuffType(Define::PersistenceBuffType::Rerays, "a");
  room.SendChangeCharacterObject("a", 7);
  room.SendChangeEnemyMoxtar("a", "b");
  room.SendGetItem(7);
  room.SendSetTrap(TrapType::stun, at, true);
  // The trap is set in the match first, because the message carries the id it got there, not its
  // type. As the first trap it has id 0.
  room.SendRemoveTrap(*online.Match().SetTrap(TrapType::stun, {500, 0, 500}, true), "a");
  room.SendSpawnAI({"a", at, 7, 8, true, 1}, "a_0");
  room.SendSpawnEffectObject(GrowthType::spawnWall, at, turn);
  room.SendGetTreasure(4, false);
  room.SendEndGame("a");
  room.SendTechnicalFinish(2);
  room.Message(6);
  online.game.RunFrames();

  const std::pair<const char*, const char*> expected[] = {
      // The command byte, the target, the body.
      {"move", "[0,1,[[1,2,3],[4,5,6]]]"},
      {"move_ai", R"([0,1,["a",[1,2,3],[4,5,6]]])"},
      {"attack_moxtar", R"([0,1,["a",[1,2,3],[4,5,6],1051]])"},
      {"warp", R"([1,1,["a",[1,2,3],true,1.5]])"},
      {"level_up", R"([0,1,["a",3,21,2]])"},
      {"reviving", "[0,1,null]"},
      {"item_buff", R"([0,1,["a",8]])"},
      {"end_item_buff", R"([0,1,"a"])"},
      {"item_buff_moxtars", "[0,1,8]"},
      {"persistence_buff", R"([0,1,["a",4]])"},
      {"end_persistence_buff", R"([0,1,["a",1]])"},
      {"change_object", R"([0,1,["a",7]])"},
      {"change_object_enemy_moxtar", R"([0,1,["a","b"]])"},
      {"remove_item", "[0,1,7]"},
      {"set_trap", "[0,1,[[1,2,3],9,true]]"},
      {"remove_trap", R"([0,1,[0,"a"]])"},
      {"spawn_ai", R"([0,1,["a","a_0",[1,2,3],7,8,true,1]])"},
      {"spawn_effect_obj", "[0,0,[18,[1,2,3],[4,5,6]]]"},
      {"get_treasure", "[0,1,[4,false]]"},
      {"end_game", R"([1,1,["a"]])"},
      {"technical_finish", "[1,1,2]"},
      {"message", "[0,1,6]"},
  };
  for (const auto& [event, frame] : expected) {
    const RoomPeer::Heard heard = online.peer.HeardOf(event).at(0);
    // Command, target and body are compared as one array, so a field that is added, missing or
    // moved fails as surely as a wrong value. The names of the events tell the frames apart, and
    // each is sent once here.
    EXPECT_EQ(Json::array({heard.command, heard.target, heard.body}), Json::parse(frame)) << event;
  }
}

}  // namespace
}  // namespace qb

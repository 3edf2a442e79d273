/*
 * Pins down the MessagePack form of the network messages and how the decoder treats shorter,
 * longer, mistyped and cut-off input. Bodies travel as arrays whose fields are known by position,
 * so their order is part of the contract. Hex supplies exact bytes, and the Json library acts as
 * an independent second implementation in both directions.
 */
#include "game/net/wire/codec.h"

#include <gmock/gmock.h>

#include "engine/base/json.h"

namespace qb {
namespace {

using namespace MessagePackObjects;
using testing::StrEq;
using testing::ThrowsMessage;
using wire::Decode;
using wire::DecodeError;
using wire::Encode;

// Takes one number per byte, separated by spaces, so a lone 0 will do for 00.
Bytes Hex(std::string_view digits) {
  Bytes bytes;
  std::istringstream in{std::string(digits)};
  for (int byte; in >> std::hex >> byte;) bytes.push_back(byte);
  return bytes;
}

TEST(Codec, WritesTheExactBytes) {
  // Integers take the shortest form that holds them: -33 needs d0 because a single byte reaches
  // down to -32. An absent value is c0, while an empty string is a0.
  const std::pair<Bytes, const char*> cases[] = {
      {Encode(51), "33"},
      {Encode(-1), "ff"},
      {Encode(128), "cc 80"},
      {Encode(300), "cd 01 2c"},
      {Encode(65536), "ce 00 01 00 00"},
      {Encode(-33), "d0 df"},
      {Encode(-200), "d1 ff 38"},
      {Encode(INT32_MIN), "d2 80 00 00 00"},
      {Encode(CommonMessageBody{"7", "e", std::nullopt, std::nullopt}), "94 a1 37 a1 65 c0 c0"},
      {Encode(CommonMessageBody{"7", "e", Bytes{5}, ""}), "94 a1 37 a1 65 c4 01 05 a0"},
      {Encode(JumpSkillMessageBody{"1", {1, 0, -2}, true, 1}),
       "94 a1 31 93 ca 3f 80 00 00 ca 00 00 00 00 ca c0 00 00 00 c3 ca 3f 80 00 00"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, Hex(expected)) << expected;
}

TEST(Codec, EntriesKeepTheirFieldOrderForAnotherImplementation) {
  // Distinct values make swapped fields visible, and 36 letters exceed the 31 that a short string
  // header can hold.
  const RoomEntry entry{"name", 1, 2, 3, {4}, {5}, 6, 7, 8, 9, 10, 11, "12,,40", 14, 15, 16, std::string(36, 'g')};
  const std::string tail = R"(14,15,16,")" + entry.Guid + R"("])";
  EXPECT_EQ(WriteJson(Json::from_msgpack(Encode(JoinMessageBody{entry, true}))),
            R"(["name",1,2,3,[4],[5],6,7,8,9,10,11,"12,,40",true,)" + tail);
  EXPECT_EQ(WriteJson(Json::from_msgpack(Encode(JoinTeamRoomMessageBody{entry, "12345"}))),
            R"(["name",1,2,3,[4],[5],6,7,8,"12345",9,10,11,"12,,40",)" + tail);
}

TEST(Codec, ReadsOlderAndNewerPeers) {
  // The null becomes an empty string, and the third field, absent here, stays 0.
  const auto shorter = Decode<LevelUpMessageBody>(Hex("92 c0 d1 ff 38"));
  EXPECT_EQ(std::tuple(shorter.LevelUpperSenderId, shorter.Level, shorter.GrowthType), std::tuple("", -200, 0));

  const Json extras = {{"a", {1.5, "text", nullptr, 1ull << 40}}, {"b", Json::binary({1, 2}, 9)}};
  const Json member = {"5", "name", 1, 2, 3, 4, 5, 6, 7, "", "", true, 1, 2, "guid", extras};
  // Unknown trailing fields are skipped whole, whatever they nest. Reading the second member
  // proves that the skip ended on the right byte.
  const auto roster = Decode<GetOtherMembersMessageBody>(Json::to_msgpack({{member, member}, 4, 0, 2, "room", extras}));
  EXPECT_EQ(roster.OtherPlayerDatas.at(1).guid, "guid");
  EXPECT_EQ(roster.RoomId, "room");

  // The position has two entries, so z stays 0, and whole numbers are accepted for floats.
  const auto jump = Decode<JumpSkillMessageBody>(Hex("94 a0 92 01 d3 ff ff ff ff ff ff ff fe c2 01"));
  EXPECT_EQ(jump.Position, Vec3(1, -2, 0));
  EXPECT_EQ(jump.PointerScale, 1);
}

TEST(Codec, NamesWhatItRefuses) {
  const auto fails = [](const char* message) { return ThrowsMessage<DecodeError>(StrEq(message)); };
  EXPECT_THAT([] { Decode<MoveMessageBody>(Hex("92 c0 c0")); }, fails("typecode is null, struct not supported"));
  EXPECT_THAT([] { Decode<GetTreasureMessageBody>(Hex("92 01 00")); }, fails("code is invalid."));
  EXPECT_THAT([] { Decode<float>(Hex("cb 3f f0 0 0 0 0 0 0")); }, fails("code is invalid. code:203 format:float 64"));
  // The width decides, not the value: a 64-bit 1 is refused although it would fit.
  EXPECT_THAT([] { Decode<int>(Hex("d3 0 0 0 0 0 0 0 1")); }, fails("code is invalid. code:211 format:int 64"));
  EXPECT_THROW(Decode<int>(Hex("ce ff ff ff ff")), DecodeError);
}

TEST(Codec, SurvivesHostileCountsAndNesting) {
  // The header claims 4294967295 elements with one byte behind it, which must end in DecodeError
  // and not in an attempt to reserve the room.
  EXPECT_THROW(Decode<std::vector<int>>(Hex("dd ff ff ff ff 01")), DecodeError);
  EXPECT_THROW(Decode<std::string>(Hex("db ff ff ff ff 01")), DecodeError);

  Bytes nested = Hex("92 a1 31");
  // This nests 999,997 one-element arrays in an unknown field, deep enough to exhaust the stack if
  // each level recursed. The 0 added below completes them all and makes the message valid.
  nested.resize(1'000'000, 0x91);
  EXPECT_THROW(Decode<EndGameMessageBody>(nested), DecodeError);
  nested.push_back(0);
  EXPECT_EQ(Decode<EndGameMessageBody>(nested).GetterSenderId, "1");
}

}  // namespace
}  // namespace qb

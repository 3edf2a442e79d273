/*
 * Checks how the room server's status reply is read, with literal texts and no network. The first
 * test covers the verdict on the versions, the second the host taken from the reply.
 */
#include "game/net/room_status.h"

#include <gmock/gmock.h>

namespace qb {
namespace {

using enum RoomStatus::Verdict;

// A newer patch on the client is fine, but one on the server is not: 1.4.5 against 1.4.2 is
// Compatible, 1.4.2 against 1.4.3 is ServerAhead. Parts compare as numbers, so 1.10.0 is above
// 1.9.0.
TEST(RoomStatus, JudgesTheReplyByItsVersion) {
  const struct {
    const char* reply;
    const char* client;
    RoomStatus::Verdict verdict;
  } cases[] = {
      {"stopped\r\n", "1.4.2", Stopped},
      {R"({"AppVersion":"1.4.2"})", "1.4.2", Compatible},
      {R"({"AppVersion":"1.4.2"})", "1.4.5", Compatible},
      {R"({"AppVersion":"1.4.2"})", "1.5.0", ClientAhead},
      {R"({"AppVersion":"1.4.3"})", "1.4.2", ServerAhead},
      {R"({"AppVersion":"2.0.0"})", "1.9.9", ServerAhead},
      {R"({"AppVersion":"1.10.0"})", "1.9.0", ServerAhead},
      {R"({"AppVersion":"1.4"})", "1.4.2", Unreadable},
      {R"({"AppVersion":142})", "1.4.2", Unreadable},
      {"[]", "1.4.2", Unreadable},
      {"<html>", "1.4.2", Unreadable},
  };
  for (const auto& [reply, client, verdict] : cases)
    EXPECT_EQ(RoomStatus::Read(reply, client).verdict, verdict) << reply;
}

TEST(RoomStatus, TakesOnlyAPlainHostAsItsEndPoint) {
  const auto read = [](const std::string& host) {
    return RoomStatus::Read(R"({"AppVersion":"1.0.0","RelayLB":"True","EndPoint":")" + host + "\"}", "1.0.0");
  };
  for (const char* host : {"rooms-1.example.org", "10.0.0.1", "[::1]"}) EXPECT_EQ(read(host).endPoint, host);
  // Ports, paths, user parts and blanks are refused, even when the text ends in a bracket as an
  // IPv6 host does.
  for (const char* host : {"", "a/b", "a:1", "a@b", "a b", "a#", "[::1]/x]"}) EXPECT_FALSE(read(host).endPoint) << host;
  EXPECT_TRUE(read("").usesDefaultHost);
}

}  // namespace
}  // namespace qb

/*
 * Runs a client socket against a server on the same machine and compares what each side noted.
 * `Connect` gives the client handlers that write to one diary and the server's handlers write to
 * another, both from other threads, so tests wait for a number of lines before they compare.
 * `Join` brings both sides to a known start, and `ClientsLastWords` waits until the socket has let
 * go of its handlers, after which nothing more can be noted.
 */
#include "engine/platform/web_socket.h"

#include <gmock/gmock.h>

#include <future>
#include <mutex>
#include <thread>

#include "support/loopback_server.h"

namespace qb {
namespace {

using Lines = std::vector<std::string>;
using PeerRef = LoopbackServer::PeerRef;
using testing::ElementsAre;

// What one side has seen, in order. The client's handlers share it, so its use count tells when their thread is done.
class Diary {
 public:
  void Note(std::string line) {
    const std::lock_guard lock(mutex);
    lines.push_back(std::move(line));
  }
  Lines Read() {
    const std::lock_guard lock(mutex);
    return lines;
  }
  // The count is a minimum. If the wait gives up, the lines so far still come back, so the
  // caller's matcher shows what is lacking.
  Lines Await(size_t count) {
    Eventually([&] { return Read().size() >= count; });
    return Read();
  }

  // Public so that a test can hold it and stall a handler inside `Note`.
  std::mutex mutex;

 private:
  Lines lines;
};

class WebSocketTest : public testing::Test {
 protected:
  // Each handler keeps its own copy of the shared pointer, not `this`, so the diary outlives a
  // socket that has been let go while its thread still runs.
  void Connect(const std::string& url) {
    socket = ConnectWebSocket(
        url,
        {
            .connected = [diary = client](WebSocket& self) { self.Send(ToBytes("hello")), diary->Note("connected"); },
            .message = [diary = client](const Bytes& message) { diary->Note(BytesToText(message)); },
            .pinged = [diary = client] { diary->Note("pinged"); },
            .closed = [diary = client] { diary->Note("closed"); },
            .failed = [diary = client](SocketError error, const std::string&) { diary->Note(ToString(error)); },
        });
  }

  // Works once per test, because a promise gives out its future, and takes its value, only once.
  // After it the first line of each diary is fixed.
  PeerRef Join() {
    Connect("ws://" + server.Host() + "/room");
    EXPECT_THAT(served.Await(1), ElementsAre("hello"));
    EXPECT_THAT(client->Await(1), ElementsAre("connected"));
    return joined.get_future().get();
  }

  // All that the client ever saw.
  Lines ClientsLastWords() {
    // One use means that only the fixture's pointer is left. A test that kept another copy would
    // make this wait fail.
    EXPECT_TRUE(Eventually([&] { return client.use_count() == 1; }));
    return client->Read();
  }

  std::shared_ptr<Diary> client = std::make_shared<Diary>();
  Diary served;
  std::promise<PeerRef> joined;
  // Declared after `served` and `joined`, which its handlers use, so it is destroyed before them;
  // the client socket, declared last, goes first.
  LoopbackServer server{{
      .connected = [this](const PeerRef& peer) { joined.set_value(peer); },
      .message = [this](const PeerRef&, const Bytes& message) { served.Note(BytesToText(message)); },
      .ponged = [this](const PeerRef&) { served.Note("ponged"); },
      .disconnected = [this](const PeerRef&, bool orderly) { served.Note(orderly ? "goodbye" : "broken"); },
  }};
  std::unique_ptr<WebSocket> socket;
};

TEST_F(WebSocketTest, DeliversWholeBinaryMessagesAndAnswersPings) {
  const PeerRef peer = Join();
  EXPECT_EQ(peer->Path(), "/room");
  const std::string large(300'000, 'x');
  peer->Send(ToBytes(large));
  // 0x81 is a complete text frame with one byte. The expected lines have no "t", so the client
  // passes over text messages.
  peer->SendRaw({0x81, 1, 't'});                          // a text message
  // 0x02 opens a binary message without ending it and 0x80 is the final continuation: "in" and "
  // 2" must arrive as the single line "in 2".
  peer->SendRaw({0x02, 2, 'i', 'n', 0x80, 2, ' ', '2'});  // one binary message in two frames
  peer->Ping();
  EXPECT_THAT(client->Await(4), ElementsAre("connected", large, "in 2", "pinged"));
  EXPECT_THAT(served.Await(2), ElementsAre("hello", "ponged"));
}

TEST_F(WebSocketTest, SendsFromTwoThreadsInOrderAndFinishesBeforeClosing) {
  Join();
  const auto sendAll = [&](char name) {
    for (int i = 0; i < 200; ++i) socket->Send(ToBytes(name + std::to_string(1000 + i)));
  };
  std::thread other(sendAll, 'a');
  sendAll('b');
  other.join();
  socket->Close();

  // "hello", two times 200 messages and "goodbye" make 402. The goodbye coming last shows that
  // `Close` let the queued messages out first.
  Lines lines = served.Await(402);
  ASSERT_EQ(lines.size(), 402u);
  EXPECT_EQ(lines.back(), "goodbye");
  // The threads mix freely, but a stable partition keeps each one's own order. Numbers from 1000
  // to 1199 all have four digits, so sorting as text equals sorting by number: a1000 to a1199,
  // then b1000 to b1199.
  std::stable_partition(lines.begin() + 1, lines.end() - 1, [](const std::string& line) { return line[0] == 'a'; });
  EXPECT_TRUE(std::is_sorted(lines.begin() + 1, lines.end() - 1));
  // Closing from this side does not call the closed handler.
  EXPECT_THAT(ClientsLastWords(), ElementsAre("connected"));
}

TEST_F(WebSocketTest, TellsAnOrderlyCloseByThePeer) {
  const PeerRef peer = Join();
  peer->Send(ToBytes("last"));
  peer->Close();
  EXPECT_THAT(ClientsLastWords(), ElementsAre("connected", "last", "closed"));
  socket->Send(ToBytes("too late"));
}

TEST_F(WebSocketTest, TellsABreakInMidMessage) {
  const PeerRef peer = Join();
  // The header promises ten bytes and four follow, so the half message must be dropped and only
  // the failure told.
  peer->SendRaw({0x82, 10, 'h', 'a', 'l', 'f'});
  peer->Break();
  EXPECT_THAT(ClientsLastWords(), ElementsAre("connected", "RECEIVE_FAILED"));
}

TEST_F(WebSocketTest, TellsAFailureToConnect) {
  for (const std::string& url :
       {"ws://" + RefusingHost() + "/", "wss://" + server.Host(), std::string("ws://:8080/")}) {
    // A fresh diary for every address, so neither the lines nor the use count carry over. The
    // cases are a refused connection, TLS towards a server that speaks plain sockets, and an
    // address without a host.
    client = std::make_shared<Diary>();
    Connect(url);
    EXPECT_THAT(ClientsLastWords(), ElementsAre("CONNECTION_FAILED")) << url;
  }
}

// The game closes from inside its drain, holding the very lock that the socket's thread is waiting for.
TEST_F(WebSocketTest, ClosesWithoutWaitingForItsThread) {
  const PeerRef peer = Join();
  {
    const std::lock_guard drain(client->mutex);
    for (const char* message : {"first", "second"}) peer->Send(ToBytes(message));
    // Gives the socket's thread time to block in `Note` with "first". If it has not got that far,
    // the diary may lack "first", which is accepted too; "second" must not appear in either case.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    socket.reset();
  }
  EXPECT_THAT(ClientsLastWords(), testing::AnyOf(ElementsAre("connected", "first"), ElementsAre("connected")));
  EXPECT_THAT(served.Await(2), ElementsAre("hello", "goodbye"));
}

TEST_F(WebSocketTest, GivesUpOnAPeerThatNeverAnswers) {
  std::promise<void> release;
  // Blocks the server's own thread, so the handshake stays unanswered and the socket is closed
  // while still connecting. That must end its thread without a word, not even a failure.
  server.Post([stall = release.get_future().share()] { stall.wait(); });
  Connect("ws://" + server.Host() + "/");
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  socket->Close();
  EXPECT_THAT(ClientsLastWords(), testing::IsEmpty());
  release.set_value();
}

}  // namespace
}  // namespace qb

#pragma once

#include <atomic>
#include <chrono>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "support/game_driver.h"
#include "support/loopback_server.h"
#include "support/web_api_peer.h"

namespace qb {

// Stands in for the room server and the web API, on loopback with real sockets. It encodes with another MessagePack
// implementation than the game's, and knows records only as arrays, so a test writes bodies the way the wire has them.
//
//   RoomPeer peer;
//   peer.AddBot("11");
//   GameDriver game(peer.Attach());
//   ...
//   peer.Start({.survivor = "11"});
//   peer.Say("11", "set_trap", {{0, 0, 5}, 9, false});
class RoomPeer {
 public:
  struct Options {
    bool answersEntries = true;
    bool waitsForHttp = true;  // false lets an attached game run on while a request is unanswered
    int startsWith = 4;        // a random match starts by itself with this many members
    // Of real time, for each second of the match clock. With zero, the test says "sync_timer" and "time_up" itself.
    std::chrono::milliseconds secondLength{0};
  };

  struct StartOrder {
    std::string survivor;   // by default the first member
    std::string commander;  // by default the first member that is a real client
  };

  // A message from a client, with its frame's two prefix bytes.
  struct Heard {
    int command;
    int target;
    std::string sender;
    std::string event;
    Json body;
  };

  RoomPeer() : RoomPeer(Options{}) {}
  explicit RoomPeer(Options options);

  int Port() const { return server.Port(); }
  // Points a driver's game at this peer. Each of its frames then waits until nothing is under way, so
  // the virtual clock cannot outrun the network.
  GameDriver::Options Attach(GameDriver::Options game = {});

  // A member without a client, who is always ready. With a pass it enters that team or custom room.
  void AddBot(const std::string& senderId, const std::string& roomPass = "");
  void RemoveBot(const std::string& senderId);

  // These act on the room that was made last.
  void Start(const StartOrder& order);
  void Say(const std::string& sender, const std::string& event, const Json& body = nullptr);  // to every client
  void SendRaw(const Bytes& frame);
  void BreakConnections();
  void FallSilent();  // stays connected, but sends nothing more

  std::vector<std::string> Members() const;
  std::vector<Heard> HeardOf(const std::string& event) const;  // oldest first
  void ForgetHeard();                                          // what a long run of matches would otherwise pile up

  WebApiPeer web;

 private:
  using Traffic = std::atomic<int>;  // what an attached client's socket still has under way

  struct Member {
    std::string senderId;
    LoopbackServer::PeerRef client;  // none for a bot
    Json entry;
    bool isReady = false;
  };

  struct Room {
    std::string pass;  // empty for a random match
    bool isCustom = false;
    bool hasStarted = false;  // the roles are dealt
    bool hasRun = false;      // everyone was ready
    bool isRunning = false;
    int matchSeconds = 150;
    Json stageId = 0;
    std::string master;
    std::string commander;
    std::vector<Member> members;
  };

  void OnFrame(const LoopbackServer::PeerRef& client, const Bytes& frame);
  void OnCommand(Room& room, Member& member, const Heard& message, const Bytes& envelope);
  void RunOnceReady(Room& room);
  void Enter(Member member, const std::string& event);
  void Leave(Room& room, const std::string& senderId);
  void StartRoom(Room& room, StartOrder order);
  void StartCustomRoom(Room& room, const Json& setting);
  void SelectCommander(Room& room, const std::string& senderId);
  void Tick(Room& room, int second);
  void Send(const Member& member, const Bytes& envelope);
  void Broadcast(const Room& room, const Bytes& envelope, const std::string& except = "");
  std::pair<Room*, Member*> Find(const LoopbackServer::PeerRef& client);

  const Options options;
  mutable std::mutex mutex;
  std::list<Room> rooms;
  std::vector<Heard> heard;
  bool isSilent = false;
  std::shared_ptr<Traffic> traffic = std::make_shared<Traffic>();
  LoopbackServer server;
};

}  // namespace qb

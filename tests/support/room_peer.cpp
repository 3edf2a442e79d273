/*
 * Plays the room server for one or more clients: it seats them and bots in rooms, relays their
 * messages, deals the roles and runs the match clock. Client frames arrive on the server's thread
 * and tests call from their own, so one mutex guards the rooms and what was heard; the private
 * methods expect it to be held already. A shared counter rises with each counted message and falls
 * once its receiver has handled it. An attached game begins a frame only when that counter is at
 * or below zero.
 */
#include "support/room_peer.h"

#include "engine/base/lists.h"
#include "engine/platform/platform.h"
#include "engine/platform/web_socket.h"

namespace qb {
namespace {

constexpr int ROOM_SIZE = 4;

// Places in an entry record. A team or custom entry has its pass after the order, so its rank comes one place later.
enum EntryField { NAME, MOXTAR, SURVIVOR, SKIN, AI_MOXTARS, AI_NAMES, STAGE, BREAKABLES, ORDER, PASS };
// These places hold with and without a pass. An entry without one has an additional value at 13,
// so both kinds are 18 long.
enum EntryTail { AI_SURVIVOR = 14, GEAR, FAKE_MOXTAR, GUID };

// The body is packed by itself and travels as binary inside the outer array, so it is unpacked in
// a second step. A null body stays a plain null.
Bytes Envelope(const std::string& sender, const std::string& event, const Json& body = nullptr) {
  return Json::to_msgpack({sender, event, body.is_null() ? body : Json::binary(Json::to_msgpack(body)), "room"});
}

Json RosterRow(const std::string& senderId, const Json& entry, bool isMaster) {
  const bool hasPass = entry[PASS].is_string();
  // The flag counts as 0 or 1: rank is at 9 without a pass and at 10 with one. The three values
  // after it move along.
  const int rank = PASS + hasPass;
  return {senderId,
          entry[NAME],
          entry[MOXTAR],
          entry[GEAR],
          entry[SURVIVOR],
          entry[SKIN],
          entry[ORDER],
          entry[rank],
          entry[rank + 1],
          entry[rank + 3],
          hasPass ? entry[PASS] : "",
          isMaster,
          entry[rank + 2],
          entry[FAKE_MOXTAR],
          entry[GUID]};
}

// Keeps count of what an attached client's socket has under way.
class CountedSocket : public WebSocket {
 public:
  CountedSocket(const std::string& url, WebSocketHandlers handlers, std::shared_ptr<std::atomic<int>> traffic)
      : traffic(traffic) {
    *traffic = 2;  // the handshake, and the entry that follows it
    handlers.connected = [traffic, inner = handlers.connected](WebSocket& socket) { inner(socket), --*traffic; };
    // The count falls after the inner handler has returned, so that anything it sends is counted
    // before its own message is crossed off.
    handlers.message = [traffic, inner = handlers.message](Bytes frame) { inner(std::move(frame)), --*traffic; };
    handlers.failed = [traffic, inner = handlers.failed](SocketError error, const std::string& reason) {
      inner(error, reason), *traffic = CLOSED;
    };
    socket = ConnectWebSocket(url, std::move(handlers));
  }
  ~CountedSocket() override { *traffic = CLOSED; }

  // Counted before it is sent, since the server's thread may handle the message and lower the
  // count at once.
  void Send(Bytes message) override { ++*traffic, socket->Send(std::move(message)); }
  void Close() override { *traffic = CLOSED, socket->Close(); }

  // So far below zero that stray counts after the end cannot lift it above zero and hold up
  // frames. The next socket sets the counter anew.
  static constexpr int CLOSED = -1'000'000;

 private:
  std::shared_ptr<std::atomic<int>> traffic;
  std::unique_ptr<WebSocket> socket;
};

// Holds each frame back until the network is quiet.
struct NetworkWait : System {
  NetworkWait(std::shared_ptr<std::atomic<int>> traffic, bool waitsForHttp)
      : traffic(std::move(traffic)), waitsForHttp(waitsForHttp) {}

  void BeginFrame() override {
    const auto isQuiet = [this, &http = *Platform::Get().http] {
      http.Poll();
      return *traffic <= 0 && !(waitsForHttp && http.IsBusy());
    };
    // A count that never comes down ends in this exception after Eventually's ten seconds, not in
    // a hang.
    if (!Eventually(isQuiet)) throw std::runtime_error("the network never fell quiet");
  }

  std::shared_ptr<std::atomic<int>> traffic;
  bool waitsForHttp;
};

}  // namespace

RoomPeer::RoomPeer(Options options)
    : options(options),
      server({.request = [this](const LoopbackServer::Request& request) { return web.Answer(request); },
              .message =
                  [this](const LoopbackServer::PeerRef& client, Bytes frame) {
                    const std::lock_guard lock(mutex);
                    OnFrame(client, frame);
                    // Lowered last, so the count cannot touch zero between a message and its
                    // answer. With one answer it goes 1, 2, 1, and reaches 0 when the client has
                    // handled that.
                    --*traffic;
                  },
              .disconnected =
                  [this](const LoopbackServer::PeerRef& client, bool) {
                    const std::lock_guard lock(mutex);
                    // Leave erases the member, so it gets a copy of the id and not a reference
                    // into what it erases.
                    if (const auto [room, member] = Find(client); member) Leave(*room, std::string(member->senderId));
                  }}) {}

GameDriver::Options RoomPeer::Attach(GameDriver::Options game) {
  game.settings.roomHost = "127.0.0.1";
  game.settings.roomPort = Port();
  game.settings.apiHost = server.Host();
  // The caller's own `prepare` is kept and runs last, when the wait and the counted sockets are in
  // place. The lambdas share ownership of the counter and do not refer to the peer.
  game.prepare = [traffic = traffic, waitsForHttp = options.waitsForHttp, prepare = game.prepare] {
    World::Provide<NetworkWait>(std::make_unique<NetworkWait>(traffic, waitsForHttp));
    Platform::Get().connectSocket = [traffic](const std::string& url, WebSocketHandlers handlers) {
      return std::make_unique<CountedSocket>(url, std::move(handlers), traffic);
    };
    Call(prepare);
  };
  return game;
}

void RoomPeer::AddBot(const std::string& senderId, const std::string& roomPass) {
  Json entry = {"Bot " + senderId, 1, 0, 0, {2, 3, 4}, {0, 1, 2}, 0, 0, 0, 1, 1, 0, "2,,1", false, 0, 0, 0,
                "guid-" + senderId};
  if (!roomPass.empty()) {
    // Takes out the value at 13 before the pass goes in at 9, which leaves the tail from
    // AI_SURVIVOR on where it was.
    entry.erase(AI_SURVIVOR - 1);
    entry.insert(entry.begin() + PASS, roomPass);
  }
  const std::lock_guard lock(mutex);
  // A pass of five characters means a team, and another length a custom room. A bot uses the
  // creating events, so it is not turned away when no room is open yet.
  Enter({senderId, nullptr, entry, true}, roomPass.empty()       ? "join"
                                          : roomPass.size() == 5 ? "create_team"
                                                                 : "create_custom_room");
}

void RoomPeer::RemoveBot(const std::string& senderId) {
  const std::lock_guard lock(mutex);
  // Like the other calls on the last room, this needs a room to exist.
  Leave(rooms.back(), senderId);
}

void RoomPeer::Start(const StartOrder& order) {
  const std::lock_guard lock(mutex);
  StartRoom(rooms.back(), order);
}

void RoomPeer::Say(const std::string& sender, const std::string& event, const Json& body) {
  // Takes no lock here: SendRaw does, and the mutex is not recursive.
  SendRaw(Envelope(sender, event, body));
}

void RoomPeer::SendRaw(const Bytes& frame) {
  const std::lock_guard lock(mutex);
  Broadcast(rooms.back(), frame);
}

void RoomPeer::BreakConnections() {
  const std::lock_guard lock(mutex);
  for (const Member& member : rooms.back().members) {
    // Holds the attached game's next frame until its socket has noticed the break, which sets the
    // counter to CLOSED.
    if (member.client) ++*traffic, member.client->Break();
  }
}

void RoomPeer::FallSilent() {
  const std::lock_guard lock(mutex);
  isSilent = true;
}

std::vector<std::string> RoomPeer::Members() const {
  const std::lock_guard lock(mutex);
  std::vector<std::string> senderIds;
  if (rooms.empty()) return senderIds;
  for (const Member& member : rooms.back().members) senderIds.push_back(member.senderId);
  return senderIds;
}

void RoomPeer::ForgetHeard() {
  const std::lock_guard lock(mutex);
  heard = {};
}

std::vector<RoomPeer::Heard> RoomPeer::HeardOf(const std::string& event) const {
  const std::lock_guard lock(mutex);
  std::vector<Heard> matching;
  std::ranges::copy_if(heard, std::back_inserter(matching),
                       [&](const Heard& message) { return message.event == event; });
  return matching;
}

void RoomPeer::OnFrame(const LoopbackServer::PeerRef& client, const Bytes& frame) {
  // A client in another process sends an empty frame to learn when all before it has been passed on, both ways.
  if (frame.empty()) return client->Send({});

  // The two prefix bytes are cut off, and the rest is relayed exactly as the client packed it. A
  // frame that is not empty must have both.
  const Bytes envelope(frame.begin() + 2, frame.end());
  const Json fields = Json::from_msgpack(envelope);
  const Heard message{frame[0], frame[1], fields[0], fields[1],
                      fields[2].is_null() ? Json() : Json::from_msgpack(fields[2].get_binary())};
  heard.push_back(message);

  const auto [room, member] = Find(client);
  // Whatever a client sends before it has a seat is taken as its entry, with the body as the entry
  // record.
  if (!member) return Enter({message.sender, client, message.body}, message.event);
  if (message.command) return OnCommand(*room, *member, message, envelope);
  // Target 0 reaches the sender too; any other target leaves it out.
  Broadcast(*room, envelope, message.target == 0 ? "" : message.sender);
}

void RoomPeer::OnCommand(Room& room, Member& member, const Heard& message, const Bytes& envelope) {
  // The clock looks at this flag at its next tick and then stops. A command not named below is
  // kept in `heard` and goes no further.
  if (IsAnyOf(message.event, "end_game", "technical_finish")) room.isRunning = false;

  if (IsAnyOf(message.event, "warp", "technical_finish")) {
    Broadcast(room, envelope);
  } else if (message.event == "end_game") {
    Broadcast(room, envelope, message.sender);
  } else if (message.event == "force_start_or_open_game_room") {
    Broadcast(room, Envelope("", "open_team_room"));
    StartRoom(room, {});
  } else if (message.event == "start_custom_game") {
    StartCustomRoom(room, message.body);
  } else if (message.event == "ready_game_start") {
    member.isReady = true;
    RunOnceReady(room);
  }
}

void RoomPeer::RunOnceReady(Room& room) {
  // The exchange stands last, so hasRun is set only once the roles are dealt and everyone is
  // ready. Later calls find it set and return.
  if (!room.hasStarted || !std::ranges::all_of(room.members, &Member::isReady) || std::exchange(room.hasRun, true))
    return;
  Broadcast(room, Envelope("", "ready_game_start"));
  room.isRunning = true;
  Tick(room, 0);
}

void RoomPeer::Enter(Member member, const std::string& event) {
  if (!options.answersEntries) return;
  const std::string pass = event == "join" ? "" : member.entry[PASS];
  const bool isCustom = event.ends_with("custom_room");
  Room* room = FindIf(rooms, [&](const Room& open) {
    return open.pass == pass && !open.hasStarted && Count(open.members) < ROOM_SIZE;
  });
  // After a match the members send their first entries again, so a joiner may be back before the creator.
  const bool isRestart = FindIf(rooms, [&](const Room& old) { return old.pass == pass && old.hasRun; });
  // Only joins by pass can be refused: the random "join" lacks the underscore, and makes a room
  // when none is open.
  if (!room && !isRestart && event.starts_with("join_")) return Send(member, Envelope("", "fail_room_join"));
  if (!room)
    room = &rooms.emplace_back(
        Room{.pass = pass, .isCustom = isCustom, .stageId = member.entry[STAGE], .master = member.senderId});

  // The lowest free order is given out, so a place that was left is filled again: with 0, 1 and 3
  // taken, the newcomer gets 2.
  int order = 0;
  while (FindIf(room->members, [&](const Member& other) { return other.entry[ORDER] == order; })) ++order;
  member.entry[ORDER] = order;
  // Gathered before the newcomer is added, so the roster holds only the others. For the same
  // reason the newcomer does not receive the broadcast of its own entry.
  Json roster = Json::array();
  for (const Member& other : room->members)
    roster.push_back(RosterRow(other.senderId, other.entry, !pass.empty() && other.senderId == room->master));

  Send(member,
       Envelope(member.senderId, isCustom ? "get_joined_other_players_in_custom_game" : "get_joined_other_players",
                {roster, room->stageId, 0, order, "room"}));
  if (!pass.empty()) Send(member, Envelope("", "sync_room_timer", 0));
  Broadcast(*room, Envelope(member.senderId,
                            pass.empty() ? "join"
                            : isCustom   ? "join_custom_room"
                                         : "join_team",
                            member.entry));
  room->members.push_back(std::move(member));
  // Tests for the exact count, after the newcomer is in. With startsWith at 0 a room never starts
  // by itself.
  if (pass.empty() && Count(room->members) == options.startsWith) StartRoom(*room, {});
}

void RoomPeer::Leave(Room& room, const std::string& senderId) {
  std::erase_if(room.members, [&](const Member& member) { return member.senderId == senderId; });
  // The leaver is already gone from the list, so only those who remain are told.
  Broadcast(room, Envelope(senderId, "disconnected"));
  if (room.members.empty()) return;
  if (room.commander == senderId) SelectCommander(room, "");
  if (room.master == senderId && !room.pass.empty()) {
    room.master = room.members.front().senderId;
    Broadcast(room, Envelope("", "select_room_master", room.master));
  }
  // The leaver may have been the only one not ready, in which case the match can run now.
  RunOnceReady(room);
}

void RoomPeer::StartRoom(Room& room, StartOrder order) {
  room.hasStarted = true;
  SelectCommander(room, order.commander);
  // The first member's computer line-up counts for the whole room, so the room must not be empty.
  const Member& first = room.members.front();
  Broadcast(room, Envelope("", "start_game_matching",
                           {order.survivor.empty() ? first.senderId : order.survivor, first.entry[AI_MOXTARS],
                            first.entry[AI_NAMES], 1, first.entry[AI_SURVIVOR]}));
}

void RoomPeer::StartCustomRoom(Room& room, const Json& setting) {
  enum { CHOSEN_SURVIVOR = 1, TIMER = 3 };
  room.hasStarted = true;
  // A timer of 0 keeps the room's 150 seconds.
  if (setting[TIMER] != 0) room.matchSeconds = setting[TIMER];
  SelectCommander(room, "");
  Json synced = setting;
  // A 0 means that nobody was chosen, and the first member becomes the survivor. Otherwise the
  // value is written out as text, because sender ids are strings.
  synced[CHOSEN_SURVIVOR] =
      setting[CHOSEN_SURVIVOR] == 0 ? room.members.front().senderId : WriteJson(setting[CHOSEN_SURVIVOR]);
  synced.push_back(1);
  Broadcast(room, Envelope("", "sync_custom_game_setting", synced));
}

void RoomPeer::SelectCommander(Room& room, const std::string& senderId) {
  const Member* chosen = FindIf(room.members, [&](const Member& member) {
    // Without an id the first real client is taken. A bot can command only when named, and then
    // nobody is told, since Send passes over bots.
    return senderId.empty() ? member.client != nullptr : member.senderId == senderId;
  });
  // When nobody fits, the commander stays as it was.
  if (!chosen) return;
  room.commander = chosen->senderId;
  Send(*chosen, Envelope("", "select_commander"));
}

void RoomPeer::Tick(Room& room, int second) {
  if (options.secondLength.count() == 0 || !room.isRunning) return;
  // With 150 seconds, "sync_timer" goes out for 0 to 149 and "time_up" takes the place of 150.
  if (second >= room.matchSeconds) return Broadcast(room, Envelope("", "time_up"));
  Broadcast(room, Envelope("", "sync_timer", second));
  // The reference stays good while other rooms are added, because a list does not move its
  // elements. The lock is taken anew, as this runs later on the server's thread.
  const auto next = [this, &room, second] {
    const std::lock_guard lock(mutex);
    Tick(room, second + 1);
  };
  server.Post(next, options.secondLength);
}

void RoomPeer::Send(const Member& member, const Bytes& envelope) {
  // Returns before counting, or an attached game would wait for a message that is not sent.
  if (!member.client || isSilent) return;
  ++*traffic;
  member.client->Send(envelope);
}

void RoomPeer::Broadcast(const Room& room, const Bytes& envelope, const std::string& except) {
  for (const Member& member : room.members) {
    if (member.senderId != except) Send(member, envelope);
  }
}

// The pointers hold only until the room's members change. For a client without a seat both are
// null.
std::pair<RoomPeer::Room*, RoomPeer::Member*> RoomPeer::Find(const LoopbackServer::PeerRef& client) {
  for (Room& room : rooms) {
    if (Member* member = FindIf(room.members, [&](const Member& one) { return one.client == client; }))
      return {&room, member};
  }
  return {};
}

}  // namespace qb

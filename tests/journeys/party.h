#pragma once

#include <functional>
#include <list>
#include <map>
#include <set>

#include "child_process.h"
#include "support/room_peer.h"

namespace qb {

// Players who each run the game in a process of their own, and meet in a RoomPeer. They take turns, a tenth of a second
// of game time each, and the network is quiet between turns: a match goes the same way however busy the machine is.
// In a match every player plays by script.
//
// The party keeps the room's clock. It throws when the players in the room disagree on anything for longer than news
// needs to get round, or when a game catches a failure.
class Party {
 public:
  struct Choices {
    int moxtarId = 0;
    int itemId = 0;
  };

  class Player {
   public:
    Player(Party& party, const Json& description);

    // These let time pass for everybody until a finger can reach the widget.
    void WaitFor(const std::string& path);
    void Tap(const std::string& path);
    void Type(const std::string& path, const std::string& typed);

    void LeapToTreasure(int treasureId) { Order({"leap to treasure", treasureId}); }
    bool CanReach(const std::string& path) { return Order({"can reach", path}); }
    std::string TextOf(const std::string& path) { return Order({"read", path}); }

    // As of its last turn.
    std::string SenderId() const { return state.at("senderId"); }
    int Seats() const { return state.value("seats", 0); }
    bool IsOnline() const { return state.value("isOnline", false); }
    bool IsCommander() const { return state.value("isCommander", false); }
    bool IsPlaying() const { return state.value("isPlaying", false); }
    bool IsOver() const { return state.value("isOver", false); }
    const Json& Fact(const std::string& name) const { return state.at("facts").at(name); }
    Vec3 PlaceOf(const std::string& senderId) const { return state.at("places").at(senderId); }

    bool isResting = false;  // It keeps its hands off the screen.

   private:
    friend Party;

    Json Order(const Json& order);

    Party& party;
    ChildProcess process{{ChildProcess::Sibling("test_client")}};
    Json state = Json::object();
  };

  explicit Party(RoomPeer::Options options = {}) : peer(options) {}
  ~Party();

  Player& Add(Choices choices);  // who is at the home screen
  void Drop(Player& player);     // whose game ends without a goodbye to the room

  void RunSeconds(float seconds);
  void RunUntil(const std::function<bool()>& condition, float seconds = 20, int line = __builtin_LINE());
  void RunUntilAll(bool (Player::*is)() const, float seconds = 20, int line = __builtin_LINE());
  // Until everybody knows how the match ended, and has had time to differ. Gives "hunters", "treasures" or "clock".
  std::string AwaitWinner(float seconds, int line = __builtin_LINE());
  void SetSecondsLeft(int seconds);  // on the room's clock

  // Whether there has been a fact of that kind to compare: a "trap", an "item" or a "treasure".
  bool HasCompared(const std::string& kind) const { return compared.contains(kind); }

  RoomPeer peer;
  std::list<Player> players;
  bool mustAgree = true;

 private:
  void RunRound();
  void KeepTime();
  void Compare();
  static void NoteDifferences(const Player& one, const Player& other, std::map<std::string, std::string>& differences);
  int MatchSeconds() const;

  int playersMade = 0;
  int roundsPlayed = 0;
  std::map<std::string, int> disputes;  // the rounds for which each has lasted
  std::set<std::string> compared;
};

}  // namespace qb

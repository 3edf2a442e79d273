#pragma once

#include "support/match_fixture.h"
#include "support/room_peer.h"

namespace qb {

// A game whose room server is a RoomPeer, and whose fellow players are that peer's bots "11", "12" and "13".
class OnlineMatch : public MatchView {
 public:
  explicit OnlineMatch(RoomPeer::Options options = {.startsWith = 0}, GameDriver::Options gameOptions = {})
      : peer(options), game(peer.Attach(std::move(gameOptions))) {}

  void AddBots(int count, const std::string& roomPass = "");
  // Opens the match scene, which asks for the room that the common panel's flags name.
  void Open();
  void Enter();  // and runs until the local player has a seat
  // A full random match, up to the hunters' release. A bot commands, and an empty `survivor` is the local player.
  void Play(const std::string& survivor = "11");
  // Delivers a message, and runs the frame that applies it.
  void Hear(const std::string& sender, const std::string& event, const Json& body = nullptr);

  RoomPeer peer;
  GameDriver game;
};

}  // namespace qb

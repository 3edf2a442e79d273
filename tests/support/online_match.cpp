/*
 * Brings a game into a RoomPeer's room and feeds it messages, running frames after each step so
 * that the game can take it in.
 */
#include "support/online_match.h"

#include "game/core/common_panel_manager.h"
#include "game/net/room_socket_controller.h"

namespace qb {

void OnlineMatch::AddBots(int count, const std::string& roomPass) {
  for (int bot = 0; bot < count; ++bot) peer.AddBot(std::to_string(11 + bot), roomPass);
}

void OnlineMatch::Open() {
  CommonPanelManager::Instance()->LoadInGameScene();
  game.RunFrames();
}

void OnlineMatch::Enter() {
  Open();
  game.RunUntil([] { return static_cast<bool>(Match().myUnit); });
}

void OnlineMatch::Play(const std::string& survivor) {
  AddBots(3);
  Enter();
  // Comes after Enter, because an empty `survivor` is replaced by the local player's senderId.
  peer.Start({.survivor = survivor.empty() ? Room().senderId : survivor, .commander = "11"});
  game.RunUntil([] { return Match().IsStartGameTracker(); }, 20);
}

void OnlineMatch::Hear(const std::string& sender, const std::string& event, const Json& body) {
  peer.Say(sender, event, body);
  game.RunFrames();
}

}  // namespace qb

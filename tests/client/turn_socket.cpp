/*
 * Makes a real connection take turns. The connection's thread only fills the inbox; the game's
 * side empties it up to a mark, which is an empty message. The constructor waits for the mark put
 * in on connecting, and `Exchange` for the one that the peer returns.
 */
#include "turn_socket.h"

#include <algorithm>
#include <stdexcept>

namespace qb {
namespace {

constexpr std::chrono::seconds PATIENCE{60};

}  // namespace

TurnSocket::TurnSocket(const std::string& url, WebSocketHandlers handlers) : deliver(handlers.message) {
  handlers.message = [inbox = inbox](Bytes message) { inbox->Put(std::move(message)); };
  handlers.connected = [inbox = inbox, connected = handlers.connected](WebSocket& opened) {
    // Goes before the mark, so that the constructor can't return until this handler has run.
    connected(opened);
    inbox->Put({});
  };
  socket = ConnectWebSocket(url, std::move(handlers));
  inbox->TakeUpToMark();
  open = this;
}

TurnSocket::~TurnSocket() { TurnSocket::Close(); }

void TurnSocket::Close() {
  if (open == this) open = nullptr;
  socket->Close();
}

void TurnSocket::Exchange() {
  if (!open) return;
  open->socket->Send({});  // which the peer sends back
  for (Bytes& message : open->inbox->TakeUpToMark()) open->deliver(std::move(message));
}

void TurnSocket::Inbox::Put(Bytes message) {
  const std::lock_guard lock(mutex);
  messages.push_back(std::move(message));
  if (messages.back().empty()) filled.notify_one();
}

std::vector<Bytes> TurnSocket::Inbox::TakeUpToMark() {
  std::unique_lock lock(mutex);
  const auto mark = [this] { return std::ranges::find(messages, Bytes()); };
  if (!filled.wait_for(lock, PATIENCE, [&] { return mark() != messages.end(); })) {
    throw std::runtime_error("the room peer does not answer");
  }
  std::vector<Bytes> taken(messages.begin(), mark());
  // The mark goes too; whatever came after it waits for the next turn.
  messages.erase(messages.begin(), mark() + 1);
  return taken;
}

}  // namespace qb

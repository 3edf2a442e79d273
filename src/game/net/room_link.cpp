/*
 * Carries frames between the socket's callbacks and the thread that polls the link. Each handler
 * holds its own reference to the shared state, so a late callback still finds valid memory after
 * the link is gone. Flags are atomic, and the queue is guarded by a lock.
 */
#include "game/net/room_link.h"

#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/web_socket.h"

namespace qb {

RoomLink::RoomLink(const std::string& serverURL, Bytes entryFrame) {
  WebSocketHandlers handlers;
  handlers.connected = [shared = shared, serverURL, entryFrame](WebSocket& socket) {
    Log::Info("connected to server:{}", serverURL);
    Log::Info("connected to websocket echo-server. send hello to echo-server");
    // The flag is raised only after this, so RoomSocketController::Send, which checks it, cannot
    // overtake the entry frame.
    socket.Send(entryFrame);  // before the main thread may send anything else
    shared->opened = true;
  };
  handlers.message = [shared = shared](Bytes frame) {
    const std::lock_guard lock(shared->queueLock);
    shared->binaryQueue.push_back(std::move(frame));
  };
  handlers.pinged = [] { Log::Info("received server ping. automatically ponged."); };
  handlers.failed = [shared = shared](SocketError error, const std::string& reason) {
    Log::Error("error, errorEnum:{} exception:{}", ToString(error), reason);
    (error == SocketError::ConnectionFailed ? shared->refused : shared->broken) = true;
  };
  webSocket = Platform::Get().connectSocket(serverURL, std::move(handlers));
}

RoomLink::~RoomLink() = default;

void RoomLink::Send(Bytes frame) { webSocket->Send(std::move(frame)); }

std::vector<RoomLink::Bytes> RoomLink::TakeReceived() {
  // Held just long enough to swap in an empty queue, so handlers run without the lock.
  const std::lock_guard lock(shared->queueLock);
  return std::exchange(shared->binaryQueue, {});
}

}  // namespace qb

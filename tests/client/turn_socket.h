#pragma once

#include <condition_variable>
#include <mutex>
#include <vector>

#include "engine/platform/web_socket.h"

namespace qb {

// A real connection to a RoomPeer on which nothing depends on timing: it is open as soon as it is made, and hands over
// what has arrived only in `Exchange`.
class TurnSocket : public WebSocket {
 public:
  TurnSocket(const std::string& url, WebSocketHandlers handlers);
  ~TurnSocket() override;

  void Send(Bytes message) override { socket->Send(std::move(message)); }
  void Close() override;

  // Waits until the peer has passed on all that the open socket sent, and delivers all that it had for that socket.
  static void Exchange();

 private:
  // Shared with the connection's thread.
  struct Inbox {
    void Put(Bytes message);
    std::vector<Bytes> TakeUpToMark();

    std::mutex mutex;
    std::condition_variable filled;
    std::vector<Bytes> messages;  // An empty one is a mark.
  };

  static inline TurnSocket* open = nullptr;

  std::function<void(Bytes)> deliver;
  std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
  std::unique_ptr<WebSocket> socket;
};

}  // namespace qb

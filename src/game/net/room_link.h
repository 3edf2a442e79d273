#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/net/wire/records.h"

namespace qb {

class WebSocket;

// One WebSocket connection to a room, as the main thread sees it. Everything that the socket's thread touches is in
// here. Destroying the link closes it, and nothing that it reports afterwards reaches anyone.
class RoomLink {
 public:
  using Bytes = MessagePackObjects::Bytes;

  // Starts connecting; `entryFrame` goes out as soon as the socket is open.
  RoomLink(const std::string& serverURL, Bytes entryFrame);
  ~RoomLink();

  bool IsOpened() const { return shared->opened; }
  bool WasRefused() const { return shared->refused; }  // it never opened
  bool HasBroken() const { return shared->broken; }    // it was open, and ended without a goodbye

  void Send(Bytes frame);
  std::vector<Bytes> TakeReceived();  // oldest first

 private:
  struct Shared {
    std::atomic<bool> opened = false;
    std::atomic<bool> refused = false;
    std::atomic<bool> broken = false;
    std::mutex queueLock;
    std::vector<Bytes> binaryQueue;
  };

  std::shared_ptr<Shared> shared = std::make_shared<Shared>();
  std::unique_ptr<WebSocket> webSocket;
};

}  // namespace qb

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/cipher.h"

namespace qb {

enum class SocketError {
  ConnectionFailed,  // it never opened
  ReceiveFailed,     // it was open, and broke without the peer saying goodbye
};

// "CONNECTION_FAILED" or "RECEIVE_FAILED".
const char* ToString(SocketError error);

// A connection to a "ws://" address that carries whole binary messages. Both operations may be called from any thread,
// also from inside a handler, and neither waits.
class WebSocket {
 public:
  // Destroying closes.
  virtual ~WebSocket() = default;

  // Messages go out in the order given. One sent while the connection is not open is dropped.
  virtual void Send(Bytes message) = 0;
  // Lets what was sent go out, then says goodbye. No handler starts after this call, but one may be running.
  virtual void Close() = 0;
};

// These run on the connection's own thread and may outlive whoever connected: let them share ownership of all that
// they touch. Each is optional. Unless it is closed from this side, a connection ends with either `closed` or `failed`.
struct WebSocketHandlers {
  std::function<void(WebSocket&)> connected;
  std::function<void(Bytes)> message;
  std::function<void()> pinged;  // the pong goes out by itself
  std::function<void()> closed;  // in order, by the peer
  std::function<void(SocketError, const std::string& reason)> failed;
};

// Starts connecting and returns at once. Game code goes through Platform::connectSocket, which a test can replace.
std::unique_ptr<WebSocket> ConnectWebSocket(const std::string& url, WebSocketHandlers handlers);

}  // namespace qb

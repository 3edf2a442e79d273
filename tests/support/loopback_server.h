#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/platform/cipher.h"

namespace qb {

// A real server on a free port of 127.0.0.1 that speaks HTTP and, on the same port, WebSocket. It has one thread of its
// own, on which all handlers run, one at a time. Destroying it stops that thread and breaks every connection, so
// declare it after whatever its handlers touch.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;                            // with the query
    std::map<std::string, std::string> headers;  // by lower-case name
    std::string body;
  };

  struct Reply {
    enum class Delivery {
      Whole,
      Never,     // the connection stays open and silent
      CutShort,  // the connection breaks inside the body
    };
    std::string body;
    int status = 200;
    Delivery delivery = Delivery::Whole;
    std::chrono::milliseconds delay{0};  // of real time
  };

  // One WebSocket client. Any thread may use it while the server lives; operations take effect in order.
  class Peer {
   public:
    virtual ~Peer() = default;
    virtual const std::string& Path() const = 0;
    virtual void Send(Bytes message) = 0;
    // Puts the bytes on the wire as they are, to make up broken frames.
    virtual void SendRaw(Bytes bytes) = 0;
    virtual void Ping() = 0;
    // Says goodbye.
    virtual void Close() = 0;
    // Drops the connection without a word.
    virtual void Break() = 0;
  };
  using PeerRef = std::shared_ptr<Peer>;

  // Each is optional; without `request` every page is a 404.
  struct Handlers {
    std::function<Reply(const Request&)> request = nullptr;
    std::function<void(const PeerRef&)> connected = nullptr;
    std::function<void(const PeerRef&, Bytes)> message = nullptr;
    std::function<void(const PeerRef&)> ponged = nullptr;
    std::function<void(const PeerRef&, bool orderly)> disconnected = nullptr;
  };

  explicit LoopbackServer(Handlers handlers);
  ~LoopbackServer();

  int Port() const;
  // "127.0.0.1:port", as a host setting takes it.
  std::string Host() const;
  // Runs the action on the server's thread, after `delay` of real time.
  void Post(std::function<void()> action, std::chrono::milliseconds delay = {});

 private:
  struct State;
  std::shared_ptr<State> state;
};

// "127.0.0.1:port" of a port on which nothing listens.
std::string RefusingHost();

// Calls `done` about every millisecond until it gives true. False when ten seconds of real time did not suffice.
bool Eventually(const std::function<bool()>& done);

}  // namespace qb

#include "engine/platform/web_socket.h"

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <thread>

#include "engine/base/log.h"
#include "engine/platform/address.h"

namespace qb {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ws = beast::websocket;
using Tcp = asio::ip::tcp;
using Endpoints = Tcp::resolver::results_type;

constexpr std::chrono::seconds CONNECT_TIME_OUT{10};
// How long a closing connection waits for its last messages to leave and for the peer's goodbye.
constexpr std::chrono::seconds CLOSE_TIME_OUT{1};

// Shared by the caller's handle and the connection's thread. Only that thread touches anything but the atomics, and it
// holds its share until the last completion has run, so completions may capture `this`.
class Connection final : public WebSocket {
 public:
  explicit Connection(WebSocketHandlers handlers) : handlers(std::move(handlers)) {}

  void Run(const std::string& url) {
    Resolve(url);
    io.run();
    handlers = {};
    finished = true;
  }

  void Send(Bytes message) override {
    if (abandoned || finished) return;
    asio::post(io, [this, message = std::move(message)]() mutable {
      if (state != State::Open) return;
      outbox.push_back(std::move(message));
      if (outbox.size() == 1) WriteNext();
    });
  }

  void Close() override {
    if (abandoned.exchange(true)) return;
    asio::post(io, [this] {
      if (state != State::Open) return End();
      state = State::Closing;
      SetDeadline(CLOSE_TIME_OUT);
      if (outbox.empty()) WriteNext();
    });
  }

 private:
  enum class State { Connecting, Open, Closing, Ended };

  // A completion that takes the next step, unless this one failed or the connection has ended meanwhile.
  template <class Step>
  auto Then(Step next) {
    return [this, next](beast::error_code error, auto&&... results) {
      if (state == State::Ended) return;
      error ? Fail(error) : next(results...);
    };
  }

  void Resolve(const std::string& url) {
    const std::optional<Address> parsed = Address::Parse(url);
    if (!parsed || parsed->scheme != "ws") return Fail(asio::error::host_not_found);
    address = *parsed;
    if (address.port.empty()) address.port = "80";
    SetDeadline(CONNECT_TIME_OUT);
    resolver.async_resolve(address.host, address.port, Then([this](const Endpoints& found) { Connect(found); }));
  }

  void Connect(const Endpoints& endpoints) {
    stream.next_layer().async_connect(endpoints, Then([this](auto&...) { Handshake(); }));
  }

  void Handshake() {
    beast::error_code ignored;
    stream.next_layer().socket().set_option(Tcp::no_delay(true), ignored);
    stream.binary(true);
    stream.auto_fragment(false);
    stream.control_callback([this](ws::frame_type frame, beast::string_view) {
      if (frame == ws::frame_type::ping) Raise(handlers.pinged);
    });
    const bool isIpv6 = address.host.find(':') != std::string::npos;
    const std::string host = isIpv6 ? "[" + address.host + "]" : address.host;
    stream.async_handshake(host + ":" + address.port, address.path, Then([this] { Open(); }));
  }

  void Open() {
    state = State::Open;
    deadline.expires_at(asio::steady_timer::time_point::max());
    Raise(handlers.connected, *this);
    ReadNext();
  }

  void ReadNext() {
    stream.async_read(inbox, Then([this](size_t size) { Deliver(size); }));
  }

  void Deliver(size_t size) {
    const auto* first = static_cast<const uint8_t*>(inbox.data().data());
    if (stream.got_binary()) Raise(handlers.message, Bytes(first, first + size));
    inbox.consume(size);
    ReadNext();
  }

  void WriteNext() {
    if (!outbox.empty()) {
      // A failed write is left to the pending read, which first delivers what has arrived and then tells how it ended.
      stream.async_write(asio::buffer(outbox.front()), [this](beast::error_code, size_t) {
        outbox.pop_front();
        if (state != State::Ended) WriteNext();
      });
    } else if (state == State::Closing) {
      stream.async_close(ws::close_code::normal, [this](beast::error_code) { End(); });
    }
  }

  void SetDeadline(std::chrono::seconds limit) {
    deadline.expires_after(limit);
    deadline.async_wait([this](beast::error_code cancelled) {
      const bool isDue = !cancelled && deadline.expiry() <= asio::steady_timer::clock_type::now();
      if (isDue && state != State::Ended) Fail(asio::error::timed_out);
    });
  }

  void Fail(beast::error_code error) {
    const SocketError kind = state == State::Connecting ? SocketError::ConnectionFailed : SocketError::ReceiveFailed;
    // Saying goodbye cancels the pending read; the goodbye's own completion or the deadline ends the connection.
    if (state == State::Closing && error == asio::error::operation_aborted) return;
    End();
    error == ws::error::closed ? Raise(handlers.closed) : Raise(handlers.failed, kind, error.message());
  }

  void End() {
    state = State::Ended;
    deadline.cancel();
    resolver.cancel();
    stream.next_layer().close();
  }

  template <class Handler, class... Arguments>
  void Raise(const Handler& handler, Arguments&&... arguments) {
    if (!handler || abandoned) return;
    try {
      handler(std::forward<Arguments>(arguments)...);
    } catch (const std::exception& failure) {
      Log::Error("a WebSocket handler failed: {}", failure.what());
    }
  }

  WebSocketHandlers handlers;
  asio::io_context io;
  Tcp::resolver resolver{io};
  ws::stream<beast::tcp_stream, false> stream{io};
  asio::steady_timer deadline{io};
  Address address;
  State state = State::Connecting;
  beast::flat_buffer inbox;
  std::deque<Bytes> outbox;  // the first is on its way
  std::atomic<bool> abandoned = false;
  std::atomic<bool> finished = false;
};

class ConnectionHandle final : public WebSocket {
 public:
  explicit ConnectionHandle(std::shared_ptr<Connection> connection) : connection(std::move(connection)) {}
  // NOLINTNEXTLINE(bugprone-exception-escape): closing only posts a task, which throws only when memory runs out
  ~ConnectionHandle() override { connection->Close(); }

  void Send(Bytes message) override { connection->Send(std::move(message)); }
  void Close() override { connection->Close(); }

 private:
  std::shared_ptr<Connection> connection;
};

}  // namespace

const char* ToString(SocketError error) {
  return error == SocketError::ConnectionFailed ? "CONNECTION_FAILED" : "RECEIVE_FAILED";
}

std::unique_ptr<WebSocket> ConnectWebSocket(const std::string& url, WebSocketHandlers handlers) {
  auto connection = std::make_shared<Connection>(std::move(handlers));
  std::thread([connection, url] { connection->Run(url); }).detach();
  return std::make_unique<ConnectionHandle>(std::move(connection));
}

}  // namespace qb

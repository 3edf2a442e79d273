/*
 * Serves HTTP and WebSocket clients on a free loopback port, from a thread of its own. Each
 * accepted connection becomes a `Visitor`, which reads one request and then either answers it
 * through the request handler or upgrades and passes on messages until the connection ends.
 * Handlers run on the server's thread, and sends, posted actions and the shutdown are posted to
 * it, so the shared state needs no lock. Connections live by their pending operations and by
 * whoever holds a `Peer`; the server itself keeps only weak references.
 */
#include "support/loopback_server.h"

#include <utility>  // before Boost, which uses std::exchange without it

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <set>
#include <thread>

namespace qb {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ws = beast::websocket;
using Tcp = asio::ip::tcp;
using Reply = LoopbackServer::Reply;

// One accepted connection: a single HTTP exchange, or a WebSocket when the request asks for one.
class Visitor final : public LoopbackServer::Peer, public std::enable_shared_from_this<Visitor> {
 public:
  Visitor(Tcp::socket socket, const LoopbackServer::Handlers& handlers)
      : stream(std::move(socket)), handlers(handlers) {}

  void Start() {
    beast::error_code ignored;
    stream.next_layer().set_option(Tcp::no_delay(true), ignored);
    // The captured `self` is what keeps the visitor alive while it waits. On an error nothing
    // holds it any more, and the connection goes with it.
    http::async_read(stream.next_layer(), inbox, request, [self = shared_from_this()](beast::error_code error, size_t) {
      if (error) return;
      self->path = std::string(self->request.target());
      ws::is_upgrade(self->request) ? self->Upgrade() : self->Answer();
    });
  }

  const std::string& Path() const override { return path; }

  void Send(Bytes message) override {
    // The message lives inside the step, and the step stays at the front of the queue until the
    // write is done, so the buffer remains valid that long.
    Queue([this, message = std::move(message)] { stream.async_write(asio::buffer(message), Next()); });
  }
  void SendRaw(Bytes bytes) override {
    // Writes to the socket beneath the WebSocket, with no framing: for plain HTTP, or for bytes
    // that break the protocol.
    Queue([this, bytes = std::move(bytes)] { asio::async_write(stream.next_layer(), asio::buffer(bytes), Next()); });
  }
  void Ping() override {
    Queue([this] { stream.async_ping({}, Next()); });
  }
  void Close() override {
    Queue([this] { stream.async_close(ws::close_code::normal, Next()); });
  }
  void Break() override {
    Queue([this] {
      Drop();
      // Posted and not called, since `Next` removes the very step that is running here.
      asio::post(stream.get_executor(), Next());
    });
  }

  // Acts at once, where `Break` waits for the steps queued before it. To be called on the server's
  // thread.
  void Drop() {
    beast::error_code ignored;
    stream.next_layer().close(ignored);
  }

 private:
  // The completion of a queued step: starts the next one.
  struct Advance {
    std::shared_ptr<Visitor> self;
    // Ignores the error, so the queue moves on after a failed step as well.
    void operator()(beast::error_code = {}, size_t = 0) const {
      self->steps.pop_front();
      if (!self->steps.empty()) self->steps.front()();
    }
  };
  Advance Next() { return {shared_from_this()}; }

  // A WebSocket stream allows one write at a time, so steps run one after another. With three
  // sends in a row the first starts at once, as the size is then 1, and each of the others is
  // started by the one before.
  void Queue(std::function<void()> step) {
    asio::post(stream.get_executor(), [self = shared_from_this(), step = std::move(step)]() mutable {
      self->steps.push_back(std::move(step));
      if (self->steps.size() == 1) self->steps.front()();
    });
  }

  void Answer() {
    LoopbackServer::Request asked{std::string(request.method_string()), path, {}, request.body()};
    for (const auto& field : request) {
      std::string name(field.name_string());
      // Header names ignore case, so handlers can look them up in lower case. Of repeated headers
      // the last one stays.
      for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
      asked.headers[name] = std::string(field.value());
    }
    const Reply reply = handlers.request ? handlers.request(asked) : Reply{"", 404};
    if (reply.delivery == Reply::Delivery::Never) {
      // Sends nothing, and holds the connection open until the client closes it or sends more.
      return stream.next_layer().async_wait(Tcp::socket::wait_read, [self = shared_from_this()](beast::error_code) {});
    }
    const auto timer = std::make_shared<boost::asio::steady_timer>(stream.get_executor(), reply.delay);
    timer->async_wait([this, self = shared_from_this(), timer, reply](beast::error_code) { SendReply(reply); });
  }

  void SendReply(const Reply& reply) {
    // A cut-short body of 5 bytes is announced as 6, so the client still waits for one when the
    // connection closes.
    const size_t promised = reply.body.size() + (reply.delivery == Reply::Delivery::CutShort ? 1 : 0);
    SendRaw(ToBytes("HTTP/1.1 " + std::to_string(reply.status) +
                    " \r\nConnection: close\r\nContent-Length: " + std::to_string(promised) + "\r\n\r\n" + reply.body));
  }

  void Upgrade() {
    stream.binary(true);
    // Captures `this` alone: the stream belongs to the visitor, and a shared pointer stored in it
    // would keep the visitor alive for good.
    stream.control_callback([this](ws::frame_type frame, beast::string_view) {
      if (frame == ws::frame_type::pong && handlers.ponged) handlers.ponged(shared_from_this());
    });
    stream.async_accept(request, [self = shared_from_this()](beast::error_code error) {
      if (error) return;
      if (self->handlers.connected) self->handlers.connected(self);
      self->ReadNext();
    });
  }

  void ReadNext() {
    stream.async_read(inbox, [this, self = shared_from_this()](beast::error_code error, size_t size) {
      if (error) {
        // True only after a proper closing handshake; a broken connection gives false.
        if (handlers.disconnected) handlers.disconnected(self, error == ws::error::closed);
        return;
      }
      const auto* first = static_cast<const uint8_t*>(inbox.data().data());
      if (handlers.message) handlers.message(self, Bytes(first, first + size));
      // Otherwise the next message would be appended to this one.
      inbox.consume(size);
      ReadNext();
    });
  }

  ws::stream<Tcp::socket, false> stream;
  // Refers to the server's own handlers, which the shutdown empties; hence the check before each
  // call.
  const LoopbackServer::Handlers& handlers;
  beast::flat_buffer inbox;
  http::request<http::string_body> request;
  std::string path;
  std::deque<std::function<void()>> steps;  // the first is under way
};

}  // namespace

// A peer that a test still holds keeps this alive, since its socket must not outlive the context.
struct LoopbackServer::State : std::enable_shared_from_this<State> {
  void AcceptNext() {
    acceptor.async_accept([this](beast::error_code error, Tcp::socket socket) {
      // A connection may have been accepted just before the acceptor closed, so a lack of error is
      // not enough.
      if (error || !acceptor.is_open()) return;
      const std::shared_ptr<Visitor> visitor(new Visitor(std::move(socket), handlers),
                                             [keep = shared_from_this()](Visitor* done) { delete done; });
      std::erase_if(visitors, [](const auto& earlier) { return earlier.expired(); });
      visitors.push_back(visitor);
      visitor->Start();
      AcceptNext();
    });
  }

  // With the handlers gone and everything closed, the context runs out of work by itself.
  void Shut() {
    // Emptied first, so that the connections dropped below are not reported to the test.
    handlers = {};
    acceptor.close();
    // Taking the timers out of the set also disarms those that have already expired: their
    // callbacks no longer find themselves there.
    for (const auto& timer : std::exchange(timers, {})) timer->cancel();
    for (const auto& visitor : std::exchange(visitors, {})) {
      if (const auto alive = visitor.lock()) alive->Drop();
    }
  }

  // Declared first and so destroyed last, after the acceptor and timers that use it.
  asio::io_context io;
  Handlers handlers;
  Tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
  const int port = acceptor.local_endpoint().port();
  std::vector<std::weak_ptr<Visitor>> visitors;
  std::set<std::shared_ptr<asio::steady_timer>> timers;
  std::thread thread;
};

LoopbackServer::LoopbackServer(Handlers handlers) : state(std::make_shared<State>()) {
  state->handlers = std::move(handlers);
  // Gives the context work before the thread starts; with none, `run` would return at once.
  state->AcceptNext();
  state->thread = std::thread([this] { state->io.run(); });
}

// NOLINTNEXTLINE(bugprone-exception-escape): posting throws only when memory runs out, and joining never here
LoopbackServer::~LoopbackServer() {
  asio::post(state->io, [this] { state->Shut(); });
  // Waits for the callbacks still under way, so the server must not be destroyed from one of its
  // own handlers.
  state->thread.join();
}

int LoopbackServer::Port() const { return state->port; }

std::string LoopbackServer::Host() const { return "127.0.0.1:" + std::to_string(Port()); }

void LoopbackServer::Post(std::function<void()> action, std::chrono::milliseconds delay) {
  asio::post(state->io, [this, action = std::move(action), delay] {
    // An action that arrives after the shutdown is dropped.
    if (!state->acceptor.is_open()) return;
    if (delay == delay.zero()) return action();
    const auto timer = *state->timers.insert(std::make_shared<asio::steady_timer>(state->io, delay)).first;
    timer->async_wait([this, timer, action](beast::error_code) {
      // Runs the action only if the timer was still in the set, and so not cancelled by the
      // shutdown.
      if (state->timers.erase(timer) > 0) action();
    });
  });
}

// The temporary server is gone once its address is copied, so the port was free a moment ago and
// nobody listens there now.
std::string RefusingHost() { return LoopbackServer({}).Host(); }

// Asks on the caller's thread every millisecond or so, for up to 10 s of real time.
bool Eventually(const std::function<bool()>& done) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace qb

// HTTP without waiting. The completion comes on the main thread at the start of a later frame, never inside the call.
//
//   Http::Get(this, url, [this](const std::string& body) { Show(body); }, [](const std::string& reason) { ... });
//
// When the owner is destroyed first, the request still goes out but its completion is dropped, so the callbacks may
// capture the owner. With a null owner they always run, and may hold only values and long-lived services.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/world/ref.h"

namespace qb {

struct HttpRequest {
  std::string url;
  std::optional<std::string> body;  // with one the request is a POST, without a GET
  std::vector<std::pair<std::string, std::string>> headers;
  float timeOut = 5;  // seconds of real time for all of it, the name look-up included
};

struct HttpResponse {
  bool succeeded = false;  // a whole reply came, with a status of 200 to 299
  std::string text;        // its body, or else the reason for the failure
};

// What carries requests. A test puts its own into Platform::http.
class HttpTransport {
 public:
  using Completion = std::function<void(HttpResponse)>;

  // The real network.
  static std::unique_ptr<HttpTransport> Create();
  virtual ~HttpTransport() = default;

  // Calls `done` once, from any thread and as early as it likes.
  virtual void Start(const HttpRequest& request, Completion done) = 0;
  // Called every frame; must not wait.
  virtual void Poll() {}
  // A world on a virtual clock waits for this to end when it talks to a real server.
  virtual bool IsBusy() const { return false; }
};

namespace Http {

// `replied` gets the body, `failed` the reason; either may be empty. An address with an unset host fails.
using Callback = std::function<void(const std::string&)>;

void Send(const Object* owner, const HttpRequest& request, Callback replied, Callback failed);
void Get(const Object* owner, std::string url, Callback replied, Callback failed);
// With the header "content-type: application/json".
void PostJson(const Object* owner, std::string url, std::string json, Callback replied, Callback failed);

}  // namespace Http
}  // namespace qb

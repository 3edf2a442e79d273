/*
 * Carries HTTP requests with libcurl's multi interface, without threads of its own making. Start
 * checks the address, builds a Transfer and files it under its curl handle; Poll moves all
 * transfers on and finishes those that are done. Completions therefore run inside Start or Poll.
 * No lock guards the map, so both belong on one thread.
 */
#include <curl/curl.h>
#include <fmt/core.h>

#include <map>

#include "engine/platform/address.h"
#include "engine/platform/http.h"

namespace qb {
namespace {

constexpr long MAX_REDIRECTS = 5;

// One request under way.
class Transfer {
 public:
  Transfer(const HttpRequest& request, const Address& address, HttpTransport::Completion done) : done(std::move(done)) {
    Set(CURLOPT_URL, request.url.c_str());
    // Address::Parse lets other schemes through; this makes them fail.
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // 5 seconds become 5000. libcurl takes 0 for no limit at all.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeOut * 1000));
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // or a time-out would wait for the thread that is looking the name up
    // An empty proxy also overrides one named in the environment.
    if (IsLoopbackHost(address.host)) Set(CURLOPT_PROXY, "");
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, &body);
    if (request.body) {
      // The size must come before the copy, or libcurl would measure the body up to its first zero
      // byte.
      Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
      Set(CURLOPT_COPYPOSTFIELDS, request.body->c_str());
    }
    for (const auto& [name, value] : request.headers) {
      // Appending returns the list's head, often the same one. Without the release, reset would
      // then free the list it was just given.
      headers.reset(curl_slist_append(headers.release(), fmt::format("{}: {}", name, value).c_str()));
    }
    Set(CURLOPT_HTTPHEADER, headers.get());
  }

  CURL* Handle() const { return handle.get(); }

  void Finish(CURLcode result) {
    if (result != CURLE_OK) return done({false, curl_easy_strerror(result)});
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    // Any status from 200 to 299 divides to 2. For others, such as 404, the body is dropped and
    // the status becomes the reason.
    status / 100 == 2 ? done({true, std::move(body)}) : done({false, fmt::format("HTTP status {}", status)});
  }

 private:
  // libcurl passes an element size of 1 and then the count. Returning a different number would
  // abort the transfer.
  static size_t Receive(char* data, size_t, size_t size, void* body) {
    static_cast<std::string*>(body)->append(data, size);
    return size;
  }

  void Set(CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); }

  HttpTransport::Completion done;
  std::string body;
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, curl_slist_free_all};
  // Declared last so that it is destroyed first: it points into the body and the header list,
  // which libcurl does not copy.
  std::unique_ptr<CURL, void (*)(CURL*)> handle{curl_easy_init(), curl_easy_cleanup};
};

class NetworkTransport final : public HttpTransport {
 public:
  ~NetworkTransport() override {
    // The handles must leave the multi handle before the map destroys them.
    for (const auto& [handle, transfer] : transfers) curl_multi_remove_handle(multi.get(), handle);
  }

  void Start(const HttpRequest& request, Completion done) override {
    const std::optional<Address> address = Address::Parse(request.url);
    if (!address) return done({false, fmt::format("no usable host in \"{}\"", request.url)});
    auto transfer = std::make_unique<Transfer>(request, *address, std::move(done));
    if (!multi) multi.reset(curl_multi_init());  // an offline game never starts the library
    CURL* handle = transfer->Handle();
    curl_multi_add_handle(multi.get(), handle);
    transfers[handle] = std::move(transfer);
  }

  void Poll() override {
    // This also keeps the loop from a null multi handle, which exists once a transfer has been
    // filed.
    if (!IsBusy()) return;
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
      // Read before the handle is removed, since removal invalidates the message.
      const CURLcode result = message->data.result;
      // Taken out of the map before its completion runs, so that the completion may start another
      // request. The node keeps the transfer alive until the end of this turn.
      const auto finished = transfers.extract(message->easy_handle);
      curl_multi_remove_handle(multi.get(), finished.key());
      finished.mapped()->Finish(result);
    }
  }

  bool IsBusy() const override { return !transfers.empty(); }

 private:
  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{nullptr, curl_multi_cleanup};
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};

}  // namespace

std::unique_ptr<HttpTransport> HttpTransport::Create() { return std::make_unique<NetworkTransport>(); }

}  // namespace qb

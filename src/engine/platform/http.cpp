/*
 * Passes requests to the platform's transport and brings each reply back through the platform's
 * mailbox. Get and PostJson only fill in the request and hand it to Send.
 */
#include "engine/platform/http.h"

#include "engine/platform/platform.h"

namespace qb::Http {

void Send(const Object* owner, const HttpRequest& request, Callback replied, Callback failed) {
  const auto life = owner ? std::optional(owner->Lifetime()) : std::nullopt;
  const auto finish = [life, replied = std::move(replied), failed = std::move(failed)](const HttpResponse& response) {
    // The owner is checked when the mailbox runs this, not when the reply arrives, so one
    // destroyed in between is still noticed.
    if (!life || !life->expired()) Call(response.succeeded ? replied : failed, response.text);
  };
  Platform& platform = Platform::Get();
  // The mailbox is held by reference, so it must outlive the requests under way.
  platform.http->Start(request, [&mailbox = platform.mailbox, finish](HttpResponse response) {
    mailbox.Post(std::bind_front(finish, std::move(response)));
  });
}

void Get(const Object* owner, std::string url, Callback replied, Callback failed) {
  Send(owner, {.url = std::move(url)}, std::move(replied), std::move(failed));
}

void PostJson(const Object* owner, std::string url, std::string json, Callback replied, Callback failed) {
  const HttpRequest request{std::move(url), std::move(json), {{"content-type", "application/json"}}};
  Send(owner, request, std::move(replied), std::move(failed));
}

}  // namespace qb::Http

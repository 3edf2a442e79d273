/*
 * Answers service calls without a provider. Ad events and the dependency check go through the
 * platform's mailbox, so callers hear back in a later delivery and not from inside their own call.
 * Analytics go to the log, links and shared text to the device.
 */
#include "engine/platform/services.h"

#include "engine/base/log.h"
#include "engine/platform/platform.h"

namespace qb {
namespace {

// Looks the service up when the time has come: it may have been replaced meanwhile.
void RaiseLater(Event<> Ads::*event) {
  Platform::Get().mailbox.Post([event] { ((*Platform::Get().ads).*event)(); });
}

}  // namespace

void Ads::LoadRewarded(const std::string&) { RaiseLater(&Ads::onLoaded); }

void Ads::ShowRewarded(const std::string&) {
  // The mailbox keeps the order of posting, so the reward is raised before the advertisement is
  // reported hidden.
  for (const auto event : {&Ads::onDisplayed, &Ads::onRewarded, &Ads::onHidden}) RaiseLater(event);
}

void Analytics::CheckDependencies(std::function<void(int)> done) {
  Platform::Get().mailbox.Post(std::bind_front(std::move(done), AVAILABLE));
}

void Analytics::Record(const std::string& name, const Parameters& parameters) {
  std::string line = name;
  // An event `win` with `level` 3 becomes `win level="3"`.
  for (const auto& [key, value] : parameters) line += fmt::format(" {}=\"{}\"", key, value);
  Log::Info("analytics: {}", line);
}

void Storefront::OpenLink(const std::string& url) {
  if (!url.empty()) Platform::Get().device.openInBrowser(url);
}

void Storefront::Share(const std::string& text, const std::filesystem::path& picture) {
  Platform::Get().device.copyToClipboard(text);
  if (!picture.empty()) Log::Info("the picture to share is {}", picture.string());
}

}  // namespace qb

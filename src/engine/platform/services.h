// Services that a publisher buys from others. Each class does what is possible without a provider; a provider, or a
// test, derives from it and takes its place in Platform. Answers come on the main thread, in a later frame.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/event.h"

namespace qb {

// Without a provider an advertisement is always ready, shows nothing, and raises displayed, rewarded and hidden.
class Ads {
 public:
  virtual ~Ads() = default;

  virtual void Initialize(const std::string& /*sdkKey*/) {}
  virtual bool IsRewardedReady(const std::string& /*unitId*/) const { return true; }
  virtual void LoadRewarded(const std::string& unitId);
  virtual void ShowRewarded(const std::string& unitId);
  virtual void LoadInterstitial(const std::string& /*unitId*/) {}

  Event<> onLoaded;
  Event<> onLoadFailed;
  Event<> onDisplayFailed;
  Event<> onDisplayed;
  Event<> onRewarded;
  Event<> onHidden;
  Event<> onInterstitialHidden;
};

// Without a provider events go to the log, and nothing leaves the device.
class Analytics {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  static constexpr int AVAILABLE = 0;
  static constexpr const char* APP_OPEN = "app_open";

  virtual ~Analytics() = default;

  // `done` gets AVAILABLE, or the provider's code for what it lacks.
  virtual void CheckDependencies(std::function<void(int status)> done);
  void Send(const std::string& name, const Parameters& parameters = {}) { Record(name, parameters); }

 protected:
  virtual void Record(const std::string& name, const Parameters& parameters);
};

// The ways out of the game: links, sharing and reviews.
class Storefront {
 public:
  explicit Storefront(std::string storePage = "") : storePage(std::move(storePage)) {}
  virtual ~Storefront() = default;

  // An empty address does nothing.
  virtual void OpenLink(const std::string& url);
  void OpenStorePage() { OpenLink(storePage); }
  // Without a share sheet the text goes to the clipboard, and the picture stays where it is, in the data folder.
  virtual void Share(const std::string& text, const std::filesystem::path& picture = {});
  // Without a review prompt this opens the store page.
  virtual void RequestReview() { OpenStorePage(); }

 private:
  std::string storePage;
};

}  // namespace qb

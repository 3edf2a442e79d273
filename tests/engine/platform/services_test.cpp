/*
 * Checks four parts of the platform layer. The first three tests swap or hook the services that
 * `Platform::Get()` holds and then watch strings, log lines or opened addresses; the last calls a
 * plain function and needs no world. Advertisement events arrive only when frames run, so a
 * handler has to be added before the frames that deliver them.
 */
#include "engine/base/guard.h"
#include "engine/platform/platform.h"
#include "support/log_watch.h"
#include "support/world_test.h"

namespace qb {
namespace {

using testing::ElementsAre;
using ServicesTest = WorldTest;

TEST_F(ServicesTest, AdvertisementPaysInALaterFrame) {
  Ads& ads = *Platform::Get().ads;
  std::string events;
  ads.onDisplayed.Add([&] { events += "displayed "; });
  ads.onRewarded.Add([&] { events += "rewarded "; });
  ads.onHidden.Add([&] { events += "hidden"; });
  ads.ShowRewarded("unit");
  EXPECT_EQ(events, "");
  RunFrames();
  EXPECT_EQ(events, "displayed rewarded hidden");
}

TEST_F(ServicesTest, GuardedFailureBecomesAnAnalyticsEvent) {
  Platform::Get().version = "1.2.3";
  const LogWatch log;
  // `Contain` only logs the error with its place, while `Guard` logs it and also sends the
  // analytics event, hence three lines from two failures.
  Contain([] { throw std::runtime_error("quiet"); }, "hook");
  Guard([] { throw std::runtime_error("boom"); }, "button");
  EXPECT_THAT(log.Lines(), ElementsAre("quiet (in hook)", "boom (in button)",
                                       "analytics: Exception device=\"Simulated device\" os=\"None\" version=\"1.2.3\" "
                                       "message=\"boom (in button)\""));
  failures.Take();
}

TEST_F(ServicesTest, StorefrontOpensOnlyWhatIsConfigured) {
  std::vector<std::string> opened;
  Platform::Get().device.openInBrowser = [&](const std::string& url) { opened.push_back(url); };
  Storefront().RequestReview();
  Storefront("https://store.example/game").RequestReview();
  EXPECT_THAT(opened, ElementsAre("https://store.example/game"));
}

TEST(Device, ReadsTheLanguageFromTheLocale) {
  using enum SystemLanguage;
  // "ja:en" is a list whose first entry wins, and "kok_IN" must not pass for "ko" merely because
  // it begins alike.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"ja_JP.UTF-8", Japanese},    {"ko", Korean},      {"ja:en", Japanese}, {"zh_TW.UTF-8", ChineseTraditional},
      {"zh_CN", ChineseSimplified}, {"kok_IN", Unknown}, {"C.UTF-8", Unknown}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace qb

/*
 * Fetches the current time from a web service, or from the device when neither host is configured,
 * and hands it to a callback.
 */
#include "game/core/date_time_nict.h"

#include "engine/base/json.h"
#include "engine/platform/platform.h"
#include "game/core/settings.h"

namespace qb::DateTimeNict {
namespace {

constexpr const char* TIME_PATH = "/api/timezone/Europe/London";

// Gives nothing when the body is not JSON or "datetime" is absent or not a string.
std::optional<DateTime> ReadTime(const std::string& body) {
  const std::optional<Json> reply = ParseJson(body);
  if (!reply || !reply->contains("datetime") || !reply->at("datetime").is_string()) return std::nullopt;
  return ParseDateTime(reply->at("datetime").get<std::string>());
}

}  // namespace

void Now(const Object* owner, std::function<void(DateTime)> success, std::function<void(const std::string&)> failed) {
  const Settings& settings = Settings::Current();
  if (settings.worldTimeHost.empty() && settings.apiHost.empty()) {
    // Posted rather than called directly, so success does not run inside Now(). An empty Ref alone
    // could mean "no owner given" or "owner gone"; isOwned tells the two apart.
    Platform::Get().mailbox.Post([isOwned = owner != nullptr, life = Ref<const Object>(owner), success] {
      if (!isOwned || life) success(WallClock::Now());
    });
    return;
  }
  const auto replied = [success, failed](const std::string& body) {
    const std::optional<DateTime> now = ReadTime(body);
    now ? success(*now) : Call(failed, "the world-time reply holds no time");
  };
  Http::Get(owner, "http://" + settings.worldTimeHost + TIME_PATH, replied, failed);
}

// Rounds to the nearest DateTime tick instead of cutting the fraction off.
DateTime UnixTimeToDateTime(double unixTime) {
  return DateTime(std::chrono::round<DateTime::duration>(std::chrono::duration<double>(unixTime)));
}

}  // namespace qb::DateTimeNict

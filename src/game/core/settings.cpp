/*
 * Keeps the one set of settings for the process and builds from it the platform services that
 * depend on it.
 */
#include "game/core/settings.h"

#include "engine/platform/address.h"
#include "engine/platform/platform.h"

namespace qb {

Settings& Settings::Current() {
  static Settings settings;
  return settings;
}

void Settings::Apply(Settings settings) {
  Platform& platform = Platform::Get();
  platform.version = settings.version;
  platform.objectStore = std::make_unique<ObjectStore>(settings.objectStoreHost);
  platform.storefront = std::make_unique<Storefront>(settings.storePage);
  // Moved from last, since the lines above still read the version, the host and the page.
  Current() = std::move(settings);
}

bool IsNetworkReachable() {
  const std::string& host = Settings::Current().roomHost;
  return host.empty() || IsLoopbackHost(host) || Platform::Get().device.hasNetwork();
}

}  // namespace qb

/*
 * Builds the room server and web API addresses from the hosts, port and path in Settings. Each
 * call reads Settings::Current() again, so nothing is cached here. The normal and debug variants
 * differ only in the host and share SocketOf and StatusPageOf.
 */
#include "game/core/endpoints.h"

#include <fmt/core.h>

#include "game/core/settings.h"

namespace qb::Define {
namespace {

std::string SocketOf(const std::string& host) { return WS_END_POINT_PREFIX + host + WS_END_POINT_SUFFIX(); }

std::string StatusPageOf(const std::string& host) {
  return fmt::format("http://{}:{}/index.html", host, Settings::Current().roomPort);
}

}  // namespace

// Nothing is put between port and path, so the path must bring its own slash: 8000 and "/ws" give
// ":8000/ws".
std::string WS_END_POINT_SUFFIX() {
  return fmt::format(":{}{}", Settings::Current().roomPort, Settings::Current().roomSocketPath);
}

std::string WS_IP_DEFAULT() { return Settings::Current().roomHost; }
std::string WS_END_POINT_DEFAULT() { return SocketOf(WS_IP_DEFAULT()); }
std::string HTTP_END_POINT() { return StatusPageOf(WS_IP_DEFAULT()); }

std::string WS_IP_DEFAULT_DEBUG() { return Settings::Current().developmentHost; }
std::string WS_END_POINT_DEFAULT_DEBUG() { return SocketOf(WS_IP_DEFAULT_DEBUG()); }
std::string HTTP_END_POINT_DEBUG() { return StatusPageOf(WS_IP_DEFAULT_DEBUG()); }

std::string ROOM_MACHING_SERVER_HOST() { return "http://" + Settings::Current().apiHost + "/"; }

}  // namespace qb::Define

/*
 * Answers each request with the reply scripted for its page, or else from a small working service,
 * and keeps the bodies for a test to read back. The public calls share one mutex, so a test may
 * script pages while another thread answers.
 */
#include "support/web_api_peer.h"

#include "engine/base/json.h"
#include "game/core/settings.h"

namespace qb {
namespace {

std::string ValueOr(const std::map<std::string, std::string>& map, const std::string& key, std::string otherwise) {
  return map.contains(key) ? map.at(key) : otherwise;
}

}  // namespace

void WebApiPeer::Script(const std::string& page, LoopbackServer::Reply reply) {
  const std::lock_guard lock(mutex);
  scripts[page] = std::move(reply);
}

std::vector<std::string> WebApiPeer::Requests(const std::string& page) const {
  const std::lock_guard lock(mutex);
  return requests.contains(page) ? requests.at(page) : std::vector<std::string>();
}

LoopbackServer::Reply WebApiPeer::Answer(const LoopbackServer::Request& request) {
  const std::lock_guard lock(mutex);
  const std::string page = request.path.substr(1);
  // Noted before the reply is chosen, so requests that are made to fail are listed too.
  requests[page].push_back(request.body);
  return scripts.contains(page) ? scripts.at(page) : Serve(page, request.body);
}

// Answer already holds the mutex, which is not recursive, so nothing here may call Script or
// Requests.
LoopbackServer::Reply WebApiPeer::Serve(const std::string& page, const std::string& body) {
  const auto field = [&body](const char* name) { return ParseJsonOrThrow(body).at(name).get<std::string>(); };

  if (page == "index.html") return {WriteJson({{"AppVersion", Settings().version}, {"EndPoint", "127.0.0.1"}})};
  // Both kinds of pass share one counter: 10001 may be followed by 100002.
  if (page == "getRoomId") return {std::to_string(10'000 + ++passesGiven)};
  if (page == "getCustomRoomId") return {std::to_string(100'000 + ++passesGiven)};
  if (page == "getRoomHost") return {ValueOr(roomHosts, field("roomId"), "false")};
  if (page == "setRoomHost") {
    roomHosts[field("roomId")] = field("host");
    return {"true"};
  }
  if (page == "getMigrateData") return {ValueOr(profiles, field("migrateId"), "false")};
  if (page == "getMigrateId") {
    // Profiles are never removed, so the count gives a fresh id: 500000, then 500001.
    const std::string id = std::to_string(500'000 + profiles.size());
    profiles[id] = field("allGameData");
    return {id};
  }
  if (page == "getTimeNow") return {"2024-06-12T12:00:00Z"};
  if (page.starts_with("setRanking")) return {"true"};
  if (page.starts_with("getRanking") || page == "getBeforeRankingAll") return {"{}"};
  return {.status = 404};
}

}  // namespace qb

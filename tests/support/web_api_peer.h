#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "support/loopback_server.h"

namespace qb {

// The HTTP side of the stand-in servers: the room server's status page ("index.html") and the web API. Unscripted, it
// is a healthy service with empty leaderboards, which hands out room passes and keeps migrating profiles.
class WebApiPeer {
 public:
  // From now on this page, named without a slash, gives this reply.
  void Script(const std::string& page, std::string body) { Script(page, LoopbackServer::Reply{std::move(body)}); }
  void Script(const std::string& page, LoopbackServer::Reply reply);
  void ScriptFailure(const std::string& page) { Script(page, {.status = 500}); }

  // The body of each request for the page so far, oldest first.
  std::vector<std::string> Requests(const std::string& page) const;

  LoopbackServer::Reply Answer(const LoopbackServer::Request& request);

 private:
  LoopbackServer::Reply Serve(const std::string& page, const std::string& body);

  mutable std::mutex mutex;
  std::map<std::string, LoopbackServer::Reply> scripts;
  std::map<std::string, std::vector<std::string>> requests;
  std::map<std::string, std::string> roomHosts;  // by pass
  std::map<std::string, std::string> profiles;   // by migration id
  int passesGiven = 0;
};

}  // namespace qb

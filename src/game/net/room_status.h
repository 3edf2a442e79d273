#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qb {

// What the room server's status page means for this client.
struct RoomStatus {
  enum class Verdict {
    Unreadable,
    Stopped,      // for maintenance
    ClientAhead,  // by its major or minor number: the server does not know this client yet
    ServerAhead,  // by any number: the player must update
    Compatible,
  };

  static RoomStatus Read(std::string_view reply, std::string_view clientVersion);

  Verdict verdict = Verdict::Unreadable;
  bool usesDefaultHost = false;  // for random matches
  std::optional<std::string> endPoint;
};

// Whether a text from outside is just a host name or an address literal, and so is safe to put into an address.
bool IsPlainHost(std::string_view host);

}  // namespace qb

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qb {

// The pieces of "scheme://host:port/path".
struct Address {
  // Nothing for a text that is no address, as when it was put together from an unset host.
  static std::optional<Address> Parse(const std::string& url);

  std::string scheme;
  std::string host;  // an IPv6 host without its brackets
  std::string port;  // empty when the address names none
  std::string path;  // with the query; at least "/"
};

// Whether the host names this very machine.
bool IsLoopbackHost(std::string_view host);

}  // namespace qb

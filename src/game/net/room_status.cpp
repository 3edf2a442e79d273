/*
 * Turns the status page's reply into a verdict on whether this client may play, plus the host to
 * use. Read strips line breaks, looks for the bare word of a stopped server, then parses JSON and
 * compares versions; whatever cannot be read ends as Unreadable.
 */
#include "game/net/room_status.h"

#include <array>

#include "engine/base/json.h"
#include "engine/base/text.h"

namespace qb {
namespace {

using Version = std::array<int, 3>;

// Needs three numbers: "1.2" gives nothing, while a fourth piece is ignored.
std::optional<Version> ParseVersion(std::string_view dotted) {
  const std::vector<std::string> pieces = text::Split(dotted, ".");
  Version version;
  for (size_t i = 0; i < version.size(); ++i) {
    const auto number = i < pieces.size() ? text::ParseInt(pieces[i]) : std::nullopt;
    if (!number) return std::nullopt;
    version[i] = *number;
  }
  return version;
}

std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

bool IsTrue(const Json& value) {
  // Accepts true, a number other than 0, or the text "true" in any case.
  return value == true || (value.is_number() && value != 0) || text::ToLower(text::Trim(TextOf(value))) == "true";
}

bool ConsistsOf(std::string_view text, std::string_view allowed) {
  return !text.empty() && text.find_first_not_of(allowed) == std::string_view::npos;
}

}  // namespace

RoomStatus RoomStatus::Read(std::string_view reply, std::string_view clientVersion) {
  const std::string line = text::Replace(text::Replace(reply, "\r", ""), "\n", "");
  if (line == "stopped") return {Verdict::Stopped};

  auto page = ParseJson(line);
  if (!page || !page->is_object()) return {};
  const auto server = ParseVersion(TextOf((*page)["AppVersion"]));
  const auto client = ParseVersion(clientVersion);
  if (!server || !client) return {};

  // Arrays compare from the left. For client 1.2.3, server 1.2.4 is ahead, 1.1.9 is behind, and
  // 1.2.0 is compatible.
  if (*server > *client) return {Verdict::ServerAhead};
  if ((*server)[0] != (*client)[0] || (*server)[1] != (*client)[1]) return {Verdict::ClientAhead};

  RoomStatus status{Verdict::Compatible, IsTrue((*page)["RelayLB"])};
  // An unfit host is left out without spoiling the verdict.
  if (const std::string host = TextOf((*page)["EndPoint"]); IsPlainHost(host)) status.endPoint = host;
  return status;
}

bool IsPlainHost(std::string_view host) {
  if (host.starts_with('[') && host.ends_with(']')) {
    return ConsistsOf(host.substr(1, host.size() - 2), "0123456789abcdefABCDEF:.");
  }
  return ConsistsOf(host, "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-_");
}

}  // namespace qb

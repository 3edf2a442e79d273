/*
 * Splits a web address into its pieces with libcurl's URL parser. Parse first turns down texts
 * without a scheme or host, then copies each part out through Piece and tidies the host and path.
 */
#include "engine/platform/address.h"

#include <curl/curl.h>

#include <memory>

namespace qb {
namespace {

// A part that the address lacks leaves the pointer null, which comes back as an empty string.
std::string Piece(CURLU* url, CURLUPart which) {
  char* text = nullptr;
  curl_url_get(url, which, &text, 0);
  const std::unique_ptr<char, void (*)(void*)> owner(text, curl_free);
  return text ? text : "";
}

}  // namespace

std::optional<Address> Address::Parse(const std::string& url) {
  // The library forgives a third slash, and would take the path of "http:///path" for a host.
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos || url.compare(schemeEnd, 4, ":///") == 0) return std::nullopt;
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
  // The flag admits schemes that libcurl itself cannot transfer, since only the form is judged
  // here.
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
    return std::nullopt;

  Address address{Piece(parsed.get(), CURLUPART_SCHEME), Piece(parsed.get(), CURLUPART_HOST),
                  Piece(parsed.get(), CURLUPART_PORT), Piece(parsed.get(), CURLUPART_PATH)};
  if (address.host.empty()) return std::nullopt;
  // "[::1]" has 5 characters, so the 3 from index 1 give "::1".
  if (address.host.starts_with('[')) address.host = address.host.substr(1, address.host.size() - 2);
  if (const std::string query = Piece(parsed.get(), CURLUPART_QUERY); !query.empty()) address.path += "?" + query;
  return address;
}

bool IsLoopbackHost(std::string_view host) {
  return host == "localhost" || host.starts_with("127.") || host == "::1" || host == "[::1]";
}

}  // namespace qb

/*
 * Splits an address into its pieces with libcurl's URL parser, and judges from the host whether it
 * is this machine.
 */
#include "engine/net/url.h"

#include <memory>

#include <curl/curl.h>

#include "base/text.h"

namespace hx {
namespace {

std::string Piece(CURLU* url, CURLUPart which) {
  char* text = nullptr;
  curl_url_get(url, which, &text, 0);
  const std::unique_ptr<char, void (*)(void*)> owned(text, curl_free);
  return text ? text : "";
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
  CURLU* url = parsed.get();
  // Any code but zero is a failure. The flags admit schemes that libcurl may not speak, such as
  // wss, and keep dot segments in the path.
  if (curl_url_set(url, CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME | CURLU_PATH_AS_IS)) {
    return std::nullopt;
  }
  const std::string query = Piece(url, CURLUPART_QUERY);
  return Url{Piece(url, CURLUPART_SCHEME), Piece(url, CURLUPART_HOST), Piece(url, CURLUPART_PORT),
             Piece(url, CURLUPART_PATH) + (query.empty() ? "" : "?" + query)};
}

std::string Url::BareHost() const {
  return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
}

bool Url::IsLoopback() const {
  // Without this check a name like "127.example.com" would count as loopback.
  const bool isNumeric = host.find_first_not_of("0123456789.") == std::string::npos;
  return (isNumeric && host.starts_with("127.")) || host == "[::1]" ||
         EqualsIgnoreCase(host, "localhost");
}

}  // namespace hx

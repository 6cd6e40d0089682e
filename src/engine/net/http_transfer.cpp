/*
 * Runs one HTTP exchange on a curl easy handle attached to a shared multi handle. The constructor
 * checks the address and the headers, then configures and attaches the handle. From then on
 * libcurl passes header lines and body bytes to the two static callbacks, which collect them in
 * the transfer. `Finish` turns the outcome into a response, and `Deliver` later hands it to the
 * caller. A request that is refused at the start also goes through `Finish`, so its failure waits
 * for `Deliver` like any other answer.
 */
#include "engine/net/http_transfer.h"

#include <filesystem>

#include <fmt/core.h>

#include "base/text.h"
#include "engine/net/url.h"

namespace hx {
namespace {

constexpr size_t kLargestBody = 32 << 20;
constexpr long kMostRedirects = 8;
constexpr int kFirstErrorStatus = 400;

// Callers search these texts for words and status numbers. The library's own lack the words, and
// carry ports and milliseconds that would pass for a status.
const char* DescribeFailure(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return "Request timeout";
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return "Cannot resolve the host";
    case CURLE_COULDNT_CONNECT: return "Cannot make a connection to the host";
    case CURLE_PEER_FAILED_VERIFICATION: return "The certificate of the host is not trusted";
    case CURLE_SSL_CONNECT_ERROR: return "Cannot make a secure connection";
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL: return "No connection: the address is not valid";
    case CURLE_BAD_FUNCTION_ARGUMENT: return "No connection: a header is not valid";
    case CURLE_TOO_MANY_REDIRECTS: return "The host redirects without end";
    default: return "The connection was lost";
  }
}

/// Whether the system keeps its trusted certificates as a folder, which is read one at a time.
bool HasCertificateFolder(CURL* handle) {
  char* folder = nullptr;
  curl_easy_getinfo(handle, CURLINFO_CAPATH, &folder);
  // With an error code the check gives false for a folder that is missing or unreadable, where the
  // other overload would throw.
  std::error_code ignored;
  return folder && std::filesystem::is_directory(folder, ignored);
}

}  // namespace

HttpTransfer::HttpTransfer(CURLM* multi, HttpRequest request,
                           Callback<void(const HttpResponse&)> onDone)
    : _multi(multi),
      _request(std::move(request)),
      _onDone(std::move(onDone)),
      _startedAt(Time::Real()) {
  const std::optional<Url> url = Url::Parse(_request.url);
  _isLoopback = url && url->IsLoopback();
  if (!url || !AddHeaders()) {
    Finish(url ? CURLE_BAD_FUNCTION_ARGUMENT : CURLE_URL_MALFORMAT);
    return;
  }
  Configure();
  if (curl_multi_add_handle(_multi, _handle.get()) != CURLM_OK) Finish(CURLE_FAILED_INIT);
}

// The handle must leave the multi handle before `_handle` cleans it up. After `Finish` it has
// already left, and removing it again does nothing.
HttpTransfer::~HttpTransfer() { curl_multi_remove_handle(_multi, _handle.get()); }

bool HttpTransfer::AddHeaders() {
  const auto add = [this](const std::string& line) {
    // Appending returns the head of the list, so ownership is let go for the call and taken back
    // from its result.
    _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
  };
  add("Expect:");  // or a large body would first wait for the server's go-ahead
  for (const auto& [name, value] : _request.headers) {
    // libcurl reads "Name:" with nothing after it as an order to drop that header. "Name;" is its
    // form for sending one without a value.
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    // A line break inside a name or value would end the header early and turn the rest into a
    // header of its own.
    if (line.find_first_of("\r\n") != std::string::npos) return false;
    add(line);
  }
  return true;
}

void HttpTransfer::Configure() {
  // `curl_easy_setopt` is variadic and converts nothing, so each value must already have the type
  // that its option expects. That is why the numbers are written as `1L`.
  const auto set = [this](CURLoption option, auto value) {
    curl_easy_setopt(_handle.get(), option, value);
  };
  set(CURLOPT_URL, _request.url.c_str());
  set(CURLOPT_PATH_AS_IS, 1L);
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_HTTPHEADER, _headers.get());
  set(CURLOPT_ACCEPT_ENCODING, "");
  set(CURLOPT_WRITEFUNCTION, &OnBody);
  set(CURLOPT_WRITEDATA, this);
  set(CURLOPT_HEADERFUNCTION, &OnHeader);
  set(CURLOPT_HEADERDATA, this);
  set(CURLOPT_NOSIGNAL, 1L);
  if (_isLoopback) set(CURLOPT_PROXY, "");

  // Two things would stall a frame: waiting for the name look-up of a cancelled request, and
  // parsing the whole bundle of certificates.
  set(CURLOPT_QUICK_EXIT, 1L);
  if (HasCertificateFolder(_handle.get())) set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));

  // libcurl keeps a pointer to the body of a POST and does not copy it, so `_request.body` must
  // stay untouched during the transfer. Redirects are not followed here: a 302 reaches the caller
  // as a success with status 302.
  if (_request.method == HttpMethod::Post) {
    set(CURLOPT_POSTFIELDS, _request.body.data());
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
  } else {
    set(CURLOPT_NOBODY, _request.method == HttpMethod::Head ? 1L : 0L);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
  }
}

size_t HttpTransfer::OnBody(char* bytes, size_t, size_t count, void* transfer) {
  std::string& body = static_cast<HttpTransfer*>(transfer)->_response.body;
  // Taking fewer bytes than were offered makes libcurl stop with `CURLE_WRITE_ERROR`, which
  // `Finish` reports as a data error. A body of exactly the limit still passes.
  if (body.size() + count > kLargestBody) return 0;
  body.append(bytes, count);
  return count;
}

size_t HttpTransfer::OnHeader(char* bytes, size_t, size_t count, void* transfer) {
  const std::string_view line(bytes, count);
  if (line.starts_with("HTTP/")) {
    // In "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the reason becomes " Not Found".
    // Without a second space it is empty. Each redirect brings a status line of its own, and the
    // last one wins.
    const size_t afterStatus = line.find(' ', line.find(' ') + 1);
    std::string& reason = static_cast<HttpTransfer*>(transfer)->_reason;
    reason = line.substr(std::min(afterStatus, line.size()));
    std::erase_if(reason, [](char c) { return c < ' ' || (c >= '0' && c <= '9'); });
  }
  return count;
}

void HttpTransfer::Finish(CURLcode code) {
  _isFinished = true;
  long status = 0;
  curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
  curl_multi_remove_handle(_multi, _handle.get());
  _response.status = static_cast<int>(status);

  // Both failure branches replace the whole response, so no partial body gets out. A data error
  // keeps the status, while a protocol error also keeps the body that the server sent.
  if (code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_WRITE_ERROR) {
    _response = {HttpResult::DataProcessingError, _response.status, "",
                 "The answer cannot be read"};
  } else if (code != CURLE_OK) {
    _response = {HttpResult::ConnectionError, 0, "", DescribeFailure(code)};
  } else if (status >= kFirstErrorStatus) {
    _response.result = HttpResult::ProtocolError;
    _response.error = Trim(fmt::format("HTTP/1.1 {}{}", status, _reason));
  }
}

void HttpTransfer::TimeOutIfDue() {
  const float limit = _request.timeoutSeconds;
  // An answer that is finished but not yet delivered must not be overwritten by a timeout. With a
  // limit of 10 and a start at 100, the first call at 110 or later ends the transfer.
  if (!_isFinished && limit > 0 && Time::Real() - _startedAt >= limit)
    Finish(CURLE_OPERATION_TIMEDOUT);
}

void HttpTransfer::Deliver() {
  // This comes first so that a handle no longer reports the request as running when the callback
  // looks at it.
  EndLifetime();
  _onDone(_response);
}

}  // namespace hx

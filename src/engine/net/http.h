#pragma once

#include <string>

#include "base/callback.h"
#include "base/ordered_map.h"
#include "engine/scene/routine.h"

namespace hx {

enum class HttpMethod { Get, Head, Post };

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  /// http or https, sent byte for byte.
  std::string url;
  OrderedMap<std::string> headers;
  std::string body;
  /// For the whole exchange, in real time. With 0 there is no limit.
  float timeoutSeconds = 0;
};

enum class HttpResult {
  Success,
  /// No whole answer came. The error contains "connection", "host" or "timeout", and no number.
  ConnectionError,
  /// The status is 400 or above. The error reads like "HTTP/1.1 404 Not Found".
  ProtocolError,
  /// The answer could not be unpacked, or was too large.
  DataProcessingError,
};

struct HttpResponse {
  HttpResult result = HttpResult::Success;
  /// 0 after a connection error.
  int status = 0;
  std::string body;
  /// Empty on success.
  std::string error;

  bool IsSuccess() const { return result == HttpResult::Success; }
};

/// Names a request. Dropping the handle does not cancel it.
class HttpHandle {
 public:
  HttpHandle() = default;
  explicit HttpHandle(Lifetime transfer) : _transfer(transfer) {}

  bool IsRunning() const { return _transfer.IsAlive(); }
  /// Ends the request without calling its callback.
  void Cancel() const;

 private:
  Lifetime _transfer;
};

/// The HTTP client. Frame thread only; certificates are verified and redirects of GET and HEAD are
/// followed. An answer never comes inside the call, nor while the app is paused.
namespace Http {

HttpHandle Send(HttpRequest request, Callback<void(const HttpResponse&)> onDone);

/// `const HttpResponse response = co_await Http::Fetch({.url = url});`
/// Stopping the routine cancels the request.
Task<HttpResponse> Fetch(HttpRequest request);

}  // namespace Http
}  // namespace hx

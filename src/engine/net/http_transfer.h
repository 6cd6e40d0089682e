#pragma once

#include <memory>
#include <optional>

#include <curl/curl.h>

#include "engine/net/http.h"

namespace hx {

/// One request on its way through libcurl. Only the HTTP client includes this.
class HttpTransfer final : public Tracked {
 public:
  HttpTransfer(CURLM* multi, HttpRequest request, Callback<void(const HttpResponse&)> onDone);
  ~HttpTransfer() override;

  bool Uses(const CURL* handle) const { return _handle.get() == handle; }
  bool IsLoopback() const { return _isLoopback; }
  bool IsFinished() const { return _isFinished; }

  void Finish(CURLcode code);
  void TimeOutIfDue();
  /// Ends the transfer's handles and calls its callback.
  void Deliver();

 private:
  static size_t OnBody(char* bytes, size_t, size_t count, void* transfer);
  static size_t OnHeader(char* bytes, size_t, size_t count, void* transfer);
  void Configure();
  bool AddHeaders();

  CURLM* _multi;
  HttpRequest _request;
  Callback<void(const HttpResponse&)> _onDone;
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, void (*)(CURL*)> _handle{curl_easy_init(), curl_easy_cleanup};
  double _startedAt;
  std::string _reason;
  HttpResponse _response;
  bool _isLoopback = false;
  bool _isFinished = false;
};

}  // namespace hx

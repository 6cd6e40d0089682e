/*
 * Carries out one HTTP call with its retries. Perform builds the headers and the URL once, so
 * repeated attempts send the same query and signature. Deliver then judges each response: it
 * either hands the answer to the caller or returns a Failure that says whether another attempt is
 * allowed. Fail logs the last failure and passes its text to the caller.
 */
#include "backend/web_request_helper.h"

#include "base/guard.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/net/http.h"

namespace BriskoApi {
namespace {

using namespace hx;
using detail::WebRequest;

/// Why an attempt failed.
struct Failure {
  std::string error;
  std::string logText;
  bool mayRetry = false;
};

std::string BuildRequest(const WebRequest& request) {
  std::string query = BuildQuery(request.query.AsObject());
  if (request.encoderOrNull) {
    // The signature covers the query as it stands before this parameter is added; adding to or
    // reordering the query afterwards would no longer match it.
    query += "&" + request.signatureParameterName + "=" + request.encoderOrNull(query);
  }
  std::string url = request.baseUrl.empty() ? "" : request.baseUrl + "/";
  url += request.endpoint + "?" + query;
  // The platform has always had its POSTs with the bare "?".
  while (!request.jsonContent && url.ends_with('?')) url.pop_back();
  return url;
}

void SetupRequestHeaders(const WebRequest& request, HttpRequest& http) {
  if (!request.credentials.empty())
    http.headers.Set("Authorization", "Basic " + request.credentials);
  if (request.jsonContent) http.headers.Set("Content-Type", "application/json");
  for (const auto& [name, value] : request.customHeaders) http.headers.Set(name, value);
}

/// No connection, a status of 400 or above, or a body that could not be received.
bool IsRequestError(const HttpResponse& response) { return !response.IsSuccess(); }

/// Hands a good answer to the caller, or says what was wrong with it.
std::optional<Failure> Deliver(const WebRequest& request, const std::string& url,
                               const HttpResponse& response, int attempt) {
  if (IsRequestError(response)) {
    // An empty abortRetryWhen returns false, so transport errors may be retried by default.
    return Failure{response.error,
                   fmt::format("WebRequest Error: {}. url: {}", response.error, url),
                   !request.abortRetryWhen(response.error, attempt)};
  }
  // Parsing happens inside the try and the handover after it. An exception from the caller's
  // callback is therefore not mistaken for an unreadable answer and retried.
  Action handOver;
  try {
    handOver = request.parseResponse(response.body);
  } catch (const std::exception& error) {
    std::string logText = fmt::format("Failed to parse response: {}", error.what());
    if (request.jsonContent)
      logText += fmt::format(". url: {} content: {}", url, *request.jsonContent);
    return Failure{error.what(), logText, !request.jsonContent};
  }
  Guarded("[WebRequestHelper] a success callback", handOver);
  return std::nullopt;
}

void Fail(const WebRequest& request, const Failure& failure) {
  Log::Error("[WebRequestHelper] [Perform{}RequestRoutine] {}",
             request.jsonContent ? "Post" : "Get", failure.logText);
  Guarded("[WebRequestHelper] an error callback", [&] { request.onError(failure.error); });
}

}  // namespace

std::string BuildQuery(const JsonObject& members) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : members) {
    const std::string text = value.ToDisplayText();
    // Escaping comes before joining, so a separator inside a value survives: a = "x&y", b = "" and
    // c = 3 give "a=x%26y&c=3".
    if (!text.empty()) pairs.push_back(UrlEncode(name) + "=" + UrlEncode(text));
  }
  return Join(pairs, "&");
}

// The request is taken by value so that the routine owns it across its waits.
Routine detail::Perform(WebRequest request) {
  HttpRequest http{.method = request.jsonContent ? HttpMethod::Post : HttpMethod::Get,
                   .body = request.jsonContent.value_or("")};
  SetupRequestHeaders(request, http);
  try {
    http.url = BuildRequest(request);
  } catch (const std::exception& error) {
    // Signing runs caller code that may throw; that ends the call before any attempt is made.
    Fail(request, {error.what(), fmt::format("Failed to build request: {}", error.what())});
    co_return;
  }

  for (int attempt = 1;; ++attempt) {
    const HttpResponse response = co_await Http::Fetch(http);
    const auto failure = Deliver(request, http.url, response, attempt);
    if (!failure) co_return;
    // Attempts count from 1, so a maxAttempts of 3 means at most three fetches and two delays.
    if (!failure->mayRetry || attempt >= request.maxAttempts) {
      Fail(request, *failure);
      co_return;
    }
    co_await Seconds{request.retryDelaySeconds};
  }
}

}  // namespace BriskoApi

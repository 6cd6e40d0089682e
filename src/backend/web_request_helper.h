#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "base/callback.h"
#include "base/record.h"
#include "engine/scene/routine.h"

namespace BriskoApi {

/// Gets the answer of a call.
template <class Answer>
using OnAnswer = hx::Callback<void(const Answer&)>;
/// Gets the error text of a call that failed.
using OnError = hx::Callback<void(const std::string&)>;
/// Gives the signature of a query text.
using SignatureDelegate = hx::Callback<std::string(const std::string&)>;

/// The members as "name=value&...", percent-encoded, without the null and empty ones.
std::string BuildQuery(const hx::JsonObject& members);

namespace detail {

/// One call with its types erased, so that the routine is compiled once.
struct WebRequest {
  static constexpr float DefaultRetryDelaySeconds = 2;

  std::string baseUrl;
  std::string credentials;
  int maxAttempts = 1;
  float retryDelaySeconds = DefaultRetryDelaySeconds;
  SignatureDelegate encoderOrNull;
  std::string signatureParameterName;
  hx::OrderedMap<std::string> customHeaders;
  hx::Callback<bool(const std::string& error, int attempt)> abortRetryWhen;

  std::string endpoint;
  hx::Json query;
  /// Makes it a POST.
  std::optional<std::string> jsonContent;
  /// Reads the body, or throws; returns the step that hands the answer over.
  hx::Callback<hx::Action(const std::string& body)> parseResponse;
  OnError onError;
};

hx::Routine Perform(WebRequest request);

}  // namespace detail

/// Makes one call to the game API, with retries. `TRequest` is the record that becomes the query;
/// `TResponse` is the record that the answer is read into, or `std::string` for the raw body.
/// A routine calls at most one of its two callbacks, and does not need the helper to stay alive.
template <class TRequest, class TResponse>
class WebRequestHelper {
 public:
  /// With an empty `baseUrl` the endpoint is a whole URL; with empty `credentials` no
  /// Authorization header is sent.
  WebRequestHelper(std::string baseUrl, std::string credentials)
      : _options{std::move(baseUrl), std::move(credentials)} {}

  WebRequestHelper& WithMaxAttempts(int attempts) {
    _options.maxAttempts = std::max(attempts, 1);
    return *this;
  }
  /// In game time.
  WebRequestHelper& WithRetryDelay(float seconds) {
    _options.retryDelaySeconds = std::max(seconds, 0.0f);
    return *this;
  }
  /// The signature is appended to the finished query as it is, unescaped.
  WebRequestHelper& WithSignature(SignatureDelegate encoder, std::string parameterName) {
    _options.encoderOrNull = std::move(encoder);
    _options.signatureParameterName = std::move(parameterName);
    return *this;
  }
  WebRequestHelper& WithHeaders(hx::OrderedMap<std::string> headers) {
    _options.customHeaders = std::move(headers);
    return *this;
  }
  /// Asked after each transport failure whether to give up at once.
  WebRequestHelper& AbortRetryWhen(hx::Callback<bool(const std::string&, int)> predicate) {
    _options.abortRetryWhen = std::move(predicate);
    return *this;
  }

  /// Retries an unreadable answer too.
  hx::Routine PerformGetRequestRoutine(std::string endpoint, const TRequest& request,
                                       OnAnswer<TResponse> onSuccess, OnError onError) const {
    return Perform(std::move(endpoint), request, std::nullopt, onSuccess, onError);
  }
  /// Does not retry an unreadable answer: the server has acted on the request.
  hx::Routine PerformPostRequestRoutine(std::string endpoint, const TRequest& request,
                                        std::string jsonContent, OnAnswer<TResponse> onSuccess,
                                        OnError onError) const {
    return Perform(std::move(endpoint), request, std::move(jsonContent), onSuccess, onError);
  }

 private:
  static TResponse ParseResponse(const std::string& body) {
    if constexpr (std::is_same_v<TResponse, std::string>) {
      return body;
    } else {
      // A server with nothing to say may leave the body empty.
      const bool isBlank = body.find_first_not_of(" \t\r\n") == body.npos;
      return isBlank ? TResponse() : hx::FromJson<TResponse>(hx::Json::Parse(body));
    }
  }

  hx::Routine Perform(std::string endpoint, const TRequest& request,
                      std::optional<std::string> jsonContent, OnAnswer<TResponse> onSuccess,
                      OnError onError) const {
    detail::WebRequest call = _options;
    call.endpoint = std::move(endpoint);
    call.query = hx::ToJson(request);
    call.jsonContent = std::move(jsonContent);
    call.parseResponse = [onSuccess](const std::string& body) -> hx::Action {
      return [onSuccess, answer = ParseResponse(body)] { onSuccess(answer); };
    };
    call.onError = std::move(onError);
    return detail::Perform(std::move(call));
  }

  detail::WebRequest _options;
};

}  // namespace BriskoApi

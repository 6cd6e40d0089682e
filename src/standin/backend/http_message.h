#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace standin {

/// A request as it reached the loopback server.
struct ServerRequest {
  std::string method;
  std::string target;                          ///< Path and query, byte for byte.
  std::map<std::string, std::string> headers;  ///< By lower-case name.
  std::string body;
  bool wantsWebSocket = false;

  /// The path without its leading slashes, however many the client sent.
  std::string_view Path() const;
  /// Everything after the first "?", still encoded.
  std::string_view Query() const;
  /// The decoded value of a query parameter; empty when there is none.
  std::string Parameter(std::string_view name) const;
  /// The value of a header; empty when there is none.
  std::string Header(const std::string& lowerCaseName) const;
};

/// What the loopback server does about a request.
struct ServerReply {
  /// The status that turns the connection into a websocket.
  static constexpr int kSwitchProtocols = 101;

  int status = 200;
  std::string body = "{}";
  std::string contentType = "application/json";
  /// Beside the content type and length, by name.
  std::map<std::string, std::string> headers;
  /// Closes the connection in place of answering.
  bool drop = false;
  /// Keeps the client waiting for as long as this holds.
  std::function<bool()> holdWhile;
  /// Runs once the connection has become a websocket and can be pushed to.
  std::function<void()> onUpgraded;
};

/// Thrown by a handler to turn a request down.
struct Refusal : std::runtime_error {
  Refusal(int status, const std::string& reason, std::map<std::string, std::string> headers = {})
      : std::runtime_error(reason), status(status), headers(std::move(headers)) {}
  int status;
  /// What the status obliges the reply to name, such as the methods that a 405 allows.
  std::map<std::string, std::string> headers;
};

}  // namespace standin

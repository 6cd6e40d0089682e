#pragma once

#include <memory>
#include <string>

#include "base/json.h"

namespace standin {

/// The rewards backend, served over real HTTP and websockets on 127.0.0.1 for as long as this
/// exists. The game API is at the root. These paths need no credentials:
///
///     /generate_204  /cdn-cgi/trace  /      connectivity probes
///     /events                               the analytics upload
///     /websocket                            the push channel
///     /public-pennant/conf/...              the fallback file of ad-unit ids
///     /icons/coin.svg                       the icon of its messages
class LoopbackBackend {
 public:
  /// Keeps its accounts in `dataFolder`. `settings` is a `BackendSettings` record.
  LoopbackBackend(const std::string& dataFolder, const hx::Json& settings);
  ~LoopbackBackend();

  /// Replaces all settings. Throws `hx::JsonError`, naming the member, and then changes nothing.
  void Configure(const hx::Json& settings);

  /// Does to the configured user what the platform would do unasked. Throws on a bad action.
  ///
  ///     {"credit": 250}                 adds coins and announces them
  ///     {"message": {"bodyText": "Hi"}} pushes or queues an InGameMessage
  ///     {"binaryFrame": "CgFt"}         pushes these bytes, given in Base64
  ///     {"textFrame": "hello"}
  ///     {"closeSockets": "clean"}       or "drop"
  void Perform(const hx::Json& action);

  int Port() const;

  /// The last 500 requests, oldest first, each as
  /// {"method", "path", "target", "headers", "body", "bodyBytes", "status"}. Secret headers read
  /// "***", a body is kept up to its first 16 KB (`bodyBytes` is its whole length), and a dropped
  /// request has the status 0.
  hx::Json Requests() const;

  /// How many clients a scripted delay or stall keeps waiting at the wall clock's present time.
  int HeldRequests() const;
  /// How many pushed frames, and closes of the push channel, have not reached their client yet.
  int PushesUnderWay() const;

 private:
  class Service;
  std::unique_ptr<Service> _service;
};

}  // namespace standin

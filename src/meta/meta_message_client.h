#pragma once

#include <memory>
#include <string>

#include "base/event.h"
#include "engine/net/websocket.h"
#include "engine/scene/component.h"

namespace BriskoSDK {

/// The addresses of the platform's push channel, without a query.
struct PushEndpoints {
  std::string production;
  /// For builds whose game API address contains "dev".
  std::string development;
};

/// Keeps one websocket open to the push channel and only listens. After a failure or an unclean
/// close it reconnects with a growing back-off; out of focus it drops what arrives and waits.
class MetaMessageClient final : public hx::Component {
 public:
  enum class ConnectionState { Idle, Connecting, Connected, Suspended, Disposed };

  static constexpr int MAX_RECONNECT_ATTEMPTS = 5;
  /// Seconds of real time, multiplied by the number of failures.
  static constexpr double RECONNECT_DELAY_BASE = 2;
  static constexpr int CONNECTION_TIMEOUT_MS = 10000;

  MetaMessageClient(const std::string& userId, const std::string& apiBaseUrl,
                    const PushEndpoints& endpoints);

  hx::Event<const std::string&> OnMessageReceived;
  hx::Event<const std::string&> OnBinaryMessageReceived;
  hx::Event<> OnConnected;
  hx::Event<> OnDisconnected;
  hx::Event<const std::string&> OnError;

  ConnectionState State() const { return _state; }

  /// Starts connecting, unless that is done or under way.
  void ConnectAsync();
  /// After a manual disconnect the client does not connect again.
  void DisconnectAsync(bool isManual);
  /// Disconnects for good.
  void Dispose();
  void SetSuspended(bool isSuspended);

  void OnFocus(bool focused) override { SetSuspended(!focused); }
  void OnDestroy() override { Dispose(); }

 private:
  bool IsOpen() const { return _webSocket && _webSocket->IsOpen(); }
  void StartRetryLoop();
  hx::Routine RetryLoop();
  hx::Task<bool> AttemptConnection();
  void OpenSocket();
  void OnSocketOpened();
  void OnSocketFrame(hx::WebSocket::Frame kind, const std::string& data);
  void OnSocketError(const std::string& error);
  void OnSocketClosed(bool wasClean);

  std::string _url;
  /// Replacing it also silences the old one.
  std::unique_ptr<hx::WebSocket> _webSocket;
  /// There is one loop at most, so attempts never overlap; stopping it ends it without a word.
  hx::RoutineHandle _retryLoop;
  /// Of the latest attempt; nothing while it is under way.
  std::optional<bool> _hasConnected;
  ConnectionState _state = ConnectionState::Idle;
  bool _isDisposed = false;
  bool _isManuallyDisconnecting = false;
  bool _isSuspended = false;
};

}  // namespace BriskoSDK

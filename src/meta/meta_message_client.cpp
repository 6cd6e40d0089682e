/*
 * Drives the connection from two sides: a retry routine opens a socket and polls `_hasConnected`,
 * and the socket's handlers fill that in. Connecting, regaining focus and an unclean close all end
 * in StartRetryLoop, which refuses when the client is disposed, manually disconnected, suspended
 * or already looping. The handlers queue their public events on the main thread dispatcher, so
 * listeners hear of a change after the handler has been called, not inside it.
 */
#include "meta/meta_message_client.h"

#include "base/random.h"
#include "base/text.h"
#include "engine/scene/engine.h"
#include "platform/settings.h"
#include "sdk/core/main_thread_dispatcher.h"

using namespace hx;

namespace BriskoSDK {
namespace {

/// Raises one of `client`'s events from outside the socket's handlers.
template <class... Args, class... Values>
void Post(MetaMessageClient* client, Event<Args...>& event, Values... values) {
  // The values are copied into the closure, since the text that a handler gets by reference may be
  // gone when the queue runs. The event is captured by reference and so has to be a member of
  // `client`.
  MainThreadDispatcher::EnqueueStatic({client, [&event, values...] { event.Raise(values...); }});
}

}  // namespace

MetaMessageClient::MetaMessageClient(const std::string& userId, const std::string& apiBaseUrl,
                                     const PushEndpoints& endpoints)
    : _url((Contains(apiBaseUrl, "dev") ? endpoints.development : endpoints.production) +
           "?userId=" + UrlEncode(userId) +
           "&packageName=" + UrlEncode(platform::App().packageId)) {
  if (!Engine::Current().HasFocus()) SetSuspended(true);
}

void MetaMessageClient::ConnectAsync() {
  if (!IsOpen()) StartRetryLoop();
}

void MetaMessageClient::DisconnectAsync(bool isManual) {
  if (isManual) _isManuallyDisconnecting = true;
  _retryLoop.Stop();
  if (IsOpen()) _webSocket->Close();
}

void MetaMessageClient::Dispose() {
  // Set before the disconnect, so that a close it sets off cannot start a new loop. A second call,
  // as from OnDestroy after an explicit Dispose, ends here.
  if (std::exchange(_isDisposed, true)) return;
  _state = ConnectionState::Disposed;
  DisconnectAsync(false);
  _webSocket.reset();
}

// Suspending stops the loop but leaves an open socket open, and OnSocketFrame drops what it
// brings. Resuming may therefore find it still open, and ConnectAsync then has nothing to do.
void MetaMessageClient::SetSuspended(bool isSuspended) {
  if (_isDisposed) return;
  _isSuspended = isSuspended;
  if (isSuspended) {
    _retryLoop.Stop();
    _state = ConnectionState::Suspended;
  } else {
    _state = IsOpen() ? ConnectionState::Connected : ConnectionState::Idle;
    ConnectAsync();
  }
}

void MetaMessageClient::StartRetryLoop() {
  if (_isDisposed || _isManuallyDisconnecting || _isSuspended || _retryLoop.IsRunning()) return;
  _retryLoop = StartRoutine(RetryLoop());
}

Routine MetaMessageClient::RetryLoop() {
  co_await NextFrame{};  // the caller may be a handler of the socket that is about to be replaced
  for (int attempts = 1; attempts <= MAX_RECONNECT_ATTEMPTS; ++attempts) {
    if (co_await AttemptConnection()) co_return;
    // The first failure is followed by 2000 ms plus a random part of up to about 500, the fifth by
    // 10000 plus up to about 2500, and only then is the error raised.
    const int delayMs = static_cast<int>(attempts * RECONNECT_DELAY_BASE * 1000);
    co_await RealSeconds{(delayMs + Random::Range(0, delayMs / 4)) / 1000.0};
  }
  OnError.Raise("Max reconnect attempts reached");
}

Task<bool> MetaMessageClient::AttemptConnection() {
  if (IsOpen()) co_return true;
  _state = ConnectionState::Connecting;
  OpenSocket();

  const double deadline = Time::Real() + CONNECTION_TIMEOUT_MS / 1000.0;
  co_await Until(
      [this, deadline] { return _hasConnected.has_value() || Time::Real() >= deadline; });
  // No handler has answered in time. Dropping the socket keeps a late open from passing for a
  // success while the loop waits.
  if (!_hasConnected.has_value()) {
    _state = ConnectionState::Idle;
    _webSocket.reset();
  }
  co_return _hasConnected.value_or(false);
}

void MetaMessageClient::OpenSocket() {
  // Cleared first, or the wait would take the previous attempt's result for this one's.
  _hasConnected.reset();
  _webSocket = std::make_unique<WebSocket>(_url);
  _webSocket->opened.Add(this, &MetaMessageClient::OnSocketOpened);
  _webSocket->received.Add(this, &MetaMessageClient::OnSocketFrame);
  _webSocket->failed.Add(this, &MetaMessageClient::OnSocketError);
  _webSocket->closed.Add(this, &MetaMessageClient::OnSocketClosed);
  _webSocket->Connect();
}

void MetaMessageClient::OnSocketOpened() {
  _state = ConnectionState::Connected;
  Post(this, OnConnected);
  _hasConnected = true;
}

void MetaMessageClient::OnSocketFrame(WebSocket::Frame kind, const std::string& data) {
  if (data.empty() || _isSuspended) return;
  Post(this, kind == WebSocket::Frame::Binary ? OnBinaryMessageReceived : OnMessageReceived, data);
}

// This also undoes a success that the loop has not seen yet: the close that follows finds that
// loop still running, and could not start another.
void MetaMessageClient::OnSocketError(const std::string& error) {
  Post(this, OnError, error);
  _hasConnected = false;
}

void MetaMessageClient::OnSocketClosed(bool wasClean) {
  _state = _isSuspended ? ConnectionState::Suspended : ConnectionState::Idle;
  Post(this, OnDisconnected);
  // A close with no result yet counts as a failure, which ends the wait at once instead of at the
  // deadline. A result that is already there stays.
  _hasConnected = _hasConnected.value_or(false);
  if (!wasClean) StartRetryLoop();
}

}  // namespace BriskoSDK

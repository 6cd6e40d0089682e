/*
 * Runs websocket connections as coroutines on one io_context, which the frame thread polls.
 * `Connect` creates a `Connection` that its own coroutine keeps alive, while the `WebSocket` holds
 * only a weak pointer to it. `Dial` resolves, connects and, for wss, secures the socket, then
 * gives the stream to `Listen`, which reads until an exception leads to `End`. News for the owner
 * travels through a mailbox, so listeners run outside the socket operations.
 */
#include "engine/net/websocket.h"

#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/connect.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "engine/net/loopback.h"
#include "engine/net/url.h"
#include "engine/scene/engine.h"
#include "engine/scene/mailbox.h"

namespace hx {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using TlsStream = asio::ssl::stream<Tcp::socket&>;
template <class Transport>
using Stream = beast::websocket::stream<Transport&, /*deflateSupported=*/false>;

constexpr std::chrono::seconds kLongestClose{5};

/// Drives all sockets from the frame thread, with calls that never block.
class SocketLoop final : public System {
 public:
  SocketLoop() { Engine::Use<LoopbackTraffic>().AddClient({this, &SocketLoop::Pump}); }

  void BeginFrame() override { Pump(); }

  int loopbackAttempts = 0;
  asio::io_context context{1};

 private:
  // Counts only attempts that are still opening; an established connection does not hold time
  // back.
  int Pump() {
    if (!context.stopped()) context.poll();  // it stops when it runs out of work
    return loopbackAttempts;
  }
};

/// Trusts the system's folder of certificates. Parsing its bundle would stall the frame.
asio::ssl::context VerifyingContext() {
  asio::ssl::context context(asio::ssl::context::tls_client);
  context.set_verify_mode(asio::ssl::verify_peer);
  SSL_CTX_set_default_verify_dir(context.native_handle());
  return context;
}

}  // namespace

/// Owned by its pending operations, so it outlives its `WebSocket` for the closing handshake and
/// ends with the engine at the latest.
class WebSocket::Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(WebSocket& owner, SocketLoop& loop)
      : _owner(owner), _loop(loop), _address(owner._url) {}

  void Start() {
    // A context that ran out of work stays stopped, and `Pump` would then skip the new coroutine.
    _loop.context.restart();
    asio::co_spawn(_loop.context, Run(shared_from_this()), asio::detached);
  }

  void Close() {
    // Only the first call acts. `_closeCleanly` exists once the websocket handshake is done;
    // before that, cancelling the look-up and closing the socket makes the pending step fail,
    // which ends the coroutine.
    if (std::exchange(_isClosing, true)) return;
    if (_closeCleanly) return _closeCleanly();
    boost::system::error_code ignored;
    _resolver.cancel();
    _socket.close(ignored);
  }

 private:
  // `self` is taken by value, so the coroutine's frame owns the connection until `End` has run.
  static asio::awaitable<void> Run(std::shared_ptr<Connection> self) {
    try {
      co_await self->Dial();
    } catch (const boost::system::system_error& error) {
      self->End(error.code().message());
    } catch (const std::exception& error) {
      self->End(error.what());
    }
  }

  /// Like everything that it awaits, this ends only by throwing.
  asio::awaitable<void> Dial() {
    // An address that cannot be parsed becomes an empty `Url`, whose scheme then fails the check
    // below.
    const Url url = Url::Parse(_address).value_or(Url{});
    const bool isSecure = url.scheme == "wss";
    if (!isSecure && url.scheme != "ws") throw std::invalid_argument("The address is not valid");
    SetAwaited(url.IsLoopback());

    const std::string host = url.BareHost();
    const std::string port = !url.port.empty() ? url.port : isSecure ? "443" : "80";
    const auto endpoints = co_await _resolver.async_resolve(host, port, asio::use_awaitable);
    // The look-up may have succeeded just before `Close` cancelled it. Going on would open the
    // closed socket again.
    if (_isClosing) throw std::runtime_error("Given up");
    co_await asio::async_connect(_socket, endpoints, asio::use_awaitable);
    if (!isSecure) co_return co_await Listen(_plain.emplace(_socket), url);

    asio::ssl::context trust = VerifyingContext();
    TlsStream& tls = _tls.emplace(_socket, trust);
    tls.set_verify_callback(asio::ssl::host_name_verification(host));
    // Names the host during the TLS handshake, so that a server with several certificates can pick
    // the right one. It has to be set before the handshake starts.
    SSL_set_tlsext_host_name(tls.native_handle(), host.c_str());
    co_await tls.async_handshake(TlsStream::client, asio::use_awaitable);
    co_await Listen(_secure.emplace(tls), url);
  }

  template <class Transport>
  asio::awaitable<void> Listen(Stream<Transport>& stream, Url url) {
    const std::string authority = url.port.empty() ? url.host : url.host + ":" + url.port;
    co_await stream.async_handshake(authority, url.target, asio::use_awaitable);
    if (_isClosing) throw std::runtime_error("Given up");
    // An open connection may stay silent for as long as it likes, so waiting for it would hold up
    // a headless run.
    SetAwaited(false);
    _closeCleanly = [this, &stream] {
      stream.set_option(beast::websocket::stream_base::timeout{
          kLongestClose, beast::websocket::stream_base::none(), false});
      // The handler does nothing but hold `self`, which keeps the stream alive until the close
      // completes, even if the coroutine ends first.
      stream.async_close(beast::websocket::close_code::normal,
                         [self = shared_from_this()](auto) {});
    };
    stream.control_callback([this](beast::websocket::frame_type type, beast::string_view) {
      if (type != beast::websocket::frame_type::close) return;
      _peerClosed = true;
      // Or the read would go on until the peer also hangs up, which it may never do.
      boost::system::error_code ignored;
      _socket.shutdown(Tcp::socket::shutdown_receive, ignored);
    });
    TellUnlessClosing([](WebSocket& socket) {
      socket._isOpen = true;
      socket.opened.Raise();
    });

    // `async_read` appends to the buffer, so it is cleared between messages. The data is copied
    // out because the buffer is used again before the mailbox need have delivered.
    for (beast::flat_buffer buffer;; buffer.clear()) {
      co_await stream.async_read(buffer, asio::use_awaitable);
      TellUnlessClosing([frame = stream.got_text() ? Frame::Text : Frame::Binary,
                         data = beast::buffers_to_string(buffer.data())](WebSocket& socket) {
        socket.received.Raise(frame, data);
      });
    }
  }

  void End(std::string reason) {
    SetAwaited(false);
    _closeCleanly = nullptr;
    boost::system::error_code ignored;
    _socket.close(ignored);
    const bool clean = _peerClosed || _isClosing;
    _mailbox.Post([owner = _owner, clean, reason = std::move(reason)] {
      // The owner is checked before each step because a listener of `failed` may destroy the
      // socket.
      if (owner) owner->_isOpen = false;
      if (owner && !clean) owner->failed.Raise(reason);
      if (owner) owner->closed.Raise(clean);
    });
  }

  template <class Tell>
  void TellUnlessClosing(Tell tell) {
    _mailbox.Post([owner = _owner, tell = std::move(tell)] {
      // Checked on delivery and not on posting, since `Close` may be called in between.
      if (owner && !owner->_isClosing) tell(*owner);
    });
  }

  void SetAwaited(bool awaited) {
    // Going from false to true adds 1, from true to false takes 1 away, and a repeated value adds
    // 0. `End` can therefore call this whether or not `Listen` already has.
    _loop.loopbackAttempts += awaited - std::exchange(_isAwaited, awaited);
  }

  Ref<WebSocket> _owner;
  SocketLoop& _loop;
  std::string _address;
  Mailbox _mailbox = Mailbox::OfCurrentEngine();
  Tcp::resolver _resolver{_loop.context};
  // The streams below refer to this socket, and the secure one to `_tls`. Members are destroyed in
  // reverse order, so each must stay declared after what it uses.
  Tcp::socket _socket{_loop.context};
  std::optional<TlsStream> _tls;
  std::optional<Stream<Tcp::socket>> _plain;
  std::optional<Stream<TlsStream>> _secure;
  Action _closeCleanly;
  bool _isAwaited = false;
  bool _peerClosed = false;
  bool _isClosing = false;
};

WebSocket::WebSocket(std::string url) : _url(std::move(url)) {}

WebSocket::~WebSocket() { Close(); }

void WebSocket::Connect() {
  if (std::exchange(_hasStarted, true)) return;
  const auto connection = std::make_shared<Connection>(*this, Engine::Use<SocketLoop>());
  _connection = connection;
  connection->Start();
}

void WebSocket::Close() {
  _isOpen = false;
  _isClosing = true;
  if (const auto connection = _connection.lock()) connection->Close();
}

}  // namespace hx

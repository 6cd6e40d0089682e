#include "standin/backend/loopback_server.h"

#include <atomic>
#include <deque>
#include <future>
#include <thread>
#include <vector>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "base/guard.h"

namespace standin {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using beast::error_code;
using namespace std::chrono_literals;

using RawRequest = http::request<http::string_body>;

constexpr size_t kMaxHeaderBytes = 16 * 1024;
constexpr size_t kMaxBodyBytes = 1024 * 1024;
/// How long a client may take over sending a request or reading its answer.
constexpr auto kPatience = 10s;
/// How often held replies are looked at, and the pause after a failed accept.
constexpr auto kTick = 10ms;

ServerRequest Describe(const RawRequest& raw) {
  ServerRequest request{.method = raw.method_string(),
                        .target = raw.target(),
                        .body = raw.body(),
                        .wantsWebSocket = beast::websocket::is_upgrade(raw)};
  for (const auto& field : raw) {
    request.headers[boost::to_lower_copy(std::string(field.name_string()))] = field.value();
  }
  return request;
}

ServerReply PlainReply(http::status status, std::string text) {
  return {.status = static_cast<int>(status), .body = std::move(text), .contentType = "text/plain"};
}

http::status StatusOfUnreadable(error_code error) {
  if (error == http::error::body_limit) return http::status::payload_too_large;
  if (error == http::error::header_limit) return http::status::request_header_fields_too_large;
  return http::status::bad_request;
}

}  // namespace

struct LoopbackServer::State {
  void Accept();
  void Hold(std::shared_ptr<Connection> connection);
  void ReleaseDue();

  Handler handler;
  std::atomic<int> pushesUnderWay = 0;
  asio::io_context io{1};
  tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
  const int port = acceptor.local_endpoint().port();
  asio::steady_timer acceptTimer{io};
  asio::steady_timer holdTimer{io};
  std::vector<std::shared_ptr<Connection>> held;
  std::atomic<int> heldCount = 0;
  std::vector<std::weak_ptr<PushSocket>> sockets;
  std::thread thread;
};

/// A websocket that only sends. It lives as long as one of its operations is under way.
class LoopbackServer::PushSocket : public std::enable_shared_from_this<PushSocket> {
 public:
  PushSocket(State& server, tcp::socket socket, ServerRequest opening)
      : opening(std::move(opening)), _server(server), _stream(std::move(socket)) {
    _stream.read_message_max(kMaxHeaderBytes);
    _stream.control_callback([this](beast::websocket::frame_type type, beast::string_view) {
      if (type == beast::websocket::frame_type::pong) CountUnderWay(-1);
    });
  }
  ~PushSocket() { CountUnderWay(-_underWay); }

  void Accept(const RawRequest& request) {
    _stream.async_accept(request, [self = shared_from_this()](error_code error) {
      if (error) return;
      self->Read();
      self->WriteNext();
    });
  }

  void Send(std::string bytes, FrameKind kind) {
    CountUnderWay(1);
    _frames.push_back({std::move(bytes), kind});
    if (!_isBusy) WriteNext();
  }

  void Close(bool clean) {
    CountUnderWay(1);  // until the client has hung up too
    if (!clean) {
      error_code ignored;
      _stream.next_layer().shutdown(tcp::socket::shutdown_send, ignored);
      return;
    }
    _isClosing = true;
    if (!_isBusy) WriteNext();
  }

  const ServerRequest opening;

 private:
  struct Frame {
    std::string bytes;
    FrameKind kind;
  };

  // Nothing is expected, but only a pending read answers pings and closes.
  void Read() {
    _input.clear();
    _stream.async_read(_input, [self = shared_from_this()](error_code error, size_t) {
      if (!error) self->Read();
    });
  }

  void WriteNext() {
    _isBusy = !_frames.empty() || _isClosing;
    if (!_frames.empty()) {
      _stream.binary(_frames.front().kind == FrameKind::Binary);
      _stream.async_write(asio::buffer(_frames.front().bytes),
                          [self = shared_from_this()](error_code error, size_t) {
                            self->_frames.pop_front();
                            if (!error) self->AskForReceipt();
                          });
    } else if (_isClosing) {
      _stream.async_close(beast::websocket::normal, [self = shared_from_this()](error_code) {});
    }
  }

  // The pong tells that the client has read the frame before it.
  void AskForReceipt() {
    _stream.async_ping({}, [self = shared_from_this()](error_code error) {
      if (!error) self->WriteNext();
    });
  }

  void CountUnderWay(int change) {
    change = std::max(change, -_underWay);
    _underWay += change;
    _server.pushesUnderWay += change;
  }

  State& _server;
  int _underWay = 0;
  beast::websocket::stream<tcp::socket, false> _stream;
  beast::flat_buffer _input;
  std::deque<Frame> _frames;
  bool _isBusy = true;  // with the opening handshake, at first
  bool _isClosing = false;
};

/// One request and its reply. Connections are not reused, so that a client cannot mistake a
/// scripted drop for a stale connection and quietly try again.
class LoopbackServer::Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(State& server, tcp::socket socket)
      : _server(server), _socket(std::move(socket)), _deadline(server.io) {
    _parser.header_limit(kMaxHeaderBytes);
    _parser.body_limit(kMaxBodyBytes);
  }

  void Read() {
    LimitTime();
    http::async_read(_socket, _input, _parser,
                     [self = shared_from_this()](error_code error, size_t) {
                       self->_deadline.cancel();
                       self->OnRequest(error);
                     });
  }

  /// Sends the reply unless it is still to be held; false while the client keeps waiting.
  bool TryReply() {
    if (_reply.holdWhile && _reply.holdWhile()) return HasClientLeft();
    if (_reply.drop) return true;
    _reply.status == ServerReply::kSwitchProtocols ? Upgrade() : Write();
    return true;
  }

 private:
  void OnRequest(error_code error) {
    try {
      _reply = error ? PlainReply(StatusOfUnreadable(error), error.message())
                     : _server.handler(Describe(_parser.get()));
    } catch (const std::exception& failure) {
      _reply = PlainReply(http::status::internal_server_error, failure.what());
    }
    if (!TryReply()) _server.Hold(shared_from_this());
  }

  bool HasClientLeft() {
    char byte = 0;
    error_code error;
    _socket.non_blocking(true, error);
    _socket.receive(asio::buffer(&byte, 1), tcp::socket::message_peek, error);
    return error && error != asio::error::would_block;
  }

  void Upgrade() {
    const auto socket =
        std::make_shared<PushSocket>(_server, std::move(_socket), Describe(_parser.get()));
    std::erase_if(_server.sockets, [](const auto& other) { return other.expired(); });
    _server.sockets.push_back(socket);
    socket->Accept(_parser.get());
    if (_reply.onUpgraded) hx::Guarded("the loopback server", _reply.onUpgraded);
  }

  void Write() {
    _response.result(_reply.status);
    _response.keep_alive(false);
    _response.set(http::field::content_type, _reply.contentType);
    for (const auto& [name, value] : _reply.headers) _response.set(name, value);
    if (_response.result() != http::status::no_content) {
      _response.content_length(_reply.body.size());
      if (_parser.get().method() != http::verb::head) _response.body() = std::move(_reply.body);
    }
    LimitTime();
    http::async_write(_socket, _response, [self = shared_from_this()](error_code error, size_t) {
      self->_socket.shutdown(tcp::socket::shutdown_send, error);
      self->Drain();
    });
  }

  // Closing with unread input resets the connection, which can cost the client its answer.
  void Drain() {
    _socket.async_read_some(_input.prepare(4096),
                            [self = shared_from_this()](error_code error, size_t) {
                              if (!error) self->Drain();
                            });
  }

  void LimitTime() {
    _deadline.expires_after(kPatience);
    _deadline.async_wait([weak = weak_from_this()](error_code error) {
      if (const auto self = weak.lock(); self && !error) self->_socket.close(error);
    });
  }

  State& _server;
  tcp::socket _socket;
  asio::steady_timer _deadline;
  beast::flat_buffer _input;
  http::request_parser<http::string_body> _parser;
  ServerReply _reply;
  http::response<http::string_body> _response;
};

void LoopbackServer::State::Accept() {
  acceptor.async_accept([this](error_code error, tcp::socket socket) {
    if (error) {  // out of file handles, most likely
      acceptTimer.expires_after(kTick);
      return acceptTimer.async_wait([this](error_code) { Accept(); });
    }
    socket.set_option(tcp::no_delay(true), error);
    std::make_shared<Connection>(*this, std::move(socket))->Read();
    Accept();
  });
}

void LoopbackServer::State::Hold(std::shared_ptr<Connection> connection) {
  held.push_back(std::move(connection));
  ReleaseDue();
}

void LoopbackServer::State::ReleaseDue() {
  std::erase_if(held, [](const auto& connection) { return connection->TryReply(); });
  heldCount = static_cast<int>(held.size());
  if (held.empty()) return;
  holdTimer.expires_after(kTick);
  holdTimer.async_wait([this](error_code cancelled) {
    if (!cancelled) ReleaseDue();
  });
}

LoopbackServer::LoopbackServer(Handler handler) : _state(std::make_unique<State>()) {
  _state->handler = std::move(handler);
  _state->Accept();
  _state->thread = std::thread([&io = _state->io] { io.run(); });
}

LoopbackServer::~LoopbackServer() {
  _state->io.stop();
  _state->thread.join();
}

int LoopbackServer::Port() const { return _state->port; }

void LoopbackServer::Run(const std::function<void()>& work) {
  std::packaged_task<void()> task(work);
  std::future<void> done = task.get_future();
  asio::post(_state->io, [task = std::move(task)]() mutable { task(); });
  done.get();
}

int LoopbackServer::HeldRequests() {
  if (_state->heldCount > 0) Run([this] { _state->ReleaseDue(); });
  return _state->heldCount;
}

int LoopbackServer::PushesUnderWay() const { return _state->pushesUnderWay; }

int LoopbackServer::Push(const SocketFilter& filter, const std::string& frame, FrameKind kind) {
  int count = 0;
  for (const auto& weak : _state->sockets) {
    const auto socket = weak.lock();
    if (!socket || !filter(socket->opening)) continue;
    socket->Send(frame, kind);
    ++count;
  }
  return count;
}

void LoopbackServer::CloseSockets(bool clean) {
  for (const auto& weak : std::exchange(_state->sockets, {})) {
    if (const auto socket = weak.lock()) socket->Close(clean);
  }
}

}  // namespace standin

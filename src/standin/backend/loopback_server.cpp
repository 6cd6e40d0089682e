#include "standin/backend/loopback_server.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <future>
#include <list>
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
#include <fmt/core.h>
#include <sys/resource.h>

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
/// How long a client may take over sending its request, or a websocket over its handshake.
constexpr auto kRequestPatience = 5s;
/// How long a client may take over reading an answer.
constexpr auto kPatience = 10s;
/// A websocket that answers nothing for this long is closed; halfway, it is pinged.
constexpr auto kLongestSilence = 60s;
/// What the pings that ask whether a frame has been read carry, to tell their pongs apart from
/// those of the pings that keep a quiet socket alive.
constexpr std::string_view kReceiptPing = "receipt";
/// The most connections, websockets included, that are open at once. The game needs a few; past
/// that, the oldest gives way to the newest.
constexpr size_t kMostConnections = 256;
/// The share of the descriptors that the process may open that the server may take, so that the
/// game keeps what it needs for its own files.
constexpr size_t kShareOfDescriptors = 4;
/// Headers that are read as one value. Sent twice, one layer could read one copy and another
/// layer the other.
constexpr std::string_view kSingleHeaders[] = {
    "Host",    "Content-Length",    "Authorization",        "X-Api-Token",
    "Upgrade", "Sec-WebSocket-Key", "Sec-WebSocket-Version"};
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

size_t MostConnections() {
  rlimit descriptors{};
  if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0) return kMostConnections;
  return std::clamp<size_t>(descriptors.rlim_cur / kShareOfDescriptors, 8, kMostConnections);
}

/// The header that a request repeats of those read as one value; empty when there is none.
std::string_view RepeatedHeader(const RawRequest& raw) {
  for (const std::string_view name : kSingleHeaders) {
    if (raw.count(name) > 1) return name;
  }
  return {};
}

http::status StatusOfUnreadable(error_code error) {
  if (error == http::error::body_limit) return http::status::payload_too_large;
  if (error == http::error::header_limit) return http::status::request_header_fields_too_large;
  return http::status::bad_request;
}

}  // namespace

/// A place among the open connections, held for as long as its connection lives. The oldest is
/// dropped to make room for a new connection once there are too many.
class LoopbackServer::Slot {
 public:
  struct Place {
    std::function<void()> drop;
    bool isDropped = false;
  };

  Slot(State& server, std::function<void()> drop);
  Slot(const Slot&) = delete;
  ~Slot();

 private:
  State& _server;
  std::list<Place>::iterator _place;
};

/// A frame on its way to the websockets that it was sent to, which tells when none took it in.
struct LoopbackServer::Delivery {
  explicit Delivery(std::function<void()> onLost) : onLost(std::move(onLost)) {}

  void Settle(bool isTaken) {
    wasTaken |= isTaken;
    if (--pending == 0 && !wasTaken && onLost) hx::Guarded("the loopback server", onLost);
  }

  std::function<void()> onLost;
  int pending = 0;
  bool wasTaken = false;
};

struct LoopbackServer::State {
  void Accept();
  /// Drops the oldest connections until one more fits.
  void MakeRoom();
  void Hold(std::shared_ptr<Connection> connection);
  void ReleaseDue();

  Handler handler;
  std::atomic<int> pushesUnderWay = 0;
  /// Every connection and websocket, oldest first; those dropped stay until they have ended.
  /// Before the context, whose handlers own the connections.
  std::list<Slot::Place> places;
  size_t openCount = 0;
  const size_t mostOpen = MostConnections();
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

LoopbackServer::Slot::Slot(State& server, std::function<void()> drop)
    : _server(server), _place(server.places.insert(server.places.end(), {std::move(drop)})) {
  ++server.openCount;
}

LoopbackServer::Slot::~Slot() {
  if (!_place->isDropped) --_server.openCount;
  _server.places.erase(_place);
}

/// A websocket that only sends. It lives as long as one of its operations is under way; a frame
/// that it has not seen read by then counts as lost.
class LoopbackServer::PushSocket : public std::enable_shared_from_this<PushSocket> {
 public:
  PushSocket(State& server, tcp::socket socket, ServerRequest opening)
      : opening(std::move(opening)),
        _server(server),
        _stream(std::move(socket)),
        _slot(server, [this] { Drop(); }) {
    _stream.read_message_max(kMaxHeaderBytes);
    _stream.set_option(beast::websocket::stream_base::timeout{kRequestPatience, kLongestSilence,
                                                              /*keep_alive_pings=*/true});
    _stream.control_callback([this](beast::websocket::frame_type type, beast::string_view data) {
      if (type != beast::websocket::frame_type::pong || data != kReceiptPing) return;
      CountUnderWay(-1);
      if (_unconfirmed.empty()) return;
      _unconfirmed.front()->Settle(true);
      _unconfirmed.pop_front();
    });
  }
  ~PushSocket() {
    CountUnderWay(-_underWay);
    for (const Frame& frame : _frames) frame.delivery->Settle(false);
    for (const auto& delivery : _unconfirmed) delivery->Settle(false);
  }

  /// Runs `onOpen` once the handshake has succeeded.
  void Accept(const RawRequest& request, std::function<void()> onOpen) {
    _stream.async_accept(request,
                         [self = shared_from_this(), onOpen = std::move(onOpen)](error_code error) {
                           if (error) return;
                           self->_isOpen = true;
                           self->Read();
                           if (onOpen) hx::Guarded("the loopback server", onOpen);
                           self->WriteNext();
                         });
  }

  void Send(std::string bytes, FrameKind kind, std::shared_ptr<Delivery> delivery) {
    CountUnderWay(1);
    ++delivery->pending;
    _frames.push_back({std::move(bytes), kind, std::move(delivery)});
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

  /// Until then a push leaves it out, so that the messages that waited go first.
  bool IsOpen() const { return _isOpen; }

  const ServerRequest opening;

 private:
  struct Frame {
    std::string bytes;
    FrameKind kind;
    std::shared_ptr<Delivery> delivery;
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
                            Frame frame = std::move(self->_frames.front());
                            self->_frames.pop_front();
                            if (error) return frame.delivery->Settle(false);
                            self->_unconfirmed.push_back(std::move(frame.delivery));
                            self->AskForReceipt();
                          });
    } else if (_isClosing) {
      _stream.async_close(beast::websocket::normal, [self = shared_from_this()](error_code) {});
    }
  }

  // The pong tells that the client has read the frame before it.
  void AskForReceipt() {
    _stream.async_ping(beast::websocket::ping_data(kReceiptPing.data(), kReceiptPing.size()),
                       [self = shared_from_this()](error_code error) {
                         if (!error) self->WriteNext();
                       });
  }

  void CountUnderWay(int change) {
    change = std::max(change, -_underWay);
    _underWay += change;
    _server.pushesUnderWay += change;
  }

  void Drop() {
    error_code ignored;
    _stream.next_layer().close(ignored);
  }

  State& _server;
  int _underWay = 0;
  beast::websocket::stream<tcp::socket, false> _stream;
  beast::flat_buffer _input;
  std::deque<Frame> _frames;
  /// The frames written whose receipt has not come yet, in the order of their pings.
  std::deque<std::shared_ptr<Delivery>> _unconfirmed;
  bool _isBusy = true;  // with the opening handshake, at first
  bool _isClosing = false;
  bool _isOpen = false;
  Slot _slot;
};

/// One request and its reply. Connections are not reused, so that a client cannot mistake a
/// scripted drop for a stale connection and quietly try again.
class LoopbackServer::Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(State& server, tcp::socket socket)
      : _server(server),
        _socket(std::move(socket)),
        _deadline(server.io),
        _slot(server, [this] { Drop(); }) {
    _parser.header_limit(kMaxHeaderBytes);
    _parser.body_limit(kMaxBodyBytes);
  }

  void Read() {
    LimitTime(kRequestPatience);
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
      const std::string_view repeated = error ? "" : RepeatedHeader(_parser.get());
      if (error) {
        _reply = PlainReply(StatusOfUnreadable(error), error.message());
      } else if (!repeated.empty()) {
        _reply = PlainReply(http::status::bad_request, fmt::format("{} is repeated", repeated));
      } else {
        _reply = _server.handler(Describe(_parser.get()));
      }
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
    socket->Accept(_parser.get(), std::move(_reply.onUpgraded));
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
    LimitTime(kPatience);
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

  void LimitTime(std::chrono::seconds patience) {
    _deadline.expires_after(patience);
    _deadline.async_wait([weak = weak_from_this()](error_code error) {
      if (const auto self = weak.lock(); self && !error) self->_socket.close(error);
    });
  }

  void Drop() {
    error_code ignored;
    _deadline.cancel();
    _socket.close(ignored);
  }

  State& _server;
  tcp::socket _socket;
  asio::steady_timer _deadline;
  beast::flat_buffer _input;
  http::request_parser<http::string_body> _parser;
  ServerReply _reply;
  http::response<http::string_body> _response;
  Slot _slot;
};

void LoopbackServer::State::Accept() {
  acceptor.async_accept([this](error_code error, tcp::socket socket) {
    if (error) {  // out of file handles, most likely
      acceptTimer.expires_after(kTick);
      return acceptTimer.async_wait([this](error_code) { Accept(); });
    }
    socket.set_option(tcp::no_delay(true), error);
    MakeRoom();
    std::make_shared<Connection>(*this, std::move(socket))->Read();
    Accept();
  });
}

void LoopbackServer::State::MakeRoom() {
  for (auto place = places.begin(); openCount >= mostOpen && place != places.end(); ++place) {
    if (std::exchange(place->isDropped, true)) continue;
    --openCount;
    place->drop();
  }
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

int LoopbackServer::Push(const SocketFilter& filter, const std::string& frame, FrameKind kind,
                         std::function<void()> onLost) {
  const auto delivery = std::make_shared<Delivery>(std::move(onLost));
  int count = 0;
  for (const auto& weak : _state->sockets) {
    const auto socket = weak.lock();
    if (!socket || !socket->IsOpen() || !filter(socket->opening)) continue;
    socket->Send(frame, kind, delivery);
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

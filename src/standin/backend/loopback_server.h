#pragma once

#include <functional>
#include <memory>
#include <string>

#include "standin/backend/http_message.h"

namespace standin {

/// An HTTP and websocket server on a free port of 127.0.0.1, with a thread of its own.
/// The handler, and whatever is passed to `Run`, run on that thread, one at a time.
///
/// It holds up to a quarter of the descriptors that the process may open, and at most 256
/// connections: past that, the oldest connection or websocket gives way to the newest. A client
/// has a few seconds to send its request, and a websocket that answers no ping for a minute is
/// closed. Requests that repeat a header read as one value, such as Host, are refused.
class LoopbackServer {
 public:
  using Handler = std::function<ServerReply(const ServerRequest&)>;
  /// Picks websockets by the request that opened them.
  using SocketFilter = std::function<bool(const ServerRequest&)>;

  enum class FrameKind { Binary, Text };

  explicit LoopbackServer(Handler handler);
  ~LoopbackServer();

  int Port() const;

  /// Runs `work` on the server's thread and waits for it; what it throws is thrown here.
  void Run(const std::function<void()>& work);

  /// Sends the held replies that are due, and counts the clients that are still kept waiting.
  int HeldRequests();
  /// How many frames and closes the clients have yet to take in. From any thread.
  int PushesUnderWay() const;

  /// Sends a frame on the chosen websockets, and counts them. Only on the server's thread.
  /// `onLost` runs there if every one of them ends before its client has read the frame.
  int Push(const SocketFilter& filter, const std::string& frame, FrameKind kind,
           std::function<void()> onLost = {});

  /// Ends every websocket, with or without a closing handshake. Only on the server's thread.
  void CloseSockets(bool clean);

 private:
  struct State;
  class Slot;
  struct Delivery;
  class Connection;
  class PushSocket;

  std::unique_ptr<State> _state;
};

}  // namespace standin

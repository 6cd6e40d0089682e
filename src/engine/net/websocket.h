#pragma once

#include <memory>
#include <string>

#include "base/event.h"

namespace hx {

/// A websocket client that only listens: ws, or wss with a verified certificate. Its events come on
/// the frame thread, never inside a call to it, and not while the app is paused. Destroying it
/// closes the connection, and no event follows; a listener may do so.
class WebSocket final : public Tracked {
 public:
  enum class Frame { Text, Binary };

  explicit WebSocket(std::string url);
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;
  ~WebSocket() override;

  /// Starts the one attempt that this socket makes. It has no time-out of its own.
  void Connect();
  /// Closes an open connection cleanly, or gives up an attempt. `closed` follows.
  void Close();
  /// True from `opened` until `Close` or `closed`.
  bool IsOpen() const { return _isOpen; }

  Event<> opened;
  Event<Frame, const std::string&> received;
  /// The attempt failed or the connection broke. An unclean `closed` follows.
  Event<const std::string&> failed;
  /// Always the last event. Clean means that one of the two sides asked for it.
  Event<bool /*clean*/> closed;

 private:
  class Connection;

  std::string _url;
  std::weak_ptr<Connection> _connection;
  bool _hasStarted = false;
  bool _isOpen = false;
  bool _isClosing = false;
};

}  // namespace hx

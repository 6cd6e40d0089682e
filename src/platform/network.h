#pragma once

#include <string>
#include <vector>

#include "base/callback.h"

namespace platform {

enum class Reachability { None, Mobile, LocalNetwork };

struct NetworkInterface {
  std::string name;
  bool isUp = true;
  bool isPointToPoint = false;
};

/// What the operating system knows of the network. Requests go through engine/net.
class Network {
 public:
  virtual ~Network() = default;

  virtual Reachability GetReachability() const = 0;
  /// In the system's order. Throws when they cannot be listed.
  virtual std::vector<NetworkInterface> Interfaces() const = 0;
  /// Answers with the round trip in milliseconds, or a negative number for a failure.
  virtual void Ping(const std::string& address, hx::Callback<void(int milliseconds)> onDone) = 0;
};

}  // namespace platform

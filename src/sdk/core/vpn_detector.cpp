#include "sdk/core/vpn_detector.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "engine/scene/time.h"
#include "platform/network.h"
#include "platform/services.h"

namespace BriskoSDK {
namespace {

constexpr std::array kTunnelNames{"tap",  "tun", "ppp",       "ipsec", "pptp",
                                  "utun", "wg",  "wireguard", "zt",    "tailscale"};

bool IsTunnel(const platform::NetworkInterface& interface) {
  if (!interface.isUp) return false;
  return interface.isPointToPoint ||
         std::any_of(kTunnelNames.begin(), kTunnelNames.end(), [&](const char* fragment) {
           return hx::ContainsIgnoreCase(interface.name, fragment);
         });
}

std::optional<std::string> FindTunnel() {
  try {
    for (const auto& interface : platform::Get<platform::Network>().Interfaces()) {
      if (IsTunnel(interface)) return interface.name;
    }
    return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;  // a device that will not list its interfaces gets the benefit of the
                          // doubt
  }
}

}  // namespace

bool VPNDetector::IsVPNDetected() {
  if (_scannedFrame == hx::Time::FrameCount()) return _found;
  _scannedFrame = hx::Time::FrameCount();
  const std::optional<std::string> tunnel = FindTunnel();
  _foundName = tunnel.value_or("");
  return _found = tunnel.has_value();
}

}  // namespace BriskoSDK

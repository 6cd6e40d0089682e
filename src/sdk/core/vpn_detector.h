#pragma once

#include <cstdint>
#include <string>

namespace BriskoSDK {

/// Looks for a tunnel among the device's network interfaces.
class VPNDetector {
 public:
  /// Scans at most once per frame. A failed scan finds nothing.
  bool IsVPNDetected();
  /// Empty when the last scan found none.
  const std::string& FoundVpnInterfaceName() const { return _foundName; }

 private:
  std::string _foundName;
  bool _found = false;
  int64_t _scannedFrame = -1;
};

}  // namespace BriskoSDK

#pragma once

#include <string>
#include <vector>

#include "engine/scene/routine.h"

namespace BriskoSDK {

/// Whom the connectivity probe asks, in order.
struct ProbeTargets {
  std::vector<std::string> urls;
  std::vector<std::string> pingAddresses;
};

/// Finds out whether the internet can be reached.
class InternetDetector {
 public:
  /// The seconds allowed to each request and each ping.
  static constexpr float FAILURE_INTERVAL = 2;

  /// Tries the web addresses, then pings, until one answers.
  static hx::Task<bool> IsInternetConnectionAvailable(ProbeTargets targets);
};

}  // namespace BriskoSDK

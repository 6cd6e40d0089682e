#pragma once

#include <string>

#include "base/callback.h"

namespace platform {

struct DependencyStatus {
  bool isAvailable = false;
  /// The service's word for it, as in "Available" or "UnavailableMissing".
  std::string name;
};

/// Whether the system libraries that analytics and remote configuration need are on the device.
class DependencyCheck {
 public:
  virtual ~DependencyCheck() = default;

  virtual void CheckAndFix(hx::Callback<void(const DependencyStatus&)> onDone) = 0;
};

}  // namespace platform

#pragma once

#include <string>

#include "base/json.h"

namespace platform {

/// The publisher's analytics service.
class AppAnalytics {
 public:
  virtual ~AppAnalytics() = default;

  /// Parameters are texts and numbers.
  virtual void LogEvent(const std::string& name, const hx::JsonObject& parameters) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace platform

#pragma once

#include <string>

namespace platform {

/// The service that collects crash reports.
class CrashReports {
 public:
  virtual ~CrashReports() = default;

  /// Attaches a text to every later report.
  virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

}  // namespace platform

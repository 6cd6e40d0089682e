#pragma once

#include <optional>
#include <string>

namespace platform {

/// A request to the system to start another app.
struct Intent {
  std::string action;
  std::string uri;
  std::string packageId;
};

/// Ways out of the app.
class Links {
 public:
  virtual ~Links() = default;

  /// Hands a web or mail address to the system's handler.
  virtual void Open(const std::string& address) = 0;

  /// Nothing when that app is not installed.
  virtual std::optional<Intent> LaunchIntentFor(const std::string& packageId) const = 0;
  /// Throws when no app takes it.
  virtual void StartActivity(const Intent& intent) = 0;
};

}  // namespace platform

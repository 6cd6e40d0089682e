#pragma once

#include <string>

namespace BriskoSDK {

/// A flag in the stored settings that is marked once and consumed once, also across a restart.
class PersistentPendingEvent {
 public:
  explicit PersistentPendingEvent(std::string key) : _key(std::move(key)) {}

  void Mark();
  bool IsPending() const;
  /// Returns whether it was pending.
  bool Consume();

 private:
  std::string _key;
};

}  // namespace BriskoSDK

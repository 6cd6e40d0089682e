#pragma once

#include <string>

#include "base/date_time.h"

namespace BriskoSDK {

/// What the detector remembers across launches. Nothing is cached, every write is saved, and a
/// value that cannot be read counts as absent.
class FraudDetectorPersistence {
 public:
  bool IsBlocked() const;
  void SetIsBlocked(bool isBlocked);

  /// In UTC. `DateTime::Min` stands for none.
  hx::DateTime BlockedTime() const;
  void SetBlockedTime(hx::DateTime time);

  /// In seconds.
  float AccumulatedNoMotionTime() const;
  void SetAccumulatedNoMotionTime(float seconds);

  /// The wrong answers of the current case.
  int BlocksCount() const;
  void SetBlocksCount(int count);

  /// Empty while there is no case.
  std::string FraudCaseId() const;
  void SetFraudCaseId(const std::string& id);

  /// Whether a check is owed.
  bool IsPopupPending() const;
  void SetIsPopupPending(bool isPending);
};

}  // namespace BriskoSDK

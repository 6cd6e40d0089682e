#pragma once

namespace BriskoSDK {

/// What app-open ads need of purchases. The purchases service implements it.
class IPurchaseActivity {
 public:
  /// Whether a purchase is running or has only just ended.
  virtual bool IsPurchaseInProgressDelayed() const = 0;

 protected:
  ~IPurchaseActivity() = default;
};

}  // namespace BriskoSDK

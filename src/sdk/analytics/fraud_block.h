#pragma once

namespace BriskoSDK {

/// What analytics needs of the fraud detector. Its handler implements it.
class IFraudBlock {
 public:
  /// Whether the player is blocked for automated play.
  virtual bool IsBlocked() const = 0;

 protected:
  ~IFraudBlock() = default;
};

}  // namespace BriskoSDK

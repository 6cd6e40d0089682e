#pragma once

#include <string>

#include "base/callback.h"

namespace BriskoSDK {

/// What the built-in test store shows the player before it decides a purchase. The screens
/// implement it; without one the test store decides at once.
class ITestStoreSheet {
 public:
  /// Asks the player to confirm buying `productId` at `price`. `onAnswer` gets true for a confirm
  /// and false for a cancel, at most once.
  virtual void Show(const std::string& productId, const std::string& price,
                    hx::Callback<void(bool confirmed)> onAnswer) = 0;
  /// Takes the sheet away without an answer.
  virtual void Hide() = 0;

 protected:
  ~ITestStoreSheet() = default;
};

}  // namespace BriskoSDK

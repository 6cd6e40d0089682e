#pragma once

#include <string_view>

#include "base/callback.h"

namespace platform {

/// How a step of the store's review flow ended.
enum class ReviewErrorCode {
  NoError,
  PlayStoreNotFound,
  NoActiveNetwork,
  ErrorRequestingFlow,
  ErrorLaunchingFlow,
};
/// The code's name, such as "NoActiveNetwork".
std::string_view NameOf(ReviewErrorCode code);

/// The store's own rating prompt, which the app may ask for but whose answer it never learns.
class InAppReview {
 public:
  using OnStep = hx::Callback<void(ReviewErrorCode)>;

  virtual ~InAppReview() = default;

  /// Prepares a prompt. Answers on a later frame.
  virtual void RequestReviewFlow(OnStep onReady) = 0;
  /// Shows the prepared prompt; answers once it has closed, whatever the player did.
  virtual void LaunchReviewFlow(OnStep onDone) = 0;
};

}  // namespace platform

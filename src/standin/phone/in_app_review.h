#pragma once

#include <string>

#include "platform/in_app_review.h"
#include "standin/common/stand_in.h"

namespace standin {

struct InAppReviewOptions {
  /// The name of a `platform::ReviewErrorCode` that preparing the prompt fails with; empty: none.
  std::string requestError;
  std::string launchError;

  void Fields(hx::FieldList& field) {
    field("requestError", requestError)("launchError", launchError);
  }
};

/// Draws the store's rating prompt as a test card with five stars and "Not now".
class InAppReview final : public StandInWith<InAppReviewOptions>, public platform::InAppReview {
 public:
  void RequestReviewFlow(OnStep onReady) override;
  void LaunchReviewFlow(OnStep onDone) override;
};

}  // namespace standin

/*
 * Plays the two steps of a store review, each of which can be made to fail through the options.
 * `RequestReviewFlow` only reports a code, while `LaunchReviewFlow` shows a sheet and reports once
 * it is answered. Neither step checks that the other has run.
 */
#include "standin/phone/in_app_review.h"

#include <stdexcept>

#include "platform/settings.h"
#include "standin/overlay/phone_text.h"
#include "standin/overlay/sheet.h"

namespace standin {

using namespace hx;
using platform::ReviewErrorCode;

namespace {

ReviewErrorCode CodeNamed(const std::string& name) {
  if (name.empty()) return ReviewErrorCode::NoError;
  // Walks the codes by number up to `ErrorLaunchingFlow`, so a code added after that one is not
  // found until this bound moves.
  for (int code = 0; code <= static_cast<int>(ReviewErrorCode::ErrorLaunchingFlow); ++code) {
    if (platform::NameOf(static_cast<ReviewErrorCode>(code)) == name) {
      return static_cast<ReviewErrorCode>(code);
    }
  }
  throw std::invalid_argument("There is no review error code \"" + name + "\"");
}

}  // namespace

void InAppReview::RequestReviewFlow(OnStep onReady) {
  Record("RequestReviewFlow");
  // Resolved before `Later`, so a misspelt name in the options throws to the caller and not from
  // the delayed step.
  const ReviewErrorCode code = CodeNamed(options.requestError);
  Later([onReady, code] { onReady(code); });
}

void InAppReview::LaunchReviewFlow(OnStep onDone) {
  Record("LaunchReviewFlow");
  const ReviewErrorCode code = CodeNamed(options.launchError);
  if (code != ReviewErrorCode::NoError) return Later([onDone, code] { onDone(code); });
  // Rating, postponing and dismissing all report `NoError`; which one it was shows only in the
  // record.
  const auto answered = [this, onDone](std::string answer) {
    return [this, onDone, answer] {
      Record("ReviewAnswered", {{"answer", answer}});
      onDone(ReviewErrorCode::NoError);
    };
  };
  ShowSheet({.name = "ReviewPrompt",
             .title = PhoneText("review.title", {{"app", platform::App().productName}}),
             .message = PhoneText("review.message"),
             .choices = {{"\u2605\u2605\u2605\u2605\u2605", answered("rated"), "Rate"},
                         {PhoneText("review.notNow"), answered("later"), "NotNow"}},
             .onDismiss = answered("dismissed")});
}

}  // namespace standin

/*
 * Passes a score to the handler, at once or after a connectivity check when one is due. A
 * submission resumed after being offline goes through the same decision again.
 */
#include "backend/score/score_stat_sender.h"

#include "backend/score/score_stat_sender_handler.h"
#include "base/record.h"
#include "sdk/core/core_service.h"

namespace BriskoSDK {

using namespace hx;

void ScoreStatSender::Fields(FieldList& field) {
  BKMetaComponentConfig::Fields(field);
  field("IsSendScoreAsync", IsSendScoreAsync)("ThrottleTime", ThrottleTime);
  field("InternetCheckSeconds", InternetCheckSeconds);
}

Ref<ScoreStatSenderHandler> ScoreStatSender::GetHandler() const {
  return handler.As<ScoreStatSenderHandler>();
}

void ScoreStatSender::SubmitData(std::optional<int> score, std::optional<int> amount,
                                 std::optional<bool> isNewRecord, std::optional<bool> isBoss,
                                 std::optional<int> milestone, Callback<void(bool)> onComplete) {
  Submit({score, amount, isNewRecord, isBoss, milestone, std::move(onComplete)});
}

void ScoreStatSender::Submit(const ScoreSubmission& submission) {
  // With an interval of 300 and a last check at 1000, a score at 1299 goes straight on and one at
  // 1300 is checked first. As the last check starts at 0, the first 300 seconds of game time need
  // none.
  if (_coreService && Time::Now() - lastInternetCheckTime >= InternetCheckSeconds) {
    StartTask(this, SubmitIfOnline(submission));
  } else {
    HandOver(submission);
  }
}

Routine ScoreStatSender::SubmitIfOnline(ScoreSubmission submission) {
  const auto onResult = [this, submission, askedAt = Time::Now()](bool isOnline) {
    // Counts from the asking, not the answer, and also when offline, so a submission resumed
    // within the interval skips a second check.
    lastInternetCheckTime = askedAt;
    if (isOnline) HandOver(submission);
  };
  const auto onResume = [this, submission] { Submit(submission); };
  co_await _coreService->CheckInternetConnectionWithCallback(
      /*isHidePanelOnConnection=*/false, {this, onResult}, {this, onResume});
}

void ScoreStatSender::HandOver(const ScoreSubmission& submission) const {
  if (const auto live = GetHandler()) return live->SubmitData(submission);
  // Without a handler the caller still hears that nothing was sent.
  submission.onComplete(false);
}

}  // namespace BriskoSDK

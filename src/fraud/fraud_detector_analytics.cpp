/*
 * Turns the steps of a check into analytics events tied together by one stored case id. The first
 * triggered event creates the id and the later events read it back, so a check and its answers can
 * be matched. Send drops an event while analytics is not ready, and otherwise logs it in two
 * forms.
 */
#include "fraud/fraud_detector_analytics.h"

#include "base/random.h"
#include "sdk/analytics/analytics.h"
#include "sdk/core/brisko_meta.h"

using namespace hx;

namespace BriskoSDK {

Ref<Analytics> FindReadyAnalytics() {
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  return root && root->analytics && root->analytics->IsInitialized() ? root->analytics : nullptr;
}

std::string FraudDetectorAnalytics::LogAutomationCheckTriggeredEvent() {
  if (_persistence.FraudCaseId().empty()) _persistence.SetFraudCaseId(NewGuid());
  const std::string caseId = _persistence.FraudCaseId();
  Send(EVENT_AUTOMATION_CHECK_TRIGGERED, caseId);
  return caseId;
}

void FraudDetectorAnalytics::LogTrueButtonPressedEvent() const {
  const std::string caseId = _persistence.FraudCaseId();
  Send(EVENT_AUTOMATION_BLOCKER_TRUE_INPUT, caseId.empty() ? "unknown_case_id" : caseId);
}

void FraudDetectorAnalytics::LogFalseInputEvent() const {
  const int count = _persistence.BlocksCount();
  // With a limit of 3, the wrong answers counted as 1 and 2 are sent and the third is dropped. A
  // negative limit drops none.
  if (_maxFalseEventCountForSameId >= 0 && count >= _maxFalseEventCountForSameId) return;
  Send(EVENT_AUTOMATION_BLOCKER_FALSE_INPUT, _persistence.FraudCaseId(), count);
}

void FraudDetectorAnalytics::Send(const std::string& event, const std::string& caseId,
                                  std::optional<int> misclickCount) {
  const Ref<Analytics> analytics = FindReadyAnalytics();
  if (!analytics) return;

  ParameterList forApp{{PARAM_FRAUD_CASE_ID, caseId}};
  if (misclickCount) forApp.push_back({PARAM_MISCLICK_COUNT, *misclickCount});
  analytics->LogEvent(event, forApp, /*isForce=*/true);

  // This form carries a misclick count even when none was given, as 0, while the list above leaves
  // it out.
  const JsonObject forPlatform{{PARAM_FRAUD_CASE_ID, caseId},
                               {PARAM_MISCLICK_COUNT, misclickCount.value_or(0)}};
  analytics->LogEvent(event, forPlatform, /*isForce=*/true);
}

}  // namespace BriskoSDK

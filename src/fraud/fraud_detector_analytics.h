#pragma once

#include <optional>
#include <string>

#include "base/ref.h"
#include "fraud/fraud_detector_persistence.h"

namespace BriskoSDK {

class Analytics;

/// The kit's analytics, once it is initialised.
hx::Ref<Analytics> FindReadyAnalytics();

/// Reports checks and their answers under the id of their case, even for a blocked player.
class FraudDetectorAnalytics {
 public:
  static constexpr char EVENT_AUTOMATION_CHECK_TRIGGERED[] = "automation_check_triggered";
  static constexpr char EVENT_AUTOMATION_BLOCKER_TRUE_INPUT[] = "automation_blocker_true_input";
  static constexpr char EVENT_AUTOMATION_BLOCKER_FALSE_INPUT[] = "automation_blocker_false_input";
  static constexpr char PARAM_FRAUD_CASE_ID[] = "fraud_case_id";
  static constexpr char PARAM_MISCLICK_COUNT[] = "misclick_count";

  explicit FraudDetectorAnalytics(int maxFalseEventCountForSameId = -1)
      : _maxFalseEventCountForSameId(maxFalseEventCountForSameId) {}

  /// Opens a case unless one is open, and returns its id.
  std::string LogAutomationCheckTriggeredEvent();
  void LogTrueButtonPressedEvent() const;
  /// Call it once the answer has been counted.
  void LogFalseInputEvent() const;
  void ClearFraudCaseId() { _persistence.SetFraudCaseId(""); }

 private:
  static void Send(const std::string& event, const std::string& caseId,
                   std::optional<int> misclickCount = {});

  FraudDetectorPersistence _persistence;
  int _maxFalseEventCountForSameId;
};

}  // namespace BriskoSDK

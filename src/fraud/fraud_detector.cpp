/*
 * Finds the detector among the kit's meta components and lists its rules by name for whatever
 * works through the fields.
 */
#include "fraud/fraud_detector.h"

#include "base/record.h"
#include "fraud/fraud_detector_handler.h"
#include "sdk/core/brisko_meta.h"

using namespace hx;

namespace BriskoSDK {

// Null when the kit does not exist, lacks the component or has it disabled, so callers need only
// one test.
Ref<FraudDetector> FraudDetector::FindEnabled() {
  const Ref<BriskoMeta> root = BriskoMeta::Existing();
  const Ref<FraudDetector> detector = root ? root->GetMetaComponent<FraudDetector>() : nullptr;
  return detector && detector->enabled ? detector : nullptr;
}

void FraudDetector::Fields(FieldList& field) {
  BKMetaComponentConfig::Fields(field);
  // A rule is known to the field list only through its line here, so a new member of
  // FraudDetectorRules needs one too.
  field("isAutomaticCheckEnabled", isAutomaticCheckEnabled);
  field("automationDetectionTimeSeconds", automationDetectionTimeSeconds);
  field("autoclickerBlock", autoclickerBlock);
  field("autoclickerBlockCooldownSeconds", autoclickerBlockCooldownSeconds);
  field("isDisableCheckerPopupOnFail", isDisableCheckerPopupOnFail);
  field("maxFalseEventCountForSameId", maxFalseEventCountForSameId);
  field("gyroAccelerationThreshold", gyroAccelerationThreshold);
  field("gyroGravityThreshold", gyroGravityThreshold);
  field("gyroRotationThreshold", gyroRotationThreshold);
  field("gyroInertialAccelerationThreshold", gyroInertialAccelerationThreshold);
}

Ref<FraudDetectorHandler> FraudDetector::GetHandler() const {
  return handler.As<FraudDetectorHandler>();
}

}  // namespace BriskoSDK

#pragma once

#include "fraud/gyro_detection.h"
#include "sdk/core/bk_meta_component_config.h"

namespace BriskoSDK {

class FraudDetectorHandler;

/// What remote configuration can change of the detector. These defaults also hold for a handler
/// that has no configuration.
struct FraudDetectorRules {
  /// Whether a check is shown as soon as it is owed, rather than at the next start.
  bool isAutomaticCheckEnabled = false;
  /// So long without motion, and the rhythm of the touches is examined.
  float automationDetectionTimeSeconds = 600;
  /// Whether a wrong answer blocks the player.
  bool autoclickerBlock = true;
  /// So long a block lasts without motion, until a new check is offered.
  float autoclickerBlockCooldownSeconds = 300;
  /// Whether a wrong answer of a player who is blocked already closes the popup.
  bool isDisableCheckerPopupOnFail = false;
  /// From this many wrong answers in a case on, they are not reported. Negative means no cap.
  int maxFalseEventCountForSameId = -1;

  float gyroAccelerationThreshold = AGyroDetection::GyroThresholdData{}.ThresholdAccel;
  float gyroGravityThreshold = AGyroDetection::GyroThresholdData{}.ThresholdGrav;
  float gyroRotationThreshold = AGyroDetection::GyroThresholdData{}.ThresholdRot;
  float gyroInertialAccelerationThreshold = AGyroDetection::GyroThresholdData{}.ThresholdIAccel;
};

/// The meta component that detects automated play.
class FraudDetector final : public BKMetaComponentConfig, public FraudDetectorRules {
 public:
  /// The kit's detector, if it has one and that is enabled.
  static hx::Ref<FraudDetector> FindEnabled();

  void Fields(hx::FieldList& field) override;

  /// Empty until the component has started.
  hx::Ref<FraudDetectorHandler> GetHandler() const;
};

}  // namespace BriskoSDK

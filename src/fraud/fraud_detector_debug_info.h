#pragma once

#include <string>

#include "base/date_time.h"
#include "base/math.h"

namespace BriskoSDK {

/// The detector's state at one moment, for the debug screen.
struct FraudDetectorDebugInfo {
  bool IsBlocked = false;
  bool IsBlockerEnabled = false;
  int BlocksCount = 0;
  std::string FraudCaseId;
  /// `DateTime::Min` when there is none.
  hx::DateTime BlockedTimeUtc;
  float AccumulatedNoMotionTime = 0;
  bool IsPopupPending = false;
  int InputsCount = 0;
  float CooldownRemainingSeconds = 0;
  bool IsInitialized = false;
  float EffectiveDetectionTimeSeconds = 0;
  float EffectiveBlockCooldownSeconds = 0;
  bool IsEditorMode = false;
  bool IsSuspicious = false;
  bool IsCheckingBlocked = false;
  bool IsGyroEnabled = false;
  bool GyroHasPreviousReadings = false;
  hx::Vec3 GyroAccel{0};
  hx::Vec3 GyroGrav{0};
  hx::Vec3 GyroRotRate{0};
  hx::Vec3 GyroIAccel{0};
};

}  // namespace BriskoSDK

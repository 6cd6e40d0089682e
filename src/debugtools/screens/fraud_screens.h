#pragma once

#include "debugtools/debugger/debug_screen.h"
#include "fraud/fraud_detector.h"
#include "fraud/fraud_detector_handler.h"

// The QA screens of the automated-play detector and the motion heartbeat.

namespace BriskoSDK::Debugger {

/// The delays of the timing races between the check popup and interstitials, in game seconds.
struct FraudTimings {
  static constexpr float FraudTriggerDelaySeconds = 3.0f;
  static constexpr float InterstitialTriggerDelaySeconds = 5.0f;
  static constexpr float ReproDelayBetweenFraudAndInterstitial = 1.5f;
  static constexpr float ReproOverlapIntervalSeconds = 4.5f;
};

/// Provokes checks and replays their races with interstitials.
class DebugFlaudTestScreen final : public AutoRegisterDebugScreen, public FraudTimings {
 public:
  int SortOrder() const override { return 3; }
  std::string DefaultScreenName() const override { return "Fraud Test"; }

 protected:
  void DrawScreen() override;
};

/// Everything the detector knows, live, with its settings and a few actions.
class DebugFraudDetectorScreen final : public DebugScreen, public FraudTimings {
 public:
  void SetupScreenInfo() { SetupScreenInfoAs("GYRO-FRAUD DETECTOR"); }
  const std::string& CheckResult() const { return _checkResult; }

 protected:
  void DrawScreen() override;

 private:
  static hx::Ref<FraudDetectorHandler> CachedHandler();
  std::string _checkResult = kMissing;
};

class DebugGyroHeartbeatScreen final : public DebugScreen {
 public:
  void SetupScreenInfo() { SetupScreenInfoAs("Gyro Heartbeat"); }

 protected:
  void DrawScreen() override;
};

}  // namespace BriskoSDK::Debugger

#pragma once

#include <optional>

#include "base/date_time.h"
#include "sdk/core/bk_meta_component.h"

namespace BriskoSDK {

class GyroHeartbeatHandler;

/// The meta component that gives the platform a sign of life while the fraud detector is enabled.
class GyroHeartbeat final : public BKMetaComponentConfig {
 public:
  // Real seconds; each counts as at least 1.
  int startHeartbeatSeconds = 10;
  int frequencyHeartbeatSeconds = 10;

  void Fields(hx::FieldList& field) override;

  /// Empty until the component has started.
  hx::Ref<GyroHeartbeatHandler> GetHandler() const;
};

/// Sends the beats, also for a blocked player.
class GyroHeartbeatHandler final : public BKMetaComponent<GyroHeartbeat> {
 public:
  static constexpr char EventName[] = "gyro_heartbeat";

  static bool IsFraudDetectorEnabledForHeartbeat();
  /// In UTC; nothing before the first beat of this run.
  static std::optional<hx::DateTime> LastHeartbeatSentAt();

  void Initialize() override;
  void Cleanup() override;

  /// Nothing while the loop is not running.
  std::optional<float> GetSecondsUntilNextHeartbeat() const;
  /// Sends one beat now. For the debug tools.
  void SendTestHeartbeatForce() { SendHeartbeat(); }

 private:
  static void SendHeartbeat();
  hx::Routine HeartbeatLoop();
  double FirstDelay() const;
  double Interval() const;

  hx::RoutineHandle _heartbeatRoutine;
  double _heartbeatLoopStartRealtime = 0;
};

}  // namespace BriskoSDK

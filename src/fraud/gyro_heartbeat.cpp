/*
 * Sends an analytics event at a steady pace while a fraud detector is enabled. Initialize starts
 * the routine, which waits for the first delay and then loops until Cleanup stops it. The time of
 * the last event is shared by all handlers, and GetSecondsUntilNextHeartbeat counts from it.
 */
#include "fraud/gyro_heartbeat.h"

#include <algorithm>

#include "base/clock.h"
#include "base/record.h"
#include "base/static_reset.h"
#include "fraud/fraud_detector.h"
#include "fraud/fraud_detector_analytics.h"
#include "sdk/analytics/analytics.h"

using namespace hx;

namespace BriskoSDK {
namespace {

std::optional<DateTime> gLastHeartbeatSentAt;
const StaticReset kReset{[] { gLastHeartbeatSentAt.reset(); }};

}  // namespace

void GyroHeartbeat::Fields(FieldList& field) {
  BKMetaComponentConfig::Fields(field);
  field("startHeartbeatSeconds", startHeartbeatSeconds);
  field("frequencyHeartbeatSeconds", frequencyHeartbeatSeconds);
}

Ref<GyroHeartbeatHandler> GyroHeartbeat::GetHandler() const {
  return handler.As<GyroHeartbeatHandler>();
}

bool GyroHeartbeatHandler::IsFraudDetectorEnabledForHeartbeat() {
  return static_cast<bool>(FraudDetector::FindEnabled());
}

std::optional<DateTime> GyroHeartbeatHandler::LastHeartbeatSentAt() { return gLastHeartbeatSentAt; }

void GyroHeartbeatHandler::Initialize() {
  // Stopping first keeps a second Initialize from leaving two loops running.
  _heartbeatRoutine.Stop();
  if (config && config->enabled) _heartbeatRoutine = StartRoutine(HeartbeatLoop());
  OnInitializationSuccess();
}

void GyroHeartbeatHandler::Cleanup() {
  _heartbeatRoutine.Stop();
  BKMetaComponent::Cleanup();
}

double GyroHeartbeatHandler::FirstDelay() const {
  return std::max(1, config->startHeartbeatSeconds);
}

double GyroHeartbeatHandler::Interval() const {
  // A configured 0 or negative value becomes 1 second, so the loop cannot run without a pause.
  return std::max(1, config->frequencyHeartbeatSeconds);
}

std::optional<float> GyroHeartbeatHandler::GetSecondsUntilNextHeartbeat() const {
  // The config is tested here because FirstDelay and Interval use it unchecked.
  if (!config || !config->enabled || !_heartbeatRoutine.IsRunning()) return std::nullopt;
  const double wait = gLastHeartbeatSentAt ? Interval() : FirstDelay();
  const double waited = gLastHeartbeatSentAt
                            ? (WallClock::UtcNow() - *gLastHeartbeatSentAt).TotalSeconds()
                            : Time::Real() - _heartbeatLoopStartRealtime;
  // With an interval of 60, an event sent 45 seconds ago gives 15 and one sent 70 seconds ago
  // gives 0. If the clock was set back, the result stays at 60.
  return static_cast<float>(std::clamp(wait - waited, 0.0, wait));
}

Routine GyroHeartbeatHandler::HeartbeatLoop() {
  _heartbeatLoopStartRealtime = Time::Real();
  // Read once, so a changed frequency takes effect only when the loop is started again.
  const double interval = Interval();
  co_await RealSeconds{FirstDelay()};
  while (true) {
    // Tested on every round, so a detector that is enabled later is picked up without a restart.
    if (IsFraudDetectorEnabledForHeartbeat()) SendHeartbeat();
    co_await RealSeconds{interval};
  }
}

void GyroHeartbeatHandler::SendHeartbeat() {
  const Ref<Analytics> analytics = FindReadyAnalytics();
  if (!analytics) return;
  analytics->LogEvent(EventName, JsonObject{}, /*isForce=*/true);
  // Noted only after the event was logged; a round without ready analytics leaves the old time in
  // place.
  gLastHeartbeatSentAt = WallClock::UtcNow();
}

}  // namespace BriskoSDK

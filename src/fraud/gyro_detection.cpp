/*
 * Detects motion by comparing each sensor reading with the one before it. A caller takes readings
 * with UpdateReadings, asks HasMotionDetected, and then calls SavePreviousReadings to set the next
 * baseline. The base class does the comparing, while LegacyGyroDetection switches the gyroscope on
 * and off and supplies the values.
 */
#include "fraud/gyro_detection.h"

#include "base/log.h"
#include "platform/motion_sensors.h"
#include "platform/services.h"

using namespace hx;
using platform::MotionSensors;

namespace BriskoSDK {
namespace {

constexpr float kUpdateIntervalSeconds = 1;

// Compares the squared length, so a reading shorter than 0.00001 counts as none.
bool IsReading(Vec3 reading) { return glm::dot(reading, reading) >= 1e-10f; }

bool HasMoved(Vec3 current, Vec3 previous, float threshold) {
  // Before the first save the previous gravity is zero, so a first reading of length 1 would
  // exceed a threshold of 0.06 without any motion. The first test prevents that. A change exactly
  // equal to the threshold is not motion.
  return IsReading(previous) && glm::distance(current, previous) > threshold;
}

}  // namespace

void AGyroDetection::UpdateReadings() {
  try {
    if (IsEnabled && CanReadSensors()) ReadSensors();
  } catch (const std::exception&) {
    // It would be reported in every frame, and unchanged readings do no harm.
  }
}

bool AGyroDetection::HasMotionDetected() const {
  if (!IsEnabled || !CanReadSensors()) return false;
  return HasMoved(Accel, _accelPrev, ThresholdData.ThresholdAccel) ||
         HasMoved(Grav, _gravPrev, ThresholdData.ThresholdGrav) ||
         HasMoved(RotRate, _rotPrev, ThresholdData.ThresholdRot) ||
         HasMoved(IAccel, _iaccelPrev, ThresholdData.ThresholdIAccel);
}

bool AGyroDetection::HasPreviousReadings() const {
  return IsReading(_accelPrev) || IsReading(_gravPrev) || IsReading(_rotPrev) ||
         IsReading(_iaccelPrev);
}

void AGyroDetection::SavePreviousReadings() {
  _accelPrev = Accel;
  _gravPrev = Grav;
  _rotPrev = RotRate;
  _iaccelPrev = IAccel;
}

void LegacyGyroDetection::Initialize(const GyroThresholdData& thresholds) {
  ThresholdData = thresholds;
  // Stays false unless the gyroscope is switched on without an error, and then no readings are
  // taken.
  IsEnabled = false;
  MotionSensors* sensors = platform::Find<MotionSensors>();
  if (!sensors || !sensors->HasGyroscope()) {
    return Log::Warning("LegacyGyroDetection: Device does not support gyroscope");
  }
  try {
    sensors->EnableGyroscope(kUpdateIntervalSeconds);
    IsEnabled = true;
  } catch (const std::exception& error) {
    Log::Error("LegacyGyroDetection: Failed to initialize gyroscope - {}", error.what());
  }
}

void LegacyGyroDetection::ReadSensors() {
  // If this throws, none of the four fields has been written yet, so they keep matching the saved
  // readings and show no motion.
  const platform::MotionReading reading = platform::Get<MotionSensors>().Read();
  Accel = reading.userAcceleration;
  Grav = reading.gravity;
  RotRate = reading.rotationRate;
  IAccel = reading.acceleration;
}

void LegacyGyroDetection::Cleanup() {
  if (CanReadSensors()) platform::Get<MotionSensors>().DisableGyroscope();
  IsEnabled = false;
}

bool LegacyGyroDetection::CanReadSensors() const {
  const MotionSensors* sensors = platform::Find<MotionSensors>();
  return sensors && sensors->IsGyroscopeEnabled();
}

}  // namespace BriskoSDK

#pragma once

#include "base/math.h"

namespace platform {

/// Accelerations are in g, the rotation rate in radians per second.
struct MotionReading {
  // From the gyroscope; zero while it is off.
  hx::Vec3 userAcceleration;
  hx::Vec3 gravity;
  hx::Vec3 rotationRate;
  /// From the accelerometer, gravity included.
  hx::Vec3 acceleration;
};

/// The gyroscope and the accelerometer.
class MotionSensors {
 public:
  virtual ~MotionSensors() = default;

  virtual bool HasGyroscope() const = 0;
  /// Throws when the sensor cannot be started.
  virtual void EnableGyroscope(float updateIntervalSeconds) = 0;
  virtual void DisableGyroscope() = 0;
  virtual bool IsGyroscopeEnabled() const = 0;

  virtual MotionReading Read() const = 0;
};

}  // namespace platform
